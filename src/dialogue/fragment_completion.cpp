/*
 * Completes a sentence of one word or a short phrase so that it can be acted with an actor and a
 * predicate. reconstructFragment saves the sentence text, tests the gates, copies the slots into a
 * Fragment and passes it to one completion case. The cases send real words along the routes of
 * completion_routes.h and fill the missing roles with placeholders, splitting the work into an
 * outer and an inner action of runCompletionLoop. The text must be saved before a case runs,
 * because the loop takes its length from it, and the inner passes draw on countdowns kept in the
 * world between sentences.
 */
#include "dialogue/fragment_completion.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "dialogue/completion_routes.h"
#include "dialogue/completion_words.h"
#include "drawing/glyphs.h"
#include "lexicon/sense_tables.h"
#include "platform/text/gbk_replace.h"
#include "world/world.h"

namespace quor::dialogue {
namespace {

using intake::Component;

// One word of the fragment: its slot token and the tag its annotation gives.
struct FragmentWord {
    std::string token;
    std::string tag;
    // Presence is judged by the token alone; a word that is set can still have a tag that no route
    // takes.
    bool set() const { return !token.empty(); }
};

// Slot 1 of every component, slot 2 of the four the phrase cases pair.
struct Fragment {
    // fragmentOf fills these by position, so the order here and the order of its list must change
    // together.
    FragmentWord S1, P1, O1, A1, D1, C1, A2, D2, C2, P2;
};

FragmentWord wordAt(const World& world, int component, int k) {
    const auto& slot = world.sentence.slots.slot(component, k);
    return {slot.token, extractTag(slot.annotation)};
}

Fragment fragmentOf(const World& world) {
    return {wordAt(world, Component::subject, 1),    wordAt(world, Component::predicate, 1),
            wordAt(world, Component::object, 1),     wordAt(world, Component::attributive, 1),
            wordAt(world, Component::adverbial, 1),  wordAt(world, Component::complement, 1),
            wordAt(world, Component::attributive, 2), wordAt(world, Component::adverbial, 2),
            wordAt(world, Component::complement, 2), wordAt(world, Component::predicate, 2)};
}

bool typeIsActed(int type) { return type >= 4 && type <= 7; }

// Sends a word to the sense table of a tag (n: the scene table).
void send(World& world, std::string_view tableTag, std::string_view key) {
    // The table lookup is dereferenced directly, so `tableTag` must name an existing table; a tag
    // added to a route needs its table first.
    lexicon::dispatchSense(world, *lexicon::findSenseTable(tableTag), key);
}

void sendIfAny(World& world, std::string_view tableTag, const std::optional<std::string>& key) {
    // The placeholder builders give nullopt for the types they do not cover, and then nothing is
    // sent.
    if (key) send(world, tableTag, *key);
}

void sendPredicatePlaceholder(World& world) {
    sendIfAny(world, "v", predicatePlaceholder(world.sentence.values.sentenceType));
}

void sendSubjectPlaceholder(World& world) {
    sendIfAny(world, "n", subjectPlaceholder(world.sentence.values.sentenceType));
}

// Sends `sent` for the word along its route: to the table of the first tag of the route
// that the word's tag equals (unless that tag is sent only in types 4 to 7 and the sentence
// is of another); false when the route takes no such tag.
bool sendByTag(World& world, const FragmentWord& word, std::string_view sent, CompletionWord route) {
    const CompletionRoute& r = completionRoute(route);
    for (const auto tag : r.tags) {
        if (word.tag != tag) continue;
        // A word held back by its type still returns true, so a caller does not replace it. For
        // example, a noun as one-word subject is sent in type 5, but in type 8 it is matched and
        // not sent.
        if (!r.actedOnly.contains(tag) || typeIsActed(world.sentence.values.sentenceType)) send(world, tag, sent);
        return true;
    }
    return false;
}

void drawAppleGlyph(World& world) {
    // With the XOR pen, drawing the same figure again at the same place undoes the earlier
    // drawing.
    drawing::drawApple({world.os.windows.drawingDc(), platform::RasterOp::xorPen, 6.0f, 530, 500}, 0.0f, drawing::quarterTurn);
}

// The outer actions once per character of the sentence text (or once), each pass
// followed by the inner actions while the loop's countdown lasts.
void runCompletionLoop(World& world, CompletionLoop loop, bool overText, const std::function<void()>& outer,
                       const std::function<void()>& inner) {
    auto& state = world.speechActing;
    // A reference into the world's state: what is used up here stays used up for the next sentence
    // that takes the same loop.
    int& countdown = state.countdowns.of(loop, world.intake.book.firstSentence);
    // An empty text gives no passes at all and leaves the countdown alone, while a loop run once
    // has its single pass whatever the text.
    const std::size_t passes = overText ? state.sentenceText.size() : 1;
    for (std::size_t k = 0; k < passes; ++k) {
        outer();
        // The first pass uses up the whole countdown. With a countdown of 3 and a text length of
        // 6, the outer action runs six times and the inner three times, all in the first pass. The
        // start value must not be negative, since the test is for zero only.
        for (; countdown != 0; --countdown) inner();
    }
}
constexpr bool overText = true;
constexpr bool once = false;

bool baseCondition(const World& world) {
    const auto& values = world.sentence.values;
    const auto& digits = world.intake.current.digits;
    // Types above 7 pass this test, but the placeholders exist only for types 4 to 7, so such a
    // sentence can be claimed and act little or nothing.
    return world.sentence.plus0 < 5 && values.dialogueMode == 0 && values.sentenceType > 3 &&
           digits[intake::Digit::clauseComponent] == 0 && digits[intake::Digit::nestedComponent] == 0;
}

void completeOneWord(World& world, const Fragment& f) {
    const bool first = world.intake.book.firstSentence;
    world.os.console.write(first ? "-----独词句重构显示-------------------" : "-----独词句重构显示-------");
    // The gate lets through exactly one set word, so the order of these branches decides nothing.
    // A lone complement has no branch: only the banner is written.
    if (f.S1.set()) {
        std::string subject = f.S1.token;
        // Turns a subject coded "_ss20100400rr" into "_ss00100400rr"; a key without "s201" is sent
        // as it stands.
        platform::replaceAll(subject, "s201", "s001");
        runCompletionLoop(world, CompletionLoop::subjectWord, overText, [&] { sendPredicatePlaceholder(world); },
                          [&] { sendByTag(world, f.S1, subject, CompletionWord::oneWordSubject); });
    } else if (f.P1.set()) {
        // Clears digits 1 and 2 and keeps the third: "_ss20200400v" becomes "_ss00200400v".
        const std::string predicate = withLeadingDigits(f.P1.token, "00");
        runCompletionLoop(world, CompletionLoop::predicateWord, overText,
                          [&] { sendByTag(world, f.P1, predicate, CompletionWord::oneWordPredicate); },
                          [&] { sendSubjectPlaceholder(world); });
    } else if (f.D1.set()) {
        // The third digit is set as well, because the word changes its role: an adverbial
        // "_ss20500400adj" becomes the predicate "_ss00200400adj".
        const std::string predicate = withLeadingDigits(f.D1.token, "002");
        runCompletionLoop(world, CompletionLoop::adverbialWord, overText,
                          [&] {
                              sendByTag(world, f.D1, predicate, CompletionWord::oneWordAdverbial);
                              // In a later sentence the adverbial alone serves as predicate, with
                              // no placeholder verb after it.
                              if (first) sendPredicatePlaceholder(world);
                          },
                          [&] { sendSubjectPlaceholder(world); });
    } else if (f.A1.set()) {
        // A pronoun or noun is played as the subject; another word as the predicate.
        const bool person = completionRoute(CompletionWord::oneWordAttributiveAsSubject).tags.contains(f.A1.tag);
        const std::string subject = withLeadingDigits(f.A1.token, "001");
        const std::string predicate = person ? subject : withLeadingDigits(f.A1.token, "002");
        runCompletionLoop(world, CompletionLoop::attributiveWord, overText,
                          [&] {
                              if (person) sendPredicatePlaceholder(world);
                              else sendByTag(world, f.A1, predicate, CompletionWord::oneWordAttributiveAsPredicate);
                          },
                          [&] {
                              // For a pronoun or noun this returns true and no placeholder
                              // follows. For other words the route takes no tag, and the
                              // placeholder acts the predicate sent in the outer pass.
                              if (!sendByTag(world, f.A1, subject, CompletionWord::oneWordAttributiveAsSubject))
                                  sendSubjectPlaceholder(world);
                          });
    } else if (f.O1.set()) {
        const std::string object = withLeadingDigits(f.O1.token, "00");
        // The outer action is empty: both the verb and the object depend on the countdown, so once
        // it reaches zero this case sends nothing more.
        runCompletionLoop(world, CompletionLoop::objectWord, overText, [] {},
                          [&] {
                              sendPredicatePlaceholder(world);
                              sendByTag(world, f.O1, object, CompletionWord::oneWordObject);
                          });
    }
}

void completeSubjectWithAttributive(World& world, const Fragment& f) {
    world.os.console.write(f.S1.tag);
    runCompletionLoop(world, CompletionLoop::subjectWithAttributive, overText, [&] { sendPredicatePlaceholder(world); },
                      [&] {
                          // A noun is sent only in types 4 to 7, but the token is printed and the
                          // figure drawn in each inner pass regardless.
                          sendByTag(world, f.S1, f.S1.token, CompletionWord::subjectBesideAttributive);
                          world.os.console.write(f.S1.token);
                          drawAppleGlyph(world);
                      });
}

void completeObjectWithAttributive(World& world, const Fragment& f) {
    runCompletionLoop(world, CompletionLoop::objectWithAttributive, overText, [] {},
                      [&] {
                          // The verb is sent first, then the object, then the figure that plays
                          // beside it, in one inner pass; none of them is repeated once the
                          // countdown is spent.
                          sendPredicatePlaceholder(world);
                          sendByTag(world, f.O1, f.O1.token, CompletionWord::objectBesideAttributive);
                          world.os.console.write(f.O1.token);
                          send(world, "n", spiritObject);
                          drawAppleGlyph(world);
                      });
}

bool either(const FragmentWord& w1, const FragmentWord& w2, std::initializer_list<std::string_view> tags) {
    for (const auto tag : tags)
        if (w1.tag == tag || w2.tag == tag) return true;
    return false;
}

// Two attributives or two adverbials: the pronoun or noun among them is the actor (a
// pronoun before a noun, the first word before the second), else the placeholder figure plays.
void sendPairActor(World& world, const FragmentWord& w1, const FragmentWord& w2) {
    // The tag loop must stay the outer one. With a noun first and a pronoun second, the pass for
    // `rr` finds the second word; with the loops swapped the noun would win.
    for (const auto tag : completionRoute(CompletionWord::actorOfAPair).tags)
        for (const FragmentWord* w : {&w1, &w2})
            if (w->tag == tag) {
                send(world, tag, w->token);
                return;
            }
    sendSubjectPlaceholder(world);
}

void completeTwoAttributives(World& world, const Fragment& f) {
    runCompletionLoop(world, CompletionLoop::twoAttributives, overText,
                      [&] {
                          // Decides who supplies the predicate. A pronoun or noun is needed as
                          // actor, so the verb is a placeholder, as it is for a leading `m` or a
                          // trailing `q`. Otherwise the first word is tried, and the second only
                          // if the first has no route: `adj` with `m` sends the `adj`, and `d`
                          // with `m` sends the `m`.
                          if (either(f.A1, f.A2, {"rr", "n"}) || f.A1.tag == "m" || f.A2.tag == "q")
                              sendPredicatePlaceholder(world);
                          else if (!sendByTag(world, f.A1, f.A1.token, CompletionWord::firstOfTwoAttributives))
                              sendByTag(world, f.A2, f.A2.token, CompletionWord::secondOfTwoAttributives);
                      },
                      [&] { sendPairActor(world, f.A1, f.A2); });
}

void completeTwoAdverbials(World& world, const Fragment& f) {
    runCompletionLoop(world, CompletionLoop::twoAdverbials, overText,
                      [&] {
                          // The same choice as for two attributives, with other tags: a leading
                          // `p` or a trailing `f` or `r` also calls for the placeholder verb. A
                          // `p` in second place is sent itself if the first word has no route.
                          if (either(f.D1, f.D2, {"rr", "n"}) || f.D1.tag == "p" || f.D2.tag == "f" || f.D2.tag == "r")
                              sendPredicatePlaceholder(world);
                          else if (!sendByTag(world, f.D1, f.D1.token, CompletionWord::firstOfTwoAdverbials))
                              sendByTag(world, f.D2, f.D2.token, CompletionWord::secondOfTwoAdverbials);
                      },
                      [&] { sendPairActor(world, f.D1, f.D2); });
}

void completeTwoComplements(World& world, const Fragment& f) {
    runCompletionLoop(world, CompletionLoop::twoComplements, once,
                      [&] {
                          // Only this exact pair gets a verb. Any other two complements bring on
                          // the placeholder actor alone, while the countdown lasts.
                          if (f.C1.token == "很_ss00600400d" && f.C2.token == "多_ss00600400adj")
                              sendPredicatePlaceholder(world);
                      },
                      [&] { sendSubjectPlaceholder(world); });
}

void completeTwoPredicates(World& world, const Fragment& f) {
    runCompletionLoop(world, CompletionLoop::twoPredicates, once,
                      [&] {
                          // Each word is tested by itself, so if just one of them is tagged `v`,
                          // that one is still sent.
                          sendByTag(world, f.P1, f.P1.token, CompletionWord::eachOfTwoPredicates);
                          sendByTag(world, f.P2, f.P2.token, CompletionWord::eachOfTwoPredicates);
                      },
                      [&] { sendSubjectPlaceholder(world); });
}

void completePredicateWithComplement(World& world, const Fragment& f) {
    runCompletionLoop(world, CompletionLoop::predicateWithComplement, overText,
                      [&] { sendByTag(world, f.P1, f.P1.token, CompletionWord::predicateWithComplement); },
                      [&] {
                          // Type 5 has no such actor, so in that type the inner pass only prints.
                          sendIfAny(world, "n", spiritSubject(world.sentence.values.sentenceType));
                          world.os.console.write("------_t_200---------");
                          world.os.console.write(f.P1.tag);
                      });
}

// The phrase gate has held: the first case whose words are there runs.
void completePhrase(World& world, const Fragment& f) {
    const bool first = world.intake.book.firstSentence;
    world.os.console.write(first ? "-----独立词组句重构显示-------" : "-----独立词组句重构显示--------");
    // A predicate beside two attributives or two adverbials does not stop these cases, but it is
    // not acted. The gate can also hold with no case to run, as with a lone attributive; then the
    // banner is the only effect.
    if (f.A1.set() && f.A2.set() && !f.D1.set() && !f.C1.set()) completeTwoAttributives(world, f);
    else if (f.D1.set() && f.D2.set() && !f.A1.set() && !f.C1.set()) completeTwoAdverbials(world, f);
    else if (f.C1.set() && f.C2.set() && !f.A1.set() && !f.D1.set()) completeTwoComplements(world, f);
    else if (f.P1.set() && f.P2.set() && !f.A1.set() && !f.D1.set() && !f.C1.set()) completeTwoPredicates(world, f);
    else if (first && f.P1.set() && (f.C1.set() || f.C2.set()) && !f.A1.set() && !f.D1.set())
        completePredicateWithComplement(world, f);
}

int setCount(std::initializer_list<const FragmentWord*> words) {
    int n = 0;
    for (const auto* w : words) n += w->set() ? 1 : 0;
    return n;
}

}  // namespace

bool reconstructFragment(World& world) {
    auto& state = world.speechActing;
    const auto& text = world.intake.text.workText;
    // A negative index counts as 0, and the cut below takes the smallest of the index, the text
    // length and the size limit, so substr stays in range.
    const auto end = static_cast<std::size_t>(std::max(world.intake.book.textIndex, 0));
    // Saved and printed before the gates, so the stored text is refreshed even for a sentence that
    // this function then declines.
    state.sentenceText = text.substr(0, std::min({end, text.size(), sentenceTextBytes}));
    world.os.console.write(state.sentenceText);

    if (!baseCondition(world)) return false;
    // The words are copied, so the cases keep working on the same tokens and tags while their
    // dispatches run.
    const Fragment f = fragmentOf(world);
    const bool first = world.intake.book.firstSentence;
    const int clauseKind = world.sentence.values.sentenceClauseKind;

    // Counts slot 1 of the six components; a second word in a component is not noticed here.
    if (clauseKind == 2 && setCount({&f.S1, &f.P1, &f.O1, &f.A1, &f.D1, &f.C1}) == 1) {
        completeOneWord(world, f);
        return true;
    }
    // Beyond this point only clause kind 0 is handled; kind 2 with no word or several words is
    // declined.
    if (clauseKind != 0) return false;
    // This must come before the phrase test, which turns away sentences with a subject or an
    // object.
    if (first && f.A1.set() && !f.D1.set() && !f.C1.set()) {
        if (f.S1.set() && !f.P1.set() && !f.O1.set()) {
            completeSubjectWithAttributive(world, f);
            return true;
        }
        if (f.O1.set() && !f.S1.set() && !f.P1.set()) {
            completeObjectWithAttributive(world, f);
            return true;
        }
    }
    // Holds when at most one of attributive, adverbial and complement is set and at least one of
    // those or the predicate is. An adverbial with an attributive fails all four parts; a
    // predicate with a complement passes through the last.
    const bool phrase = (f.A1.set() && !f.D1.set() && !f.C1.set()) || (f.P1.set() && !f.D1.set() && !f.C1.set()) ||
                        (f.D1.set() && !f.A1.set() && !f.C1.set()) || (f.C1.set() && !f.A1.set() && !f.D1.set());
    // Type 5 is turned away here only in a first sentence, and only for phrases: its one-word and
    // attributive cases have already been taken above.
    if ((first && world.sentence.values.sentenceType == 5) || f.S1.set() || f.O1.set() || !phrase) return false;
    completePhrase(world, f);
    return true;
}

}  // namespace quor::dialogue
