/*
 * Checks which words reconstructFragment sends to which table when it completes a sentence
 * fragment, how often, and what it prints. A test fills a World with a sentence's text, values and
 * word slots, puts a ProbeTables on the (table, key) pairs of interest, runs reconstructFragment,
 * and then compares its return value, the probe's counts and the log. The order matters:
 * setSentence clears the slots, so words are placed after it, and the probe has to exist before
 * the run it counts.
 */
#include "dialogue/fragment_completion.h"

#include <gtest/gtest.h>

#include "dialogue/completion_words.h"
#include "probe_tables.h"
#include "support/test_world.h"

namespace quor::dialogue {
namespace {

using intake::Component;
using testing::ProbeTables;
using testing::TestWorld;

// A sentence as the token loop leaves it: slot words with their annotations, the
// sentence values, and the text up to its last "$".
void placeWord(World& world, int component, int k, const std::string& token) {
    // The annotation starts at the first underscore and includes it: 我_ss00100400rr gives
    // _ss00100400rr. A token without an underscore would make substr throw.
    auto& slot = world.sentence.slots.slot(component, k);
    slot.token = token;
    slot.annotation = token.substr(token.find('_'));
}

// Resets the sentence values, the current digits and the slots, so anything a test sets in them
// must come after this call. The text has to end in "$", whose position becomes the text index.
void setSentence(World& world, const std::string& text, int type, int clauseKind, bool first) {
    world.intake.text.workText = text;
    world.intake.book.textIndex = static_cast<int>(text.rfind('$'));
    world.intake.book.firstSentence = first;
    world.sentence.values = {};
    world.sentence.values.sentenceType = type;
    world.sentence.values.sentenceClauseKind = clauseKind;
    world.intake.current.digits = {};
    world.sentence.slots.reset();
}

// A sentence of these words (component, token), each in the next slot of its component;
// its text.
using Words = std::vector<std::pair<int, std::string>>;
std::string setWords(World& world, const Words& words, int type, int clauseKind, bool first) {
    std::string text;
    for (const auto& [component, token] : words) text += token + "$";
    setSentence(world, text, type, clauseKind, first);
    // Slots count from 1 within each component, so two attributives land in slots 1 and 2 of the
    // same component. The component number is the index here and has to stay below 7.
    int nextSlot[7] = {1, 1, 1, 1, 1, 1, 1};
    for (const auto& [component, token] : words) placeWord(world, component, nextSlot[component]++, token);
    return text;
}

// How often a case expects each table to be sent each key; -1: once per character of the text.
using ExpectedCalls = std::vector<std::pair<ProbeTables::Entry, int>>;

// Completes the sentence of `text` with a probe on every (table, key) that `calls` names,
// and checks it was completed and each count.
void expectCompletedWithCalls(World& world, const std::string& text, const ExpectedCalls& calls, const char* name) {
    // The probe covers pairs with an expected count of 0 too, which is how a case shows that a key
    // is not sent.
    std::vector<ProbeTables::Entry> entries;
    for (const auto& [entry, n] : calls) entries.push_back(entry);
    ProbeTables probe(world, entries);
    EXPECT_TRUE(reconstructFragment(world)) << name;
    // These are bytes of the UTF-8 text without its final "$", not Chinese characters:
    // 我_ss20100400rr$ has 17 bytes, 3 of them for 我, so -1 stands for 16 calls.
    const int characters = static_cast<int>(text.size()) - 1;
    for (const auto& [entry, n] : calls)
        EXPECT_EQ(probe.calls(entry.first, entry.second), n < 0 ? characters : n) << name << " " << entry.second;
}

// In the annotations of these tests the third digit goes with the component (1 subject, 2
// predicate, 3 object, 4 attributive, 5 adverbial, 6 complement) and the sixth with the sentence
// type. So 00200400 is a predicate in a sentence of type 4, and a case of another type needs its
// own key.
constexpr const char* verbPlaceholder4 = "谓语00_ss00200400v";
constexpr const char* spritePlaceholder4 = "精灵0_ss00100400n";

TEST(CompletionWords, PlaceholdersTagsAndRecodedWords) {
    EXPECT_EQ(predicatePlaceholder(6).value(), "谓语00_ss00200600v");
    EXPECT_EQ(subjectPlaceholder(7).value(), "精灵0_ss00100700n");
    EXPECT_EQ(spiritSubject(4).value(), "精灵_ss00100400n");
    // The word without the 0 after 精灵 exists for type 4 but not for type 5, unlike the subject
    // placeholder, which the phrase cases below expect for type 5 as well.
    EXPECT_FALSE(spiritSubject(5).has_value());
    for (int type : {3, 8, 9}) {
        EXPECT_FALSE(predicatePlaceholder(type).has_value());
        EXPECT_FALSE(subjectPlaceholder(type).has_value());
    }
    EXPECT_EQ(extractTag("_ss20100400rr"), "rr");
    // A non-zero eighth digit stays in front of the tag, so this word's tag is 1v and not v.
    EXPECT_EQ(extractTag("_ss20200401v"), "1v");
    EXPECT_EQ(extractTag("_ss00600400adj"), "adj");
    EXPECT_EQ(extractTag(""), "");
    // As many digits are replaced as are given: "00" turns 20200400 into 00200400, while "002"
    // also changes the component digit, turning the adverbial 20500400 into the predicate
    // 00200400.
    EXPECT_EQ(withLeadingDigits("走_ss20200400v", "00"), "走_ss00200400v");
    EXPECT_EQ(withLeadingDigits("快_ss20500400adj", "002"), "快_ss00200400adj");
    EXPECT_EQ(withLeadingDigits("三个_ss20400400mq", "001"), "三个_ss00100400mq");
    EXPECT_EQ(withLeadingDigits("是_ss20200400vshi", "00"), "是_ss00200400vhi");
}

// A sentence that is not completed is still recorded and printed, both without the final "$". The
// return value alone therefore does not tell whether the call had an effect.
TEST(FragmentCompletion, EverySentenceRecordsAndPrintsItsText) {
    TestWorld t;
    setSentence(t.world, "我_ss00100400rr$走_ss00200400v$", 4, 0, true);
    placeWord(t.world, Component::subject, 1, "我_ss00100400rr");
    EXPECT_FALSE(reconstructFragment(t.world));
    EXPECT_EQ(t.world.speechActing.sentenceText, "我_ss00100400rr$走_ss00200400v");
    EXPECT_EQ(t.log(), "我_ss00100400rr$走_ss00200400v");
}

TEST(FragmentCompletion, OneWordSentencesGetTheirPlaceholders) {
    struct Case {
        const char* name;
        int component;
        std::string word;
        ExpectedCalls calls;
    };
    // The keys show how a word is recoded before it is sent. The leading 2 becomes 0, and a word
    // that takes over another role gets that role's digit: the adverbial 快 goes out as predicate
    // 00200400 and the attributive 我 as subject 00100400. The predicate side is mostly sent once
    // per byte of the text, the subject side 20 times; the object case sends both its keys 20
    // times.
    const Case cases[] = {
        {"pronoun subject", Component::subject, "我_ss20100400rr",
         {{{"v", verbPlaceholder4}, -1}, {{"rr", "我_ss00100400rr"}, 20}}},
        {"noun subject", Component::subject, "苹果_ss20100400n",
         {{{"v", verbPlaceholder4}, -1}, {{"n", "苹果_ss00100400n"}, 20}}},
        {"verb", Component::predicate, "走_ss20200400v", {{{"v", "走_ss00200400v"}, -1}, {{"n", spritePlaceholder4}, 20}}},
        {"vf verb", Component::predicate, "想_ss20200400vf",
         {{{"vf", "想_ss00200400vf"}, -1}, {{"n", spritePlaceholder4}, 20}}},
        {"verb with a non-zero eighth digit", Component::predicate, "走_ss20200401v",
         {{{"v", "走_ss00200401v"}, 0}, {{"n", spritePlaceholder4}, 20}}},
        {"adverbial adjective", Component::adverbial, "快_ss20500400adj",
         {{{"adj", "快_ss00200400adj"}, -1}, {{"v", verbPlaceholder4}, -1}, {{"n", spritePlaceholder4}, 20}}},
        {"attributive pronoun", Component::attributive, "我_ss20400400rr",
         {{{"v", verbPlaceholder4}, -1}, {{"rr", "我_ss00100400rr"}, 20}}},
        {"attributive numeral", Component::attributive, "三个_ss20400400mq",
         {{{"mq", "三个_ss00200400mq"}, -1}, {{"n", spritePlaceholder4}, 20}}},
        {"object noun", Component::object, "苹果_ss20300400n",
         {{{"v", verbPlaceholder4}, 20}, {{"n", "苹果_ss00300400n"}, 20}}},
    };
    for (const auto& c : cases) {
        // Each case needs a new world, because the countdowns behind the 20 calls carry over from
        // one sentence to the next.
        TestWorld t;
        auto& w = t.world;
        const std::string text = c.word + "$";
        setSentence(w, text, 4, 2, true);
        placeWord(w, c.component, 1, c.word);
        expectCompletedWithCalls(w, text, c.calls, c.name);
        EXPECT_EQ(t.log(), text.substr(0, text.size() - 1) + "-----独词句重构显示-------------------") << c.name;
    }
}

TEST(FragmentCompletion, CountdownsLastTheRunAndFirstAndLaterSentencesKeepTheirOwn) {
    TestWorld t;
    auto& w = t.world;
    // One probe spans all three sentences, so its counts add up and are compared with running
    // totals.
    ProbeTables probe(w, {{"v", verbPlaceholder4}, {"rr", "我_ss00100400rr"}});
    const std::string sentence = "我_ss20100400rr$";
    std::string text;
    // Sentence 1 spends the first sentence's countdown, sentence 2 the later one;
    // sentence 3 finds it spent.
    const int pronounCallsSoFar[] = {20, 40, 40};
    int placeholderCalls = 0;
    for (int s = 0; s < 3; ++s) {
        // The text grows as in a running dialogue, while setSentence leaves only the newest word
        // in the slots.
        text += sentence;
        setSentence(w, text, 4, 2, s == 0);
        placeWord(w, Component::subject, 1, "我_ss20100400rr");
        EXPECT_TRUE(reconstructFragment(w));
        // The placeholder has no countdown and follows the length of the whole text: 16, 33 and 50
        // calls, so totals of 16, 49 and 99. The pronoun stops at 40.
        placeholderCalls += static_cast<int>(text.size()) - 1;
        EXPECT_EQ(probe.calls("v", verbPlaceholder4), placeholderCalls) << s;
        EXPECT_EQ(probe.calls("rr", "我_ss00100400rr"), pronounCallsSoFar[s]) << s;
    }
    // The search text runs on into the start of sentence 3, which is printed right after sentence
    // 2's banner. That pins the number of dashes, so the longer banner of sentence 1 cannot match.
    EXPECT_NE(t.log().find("-----独词句重构显示-------" + sentence), std::string::npos);  // the later banner
}

TEST(FragmentCompletion, AOneWordComplementPrintsTheBannerOnly) {
    TestWorld t;
    setSentence(t.world, "好_ss20600400a$", 4, 2, false);
    placeWord(t.world, Component::complement, 1, "好_ss20600400a");
    EXPECT_TRUE(reconstructFragment(t.world));
    // The comparison covers the whole log, so anything printed after the banner would fail it.
    EXPECT_EQ(t.log(), "好_ss20600400a-----独词句重构显示-------");
}

TEST(FragmentCompletion, PhrasesGetTheirPlaceholders) {
    struct Case {
        const char* name;
        bool first;
        int type;
        Words words;
        ExpectedCalls calls;
        std::string printedAfterBanner;  // by one inner pass
    };
    // Only the predicate with a complement expects this word; the other cases that need a subject
    // expect the placeholder with the 0 after 精灵.
    const char* spirit4 = "精灵_ss00100400n";
    // Two words of the same component can lead to different keys: 很 with 多 sends the verb
    // placeholder once, 很 with 好 does not send it. The single attributive is still reported as
    // completed and gets its banner, though no verb placeholder is sent. The type 5 case works
    // because it is a later sentence; the base condition test below shows a first one refused.
    const Case cases[] = {
        {"two attributives, a noun among them", true, 4,
         {{Component::attributive, "一个_ss00400400mq"}, {Component::attributive, "苹果_ss00400400n"}},
         {{{"v", verbPlaceholder4}, -1}, {{"n", "苹果_ss00400400n"}, 20}, {{"mq", "一个_ss00400400mq"}, 0}}, ""},
        {"two attributives, numeral and adjective", false, 4,
         {{Component::attributive, "三个_ss00400400mq"}, {Component::attributive, "红_ss00400400adj"}},
         {{{"mq", "三个_ss00400400mq"}, -1}, {{"n", spritePlaceholder4}, 20}, {{"v", verbPlaceholder4}, 0}}, ""},
        {"two adverbials, preposition first", true, 4,
         {{Component::adverbial, "在_ss00500400p"}, {Component::adverbial, "家_ss00500400s"}},
         {{{"v", verbPlaceholder4}, -1}, {{"n", spritePlaceholder4}, 20}}, ""},
        {"two adverbials, pronoun second", true, 6,
         {{Component::adverbial, "快_ss00500600adj"}, {Component::adverbial, "他_ss00500600rr"}},
         {{{"v", "谓语00_ss00200600v"}, -1}, {{"rr", "他_ss00500600rr"}, 20}}, ""},
        {"two complements 很 多", true, 4,
         {{Component::complement, "很_ss00600400d"}, {Component::complement, "多_ss00600400adj"}},
         {{{"v", verbPlaceholder4}, 1}, {{"n", spritePlaceholder4}, 20}}, ""},
        {"two other complements", true, 4,
         {{Component::complement, "很_ss00600400d"}, {Component::complement, "好_ss00600400a"}},
         {{{"v", verbPlaceholder4}, 0}, {{"n", spritePlaceholder4}, 20}}, ""},
        {"two predicates", true, 4,
         {{Component::predicate, "走_ss00200400v"}, {Component::predicate, "跑_ss00200400v"}},
         {{{"v", "走_ss00200400v"}, 1}, {{"v", "跑_ss00200400v"}, 1}, {{"n", spritePlaceholder4}, 20}}, ""},
        {"predicate with complement", true, 4,
         {{Component::predicate, "走_ss00200400v"}, {Component::complement, "快_ss00600400a"}},
         {{{"v", "走_ss00200400v"}, -1}, {{"n", spirit4}, 20}}, "------_t_200---------v"},
        {"a later question of two complements is completed", false, 5,
         {{Component::complement, "很_ss00600500d"}, {Component::complement, "多_ss00600500adj"}},
         {{{"n", "精灵0_ss00100500n"}, 20}}, ""},
        {"a single attributive has no case", true, 4, {{Component::attributive, "红_ss00400400adj"}},
         {{{"v", verbPlaceholder4}, 0}}, ""},
    };
    for (const auto& c : cases) {
        TestWorld t;
        auto& w = t.world;
        const std::string text = setWords(w, c.words, c.type, 0, c.first);
        expectCompletedWithCalls(w, text, c.calls, c.name);
        // A later phrase's banner ends in one dash more than the first sentence's. With one-word
        // sentences it is the first sentence's banner that is longer.
        const std::string banner = c.first ? "-----独立词组句重构显示-------" : "-----独立词组句重构显示--------";
        std::string printed;
        // The tag and separator text is expected once for each of the 20 passes; cases that print
        // nothing more leave this empty.
        for (int pass = 0; pass < 20 && !c.printedAfterBanner.empty(); ++pass) printed += c.printedAfterBanner;
        EXPECT_EQ(t.log(), text.substr(0, text.size() - 1) + banner + printed) << c.name;
    }
}

TEST(FragmentCompletion, AttributivePhrasesOfTheFirstSentence) {
    for (const bool first : {true, false}) {
        TestWorld t;
        auto& w = t.world;
        const std::string text = "红_ss00400400adj$苹果_ss00100400n$";
        setSentence(w, text, 4, 0, first);
        placeWord(w, Component::attributive, 1, "红_ss00400400adj");
        placeWord(w, Component::subject, 1, "苹果_ss00100400n");
        ProbeTables probe(w, {{"v", verbPlaceholder4}, {"n", "苹果_ss00100400n"}});
        EXPECT_EQ(reconstructFragment(w), first);
        if (!first) continue;  // later sentences skip the gate, and a subject ends the phrase gate
        // The text has 37 bytes, so the verb placeholder is expected 36 times against the noun's
        // 20.
        EXPECT_EQ(probe.calls("v", verbPlaceholder4), static_cast<int>(text.size()) - 1);
        EXPECT_EQ(probe.calls("n", "苹果_ss00100400n"), 20);
        // This path prints no banner: the noun's tag follows the text once, then the noun itself
        // comes once per pass.
        std::string expected = text.substr(0, text.size() - 1) + "n";
        for (int pass = 0; pass < 20; ++pass) expected += "苹果_ss00100400n";
        EXPECT_EQ(t.log(), expected);
    }
    TestWorld t;
    auto& w = t.world;
    const std::string text = "红_ss00400400adj$苹果_ss00300400n$";
    setSentence(w, text, 4, 0, true);
    placeWord(w, Component::attributive, 1, "红_ss00400400adj");
    placeWord(w, Component::object, 1, "苹果_ss00300400n");
    // With an object in place of the subject, the verb placeholder is sent 20 times and no longer
    // once per byte. The third key carries type digit 7 although the sentence is of type 4, so it
    // cannot be built from the sentence's type.
    ProbeTables probe(w, {{"v", verbPlaceholder4}, {"n", "苹果_ss00300400n"}, {"n", "精灵_ss00300700n"}});
    EXPECT_TRUE(reconstructFragment(w));
    EXPECT_EQ(probe.calls("v", verbPlaceholder4), 20);
    EXPECT_EQ(probe.calls("n", "苹果_ss00300400n"), 20);
    EXPECT_EQ(probe.calls("n", "精灵_ss00300700n"), 20);
}

// Sentence types 8 and 9 pass the gates but act no noun as a subject, and no attributive
// as one: a pronoun subject is still sent, and a noun is when it is the actor of a pair.
TEST(FragmentCompletion, OutsideTypes4To7OnlySomeWordsAreSentAsTheSubject) {
    struct Case {
        const char* name;
        int type;
        int clauseKind;
        Words words;
        ExpectedCalls calls;
    };
    // Every row has to be completed, so a count of 0 means that the sentence passed the gates and
    // its word was still not sent. One-word rows use clause kind 2, phrases 0.
    const Case cases[] = {
        {"a one-word noun subject", 8, 2, {{Component::subject, "苹果_ss20100800n"}}, {{{"n", "苹果_ss00100800n"}, 0}}},
        {"a one-word pronoun subject", 8, 2, {{Component::subject, "我_ss20100800rr"}}, {{{"rr", "我_ss00100800rr"}, 20}}},
        {"a one-word pronoun attributive", 9, 2, {{Component::attributive, "我_ss20400900rr"}},
         {{{"rr", "我_ss00100900rr"}, 0}}},
        {"a one-word noun attributive", 8, 2, {{Component::attributive, "苹果_ss20400800n"}},
         {{{"n", "苹果_ss00100800n"}, 0}}},
        {"a noun subject beside an attributive", 8, 0,
         {{Component::attributive, "红_ss00400800adj"}, {Component::subject, "苹果_ss00100800n"}},
         {{{"n", "苹果_ss00100800n"}, 0}}},
        {"a pronoun subject beside an attributive", 8, 0,
         {{Component::attributive, "红_ss00400800adj"}, {Component::subject, "我_ss00100800rr"}},
         {{{"rr", "我_ss00100800rr"}, 20}}},
        {"a noun among two attributives", 8, 0,
         {{Component::attributive, "一个_ss00400800mq"}, {Component::attributive, "苹果_ss00400800n"}},
         {{{"n", "苹果_ss00400800n"}, 20}}},
    };
    for (const auto& c : cases) {
        TestWorld t;
        const std::string text = setWords(t.world, c.words, c.type, c.clauseKind, true);
        expectCompletedWithCalls(t.world, text, c.calls, c.name);
    }
}

TEST(FragmentCompletion, TheBaseConditionKeepsFullSentencesAndDialoguesOut) {
    struct Case {
        const char* name;
        void (*change)(World&);
    };
    // Each change breaks one condition of a sentence that is otherwise completed, so a failing row
    // points to the condition that no longer holds.
    const Case cases[] = {
        {"plus0 of 5", [](World& w) { w.sentence.plus0 = 5; }},
        {"real dialogue", [](World& w) { w.sentence.values.dialogueMode = 1; }},
        {"sentence type 3", [](World& w) { w.sentence.values.sentenceType = 3; }},
        {"first-sentence question", [](World& w) { w.sentence.values.sentenceType = 5; }},
        {"last token inside a clause", [](World& w) { w.intake.current.digits[intake::Digit::clauseComponent] = 1; }},
        {"last token inside an embedded clause", [](World& w) { w.intake.current.digits[intake::Digit::nestedComponent] = 3; }},
        {"a subject", [](World& w) { placeWord(w, Component::subject, 1, "我_ss00100400rr"); }},
        {"a compound clause", [](World& w) { w.sentence.values.sentenceClauseKind = 1; }},
    };
    for (const auto& c : cases) {
        TestWorld t;
        // The same 很 多 sentence is completed in the phrase test above; without that counterpart a
        // false result here would prove little.
        setSentence(t.world, "很_ss00600400d$多_ss00600400adj$", 4, 0, true);
        placeWord(t.world, Component::complement, 1, "很_ss00600400d");
        placeWord(t.world, Component::complement, 2, "多_ss00600400adj");
        // This has to follow setSentence, which would wipe most of these changes again.
        c.change(t.world);
        EXPECT_FALSE(reconstructFragment(t.world)) << c.name;
        // The text is still printed, but no banner follows it.
        EXPECT_EQ(t.log(), "很_ss00600400d$多_ss00600400adj") << c.name;
    }
}

}  // namespace
}  // namespace quor::dialogue
