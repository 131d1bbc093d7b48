/*
 * Checks two blocks that restate a virtual sentence and act it: one for sentences marked with 把, 被
 * or 让, one for sentences that have a predicate but no subject. A gate comes first; a refused
 * sentence returns false and logs nothing. A taken one prints a banner, steps the scenes of its
 * restated words up to twenty times, and is then stored, which prints the number of sentences
 * stored so far. The tests build the sentence in the world, run one block, and compare the log and
 * the scene counts.
 */
#include "dialogue/dialogue_blocks.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "analysis/collocation_check.h"
#include "library_store/sentence_library.h"
#include "support/dialogue_test_support.h"
#include "scenes/scene_names.h"

namespace quor::dialogue {
namespace {

using namespace quor::testing;
using analysis::CheckKind;
using intake::Component;

// The sentence text whose length bounds the outer loops: two bytes, two outer passes.
constexpr std::string_view text = "ab";

// Sets a count in row 0 directly, so a case can steer a block without running the collocation
// check.
void improper(World& w, CheckKind kind, int n) { w.sentence.counters.checkImproperCounts[0][static_cast<std::size_t>(kind)] = n; }

int played(const World& w, std::string_view scene) {
    // An unknown scene name gives -1, so a misspelt name fails even in a case that expects zero
    // plays.
    const auto id = scenes::findScene(scene);
    return id ? w.sceneCalls.of(*id) : -1;
}

struct BlockCase {
    const char* name;
    std::function<void(World&)> sentence;
    std::string expectedLog;
    // Scenes not listed here are not checked by count; the log, which is compared whole, still
    // shows what else was printed.
    std::map<std::string, int> scenes;
};

void expectBlock(const BlockCase& c, bool (*block)(World&, const SentenceWrapUp&)) {
    TestWorld t;
    c.sentence(t.world);
    // The 0 is plus0, meaning nothing has been acted yet, which the gate requires. The text gives
    // two outer passes, yet a loop's scene counts stay at 20, since the passes are not granted
    // again for the second byte.
    EXPECT_TRUE(block(t.world, {0, text})) << c.name;
    EXPECT_EQ(t.log(), c.expectedLog) << c.name;
    for (const auto& [scene, times] : c.scenes) EXPECT_EQ(played(t.world, scene), times) << c.name << " " << scene;
}

// What a scene step prints when its position file cannot be opened.
const std::string noPositionFile = "创建文件失败0！";
const std::string baBanner = "----基于对话的-把--被语句标注重构-------------------";

TEST(BaBeiDialogue, CasesActTheRestatedSentenceThenStoreIt) {
    const std::vector<BlockCase> cases{
        {"被 with 叫 and 过来: the subject acts as the subject of an object clause",
         [](World& w) {
             sentenceIs(w, 0, 7);
             putWords(w, Component::adverbial, {"被_ss00500700pbei"});
             putWords(w, Component::predicate, {"叫_ss00200700v", "过来_ss00200701v"});
             // 他 goes in with the digits 1 and 0 and appears in the log with 3 and 1: object
             // outside, subject inside. That is the code under which its verb-object scene is
             // found.
             putWords(w, Component::subject, {"他_ss00100700rr"});
             improper(w, CheckKind::advPred, 1);
         },
         // the verb table knows both verbs: they write their scripts silently; the sprite's
         // subject scene and the verb-object scene of 他 find no position file on each step
         baBanner + noFunction("") + repeat(noPositionFile + noPositionFile + "他_ss00310700rr-----_t_100_t_100_t_100_t_100----", 20) + "1",
         {{"sceneSpriteSubject07", 20}, {"sceneHeVerbObject07", 20}}},
        {"被 in a statement: cases 4 and 5 both run in the first sentence",
         [](World& w) {
             sentenceIs(w, 0, 4);
             putWords(w, Component::adverbial, {"被_ss00500400pbei"});
             putWords(w, Component::predicate, {"叫_ss00200400v", "过来_ss00200401v"});
             // Two loops of twenty run. The first recodes 他 as 3 and 0, which its table lacks, the
             // second as 3 and 1, which has a scene. The sprite's scene steps in both, hence 40
             // against 20.
             putWords(w, Component::subject, {"他_ss00100400rr"});
             improper(w, CheckKind::advPred, 1);
             improper(w, CheckKind::subjPred, 1);
         },
         baBanner + "----------wdj12[]--23-------" + repeat(noPositionFile + noFunction("他_ss00300400rr"), 20) +
             noFunction("") + noFunction("过来_ss00200401v") + repeat(noPositionFile + noPositionFile + "他_ss00310400rr", 20) + noFunction("过来_ss00200401v") + "1",
         {{"sceneSpriteSubject04", 40}, {"sceneHeVerbObject04", 20}}},
        {"被 in a command: the subject becomes the object, 精灵 the agent",
         [](World& w) {
             sentenceIs(w, 0, 6);
             putWords(w, Component::adverbial, {"被_ss00500600pbei"});
             // 苹果 is placed as the subject, but its object scene plays, with the sprite's subject
             // scene beside it.
             putWords(w, Component::subject, {"苹果_ss00100600n"});
         },
         // each step of the sprite's scene and of the apple's object scene finds no position file
         baBanner + repeat(noPositionFile, 2 * 20) + "1", {{"sceneAppleObject06", 20}, {"sceneSpriteSubject06", 20}}},
        {"把 in an exclamation: no case, the sentence is stored", [](World& w) {
             // Type 7 also passes the gate. With no case for it nothing is acted, but the block
             // still returns true and stores the sentence.
             sentenceIs(w, 0, 7);
             putWords(w, Component::adverbial, {"把_ss00500700pba"});
         },
         baBanner + "1", {}},
        {"把 with a subject but no improper adverbial: case 9 is skipped", [](World& w) {
             sentenceIs(w, 0, 6);
             putWords(w, Component::adverbial, {"把_ss00500600pba", "苹果_ss00500600n"});
             putWords(w, Component::subject, {"我_ss00100600rr"});
             putWords(w, Component::predicate, {"吃_ss00200600v"});
         },
         baBanner + "1", {{"sceneISubject06", 0}}},
        {"让 with a pronoun: the word after the marker becomes the subject", [](World& w) {
             sentenceIs(w, 0, 4);
             // The order matters: the marker comes first and the pronoun directly after it, since
             // the word behind the marker becomes the subject. The former subject 苹果 then plays as
             // the object.
             putWords(w, Component::adverbial, {"让_ss00500400v", "他_ss00500400rr"});
             putWords(w, Component::subject, {"苹果_ss00100400n"});
         },
         // each step of the subject scene and of the apple's object scene finds no position file
         baBanner + repeat(noPositionFile, 2 * 20) + "1", {{"sceneAppleObject04", 20}, {"sceneHeSubject04", 20}}},
    };
    for (const auto& c : cases) expectBlock(c, &runBaBeiDialogue);
}

TEST(BaBeiDialogue, TheGateTakesMarkedVirtualStatementsOnly) {
    struct Case {
        const char* name;
        int mode, type;
        bool first;
        int plus0;
        const char* marker;
        bool taken;
    };
    // The marker's own sixth digit counts besides the sentence type. In a first sentence a 5 there
    // is refused even though the sentence is of type 4, while a later sentence accepts it.
    const Case cases[] = {
        {"virtual statement", 0, 4, true, 0, "把_ss00500400pba", true},
        {"real dialogue", 1, 4, true, 0, "把_ss00500400pba", false},
        {"question", 0, 5, true, 0, "被_ss00500500pbei", false},
        {"acted five times", 0, 4, true, 5, "把_ss00500400pba", false},
        {"marker outside dialogue", 0, 4, true, 0, "把_ss00500000pba", false},
        {"question marker in the first sentence", 0, 4, true, 0, "把_ss00500500pba", false},
        {"question marker in a later sentence", 0, 4, false, 0, "把_ss00500500pba", true},
        {"no marker", 0, 4, true, 0, "", false},
    };
    for (const auto& c : cases) {
        TestWorld t;
        sentenceIs(t.world, c.mode, c.type, c.first);
        if (*c.marker) putWords(t.world, Component::adverbial, {c.marker});
        EXPECT_EQ(runBaBeiDialogue(t.world, {c.plus0, text}), c.taken) << c.name;
        // The gate decides before the banner is printed, so a refusal must leave the log empty.
        if (!c.taken) {
            EXPECT_EQ(t.log(), "") << c.name;
        }
    }
}

TEST(BaBeiDialogue, ALaterSentenceIsStoredByTheTypeOfItsLastToken) {
    for (const int lastTokenType : {0, 4}) {
        TestWorld t;
        sentenceIs(t.world, 0, 4, false);
        putWords(t.world, Component::adverbial, {"把_ss00500400pba"});
        // In a later sentence the current token's type decides on storing. With 0 the block still
        // returns true and prints its banner, but no stored count follows.
        t.world.intake.current.digits[intake::Digit::sentenceType] = lastTokenType;
        EXPECT_TRUE(runBaBeiDialogue(t.world, {0, text}));
        EXPECT_EQ(t.log(), std::string("----基于对话的-把--被语句标注重构-------") + (lastTokenType ? "1" : ""));
    }
}

TEST(BaBeiDialogue, EachLoopGetsTwentyPassesForTheWholeRun) {
    TestWorld t;
    for (int run = 0; run < 2; ++run) {
        sentenceIs(t.world, 0, 6);
        putWords(t.world, Component::adverbial, {"被_ss00500600pbei"});
        putWords(t.world, Component::subject, {"苹果_ss00100600n"});
        EXPECT_TRUE(runBaBeiDialogue(t.world, {0, text}));
        // Clearing the words lets the second run start from the same sentence, so the used-up
        // passes are the reason it acts nothing.
        t.world.sentence.slots.reset();
        t.world.sentence.components.reset();
    }
    // the sprite's and the apple's scenes play (and find no position file) in the first run only
    EXPECT_EQ(t.log(), baBanner + repeat(noPositionFile, 2 * 20) + "1" + baBanner + "2");
    // Passes renewed for each run would give 40 here.
    EXPECT_EQ(played(t.world, "sceneSpriteSubject06"), 20);
}

const std::string subjectlessBanner = "----基于---对话--无主句--句型---解决方案------------------";

TEST(SubjectlessDialogue, CasesActThePlaceholderSubjectThenStore) {
    const std::vector<BlockCase> cases{
        {"a command with an object acts 精灵 and the object by its tag",
         [](World& w) {
             sentenceIs(w, 0, 6);
             putWords(w, Component::predicate, {"拿_ss00200600v"});
             putWords(w, Component::object, {"苹果_ss00300600n"});
         },
         subjectlessBanner + repeat(noPositionFile, 2 * 20) + "1", {{"sceneSpriteSubject06", 20}, {"sceneAppleObject06", 20}}},
        {"an improper predicate-object collocation acts nothing",
         [](World& w) {
             sentenceIs(w, 0, 6);
             putWords(w, Component::predicate, {"拿_ss00200600v"});
             putWords(w, Component::object, {"苹果_ss00300600n"});
             // This count is the sole difference from the case above, and it turns forty scene
             // steps into none. The sentence is stored all the same.
             improper(w, CheckKind::predObj, 1);
         },
         subjectlessBanner + "1", {{"sceneSpriteSubject06", 0}, {"sceneAppleObject06", 0}}},
        {"a later sentence with an adverbial sends its re-coded verb once per byte",
         [](World& w) {
             sentenceIs(w, 0, 4, false);
             // The leading 3 of the verb's digits becomes 0 before the lookup. With two bytes of
             // text the verb is sent twice, and all twenty scene steps fall between the two,
             // because the first outer pass uses them up.
             putWords(w, Component::predicate, {"走_ss30200400v"});
             putWords(w, Component::adverbial, {"快_ss00500400d"});
         },
         "----基于---对话--无主句--句型---解决方案-----" + noFunction("走_ss00200400v") + repeat(noPositionFile, 20) + noFunction("走_ss00200400v") +
             "1",
         {{"sceneSpriteSubject04", 20}}},
        {"an object with an attributive: each acts by its tag before and in every pass",
         [](World& w) {
             sentenceIs(w, 0, 4);
             putWords(w, Component::predicate, {"吃_ss00200400v"});
             putWords(w, Component::object, {"苹果_ss00300400n"});
             // The apple's scene reaches 21 because it acts once before the twenty passes; the
             // sprite acts in the passes alone and stays at 20.
             putWords(w, Component::attributive, {"大_ss00400400adj"});
         },
         // the apple's scene acts once before the passes; in each pass the sprite, 大, then the apple
         subjectlessBanner + noPositionFile + repeat(noFunction("大_ss00400400adj"), 2) +
             repeat(noPositionFile + noFunction("大_ss00400400adj") + noPositionFile, 20) + "1",
         {{"sceneSpriteSubject04", 20}, {"sceneAppleObject04", 21}}},
        {"several predicates alone act the placeholder",
         [](World& w) {
             sentenceIs(w, 0, 7);
             putWords(w, Component::predicate, {"跑_ss00200700v", "跳_ss00200700v"});
         },
         subjectlessBanner + repeat(noPositionFile, 20) + "1", {{"sceneSpriteSubject07", 20}}},
    };
    for (const auto& c : cases) expectBlock(c, &runSubjectlessDialogue);
}

TEST(SubjectlessDialogue, TheGateTakesVirtualStatementsWithAPredicateAndNoSubject) {
    struct Case {
        const char* name;
        int mode, type, plus0;
        bool subject, predicate, taken;
    };
    // The first row is the one that passes; the others depart from it in a single condition, so
    // each shows that this condition alone is enough to refuse.
    const Case cases[] = {
        {"taken", 0, 4, 0, false, true, true},     {"with a subject", 0, 4, 0, true, true, false},
        {"no predicate", 0, 4, 0, false, false, false}, {"question", 0, 5, 0, false, true, false},
        {"real dialogue", 1, 4, 0, false, true, false}, {"acted", 0, 4, 5, false, true, false},
    };
    for (const auto& c : cases) {
        TestWorld t;
        sentenceIs(t.world, c.mode, c.type);
        if (c.subject) putWords(t.world, Component::subject, {"我_ss00100400rr"});
        if (c.predicate) putWords(t.world, Component::predicate, {"走_ss00200400v"});
        EXPECT_EQ(runSubjectlessDialogue(t.world, {c.plus0, text}), c.taken) << c.name;
        // Checks both directions: a taken sentence must log something and a refused one nothing.
        EXPECT_EQ(t.log().empty(), !c.taken) << c.name;
    }
}

}  // namespace
}  // namespace quor::dialogue
