/*
 * Sets up a given world so that one chosen word reaches one particular place in the dialogue code,
 * and names each such set-up as a Drive constant. A drive's function takes the world, the word and
 * a sentence type; through the helpers it sets the sentence, puts the word among fillers and runs
 * the fragment completion, the subjectless block, the 把/被 block or the question answers. The words
 * and counts have to be in the world before the run, which reads them from there. The two blocks
 * run with a directory in their library's place, so their store fails after the words are sent.
 */
#include "sender_drives.h"

#include <filesystem>
#include <initializer_list>
#include <utility>

#include "analysis/collocation_check.h"
#include "dialogue/dialogue_blocks.h"
#include "dialogue/fragment_completion.h"
#include "dialogue/question_answering.h"
#include "library_store/sentence_library.h"
#include "support/dialogue_test_support.h"

namespace quor::dialogue::testing {
namespace {

using intake::Component;
using library_store::filesOf;
using library_store::LibraryId;
using library_store::LibraryError;
using quor::testing::putWords;
using quor::testing::sentenceIs;
using Slots = std::initializer_list<std::pair<int, std::initializer_list<std::string>>>;

// The same numbers stand as the sixth digit after "_ss" in the coded words: 00200400 is on a
// statement's predicate, 00100700 on an exclamation's subject.
constexpr int statement = 4, question = 5, command = 6, exclamation = 7;

// Fills the places that a sentence needs beside the word under test, whatever the component, so
// that a call seen for the tested word cannot come from its neighbour.
const std::string other = "甲_ss00000400d";  // a word no sender takes
// Keeps its statement code, sixth digit 4, in sentences of other types too. In the answer drives
// it is both the candidate and the library line that has to equal it.
const std::string verb = "乙_ss00200400v";

// Runs a block whose library refuses every store, a directory standing in its place, so
// that a probe writes no file: the block has sent its words before it stores.
template <typename Block>
void withoutStore(World& w, LibraryId id, Block block) {
    // The directory is not removed afterwards, so later stores to this library in the same world
    // are refused as well. Finding it already there is no error, and the world can be driven
    // again.
    std::filesystem::create_directory(w.os.files.resolve(filesOf(id).library).value());
    try {
        // Only the refused store is swallowed: another kind of exception still reaches the test,
        // and a block that returns without storing passes as well.
        block();
    } catch (const LibraryError&) {
    }
}

// The slots refer to arrays that live only as long as the caller's full expression, so they are
// used up here and must not be kept for later.
void fill(World& w, Slots slots) {
    for (const auto& [component, tokens] : slots) putWords(w, component, tokens);
}

// A sentence of a virtual dialogue whose text is two bytes long, completed.
void complete(World& w, int type, int clauseKind, bool first, Slots slots) {
    // Type, clause kind, words and text all have to be in place before reconstructFragment, the
    // last step. Nothing blocks a store here, unlike in the helpers for the two blocks.
    sentenceIs(w, 0, type, first);
    w.sentence.values.sentenceClauseKind = clauseKind;
    fill(w, slots);
    // The "$" stands at index 2, right behind the two bytes of text, and textIndex is set to that
    // same 2; a longer text would need both changed together.
    w.intake.text.workText = "ab$";
    w.intake.book.textIndex = 2;
    reconstructFragment(w);
}

// The word alone in a one-word sentence.
template <int component>
void oneWord(World& w, const std::string& word, int type) {
    // The component is a template argument so that oneWord<C::subject> keeps the plain (world,
    // word, type) signature and can stand in a Drive without a lambda.
    complete(w, type, 2, true, {{component, {word}}});
}

// The word and another of its component in a phrase sentence, `second` or first.
template <int component, bool second>
void oneOfTwo(World& w, const std::string& word, int type) {
    // Position within the list is the whole difference: with `second` the component gets {other,
    // word}, otherwise {word, other}.
    if (second) complete(w, type, 0, true, {{component, {other, word}}});
    else complete(w, type, 0, true, {{component, {word, other}}});
}

// `first` goes on to sentenceIs and tells an opening sentence from a later one; the drives for a
// later predicate pass false.
void subjectless(World& w, int type, bool first, Slots slots) {
    sentenceIs(w, 0, type, first);
    fill(w, slots);
    withoutStore(w, LibraryId::subjectless, [&] { runSubjectlessDialogue(w, {0, "ab"}); });
}

// The main clause's improper verdicts that the 把/被 cases read.
struct Verdicts {
    // An omitted verdict is zero: {1, 0} marks only the adverbial with the predicate as improper,
    // {1, 1} also the subject with the predicate, and {} neither.
    int advPred = 0, subjPred = 0;
};

void baBei(World& w, int type, bool first, Verdicts verdicts, Slots slots) {
    sentenceIs(w, 0, type, first);
    // Index 0 is the main clause. Both counts are written even when they are zero, so the case
    // taken depends on the verdicts passed and not on what the world held before.
    auto& improper = w.sentence.counters.checkImproperCounts[0];
    improper[static_cast<std::size_t>(analysis::CheckKind::advPred)] = verdicts.advPred;
    improper[static_cast<std::size_t>(analysis::CheckKind::subjPred)] = verdicts.subjPred;
    fill(w, slots);
    withoutStore(w, LibraryId::baBei, [&] { runBaBeiDialogue(w, {0, "ab"}); });
}

// The subject of 被, 叫 and 过来, all coded with the sentence type.
void calledOver(World& w, const std::string& word, int type, Verdicts verdicts) {
    // For type 7 this gives 被_ss00500700pbei, 叫_ss00200700v and 过来_ss00200701v; the final 01
    // belongs to 过来, the second predicate. The subject is used as passed, so its own code must
    // already suit the type.
    const std::string t = std::to_string(type);
    baBei(w, type, true, verdicts,
          {{Component::adverbial, {"被_ss00500" + t + "00pbei"}},
           {Component::predicate, {"叫_ss00200" + t + "00v", "过来_ss00200" + t + "01v"}},
           {Component::subject, {word}}});
}

// The question library's first lines (their first words), each question line answered.
void answer(World& w, std::initializer_list<std::pair<const int, std::string>> lines, int lastLine) {
    // The lines are set once and then answered in ascending order, lastLine included, so 9 means
    // ten calls. The order matters because a match found on one line stays in the world and is
    // used when a later line is answered.
    quor::testing::setLibraryLines(w, lines);
    for (int i = 0; i <= lastLine; ++i) answerQuestion(w, i);
}

// Names for a Drive's third value. With everyType the function builds its sentence from the type
// it is given; with ownType it ignores that argument and fixes the type itself.
constexpr bool everyType = true, ownType = false;

}  // namespace

namespace drives {
using C = Component;

// The digits have the form of those after "_ss" in a word. The third follows the component being
// driven: 1 subject, 2 predicate, 3 object, 4 attributive, 5 adverbial.
const Drive oneWordSubject{"the completion, a one-word subject", "20100400", everyType, oneWord<C::subject>};
const Drive oneWordPredicate{"the completion, a one-word predicate", "21200400", everyType, oneWord<C::predicate>};
const Drive oneWordAdverbial{"the completion, a one-word adverbial", "21500400", everyType, oneWord<C::adverbial>};
const Drive oneWordAttributive{"the completion, a one-word attributive", "21400400", everyType, oneWord<C::attributive>};
const Drive oneWordObject{"the completion, a one-word object", "21300400", everyType, oneWord<C::object>};

// The attributive is there to make a phrase of two words, with clause kind 0, while the tested
// word stays alone in its own component.
const Drive subjectBesideAttributive{"the completion, a subject beside an attributive", "00100400", everyType,
                                     [](World& w, const std::string& word, int type) {
                                         complete(w, type, 0, true, {{C::subject, {word}}, {C::attributive, {other}}});
                                     }};
const Drive objectBesideAttributive{"the completion, an object beside an attributive", "00300400", everyType,
                                    [](World& w, const std::string& word, int type) {
                                        complete(w, type, 0, true, {{C::object, {word}}, {C::attributive, {other}}});
                                    }};
// This drive and the next share their digits, so only the description and the word's position tell
// them apart.
const Drive firstOfTwoAttributives{"the completion, the first of two attributives", "00400400", everyType, oneOfTwo<C::attributive, false>};
const Drive secondOfTwoAttributives{"the completion, the second of two attributives", "00400400", everyType, oneOfTwo<C::attributive, true>};
const Drive firstOfTwoAdverbials{"the completion, the first of two adverbials", "00500400", everyType, oneOfTwo<C::adverbial, false>};
const Drive secondOfTwoAdverbials{"the completion, the second of two adverbials", "00500400", everyType, oneOfTwo<C::adverbial, true>};
const Drive firstOfTwoPredicates{"the completion, the first of two predicates", "00200400", everyType, oneOfTwo<C::predicate, false>};
const Drive secondOfTwoPredicates{"the completion, the second of two predicates", "00200400", everyType, oneOfTwo<C::predicate, true>};
// A lambda, since oneOfTwo can only put both words into the same component.
const Drive predicateWithComplement{"the completion, a predicate with a complement", "00200400", everyType,
                                    [](World& w, const std::string& word, int type) {
                                        complete(w, type, 0, true, {{C::predicate, {word}}, {C::complement, {other}}});
                                    }};

// The predicate gives the sentence its verb and no subject is placed; the tested word comes in as
// the object.
const Drive subjectlessObject{"the subjectless block, an object", "00300400", everyType, [](World& w, const std::string& word, int type) {
                                  subjectless(w, type, true, {{C::predicate, {verb}}, {C::object, {word}}});
                              }};
// The object has to be present although it is not under test, so it gets the filler word.
const Drive subjectlessAttributive{"the subjectless block, an attributive", "00400400", everyType,
                                   [](World& w, const std::string& word, int type) {
                                       subjectless(w, type, true, {{C::predicate, {verb}}, {C::object, {other}}, {C::attributive, {word}}});
                                   }};
// Here the tested word is itself the predicate, so `verb` is left out, and `first` is false.
const Drive subjectlessPredicateBesideAdverbial{"the subjectless block, a later predicate beside an adverbial", "12200400", everyType,
                                                [](World& w, const std::string& word, int type) {
                                                    subjectless(w, type, false, {{C::predicate, {word}}, {C::adverbial, {other}}});
                                                }};
const Drive subjectlessPredicateBesideComplement{"the subjectless block, a later predicate beside a complement", "12200400", everyType,
                                                 [](World& w, const std::string& word, int type) {
                                                     subjectless(w, type, false, {{C::predicate, {word}}, {C::complement, {other}}});
                                                 }};

// The type comes from `exclamation`, which agrees with the 7 in the digits; the two must be
// changed together. The verdicts count one improper adverbial with predicate.
const Drive calledOverSubject{"the 把/被 block, the subject of 被 叫 过来", "00100700", ownType,
                              [](World& w, const std::string& word, int) { calledOver(w, word, exclamation, {1, 0}); }};
const Drive firstCalledOverSubject{"the 把/被 block, the subject of a first statement's 被 叫 过来", "00100400", ownType,
                                   [](World& w, const std::string& word, int) { calledOver(w, word, statement, {}); }};
// 叫 is an adverbial here, behind 被, and the predicate is a vf word ending in 01. calledOver puts 叫
// among the predicates, so the sentence is spelled out instead.
const Drive calledOverByMarkerSubject{"the 把/被 block, the subject of 被 叫 and a vf predicate", "00100400", ownType,
                                      [](World& w, const std::string& word, int) {
                                          baBei(w, statement, true, {},
                                                {{C::adverbial, {"被_ss00500400pbei", "叫_ss00500400v"}},
                                                 {C::predicate, {"丙_ss00200401vf"}},
                                                 {C::subject, {word}}});
                                      }};
// The same sentence with the tested word in the predicate's place, hence the digits 00200401 of
// the 丙 it replaces, and the filler as subject.
const Drive calledOverByMarkerPredicate{"the 把/被 block, the vf predicate of 被 叫", "00200401", ownType,
                                        [](World& w, const std::string& word, int) {
                                            baBei(w, statement, true, {},
                                                  {{C::adverbial, {"被_ss00500400pbei", "叫_ss00500400v"}},
                                                   {C::predicate, {word}},
                                                   {C::subject, {other}}});
                                        }};
// Both verdicts are set to 1, unlike the exclamation of 被 叫 过来, which sets only the first.
const Drive beiSubject{"the 把/被 block, the subject of an exclamation's 被", "00100700", ownType, [](World& w, const std::string& word, int) {
                           baBei(w, exclamation, true, {1, 1},
                                 {{C::adverbial, {"被_ss00500700pbei"}}, {C::predicate, {verb}}, {C::subject, {word}}});
                       }};
// The command has no predicate at all, and its verdicts stay at zero.
const Drive beiCommandSubject{"the 把/被 block, the subject of a command's 被", "00100600", ownType,
                              [](World& w, const std::string& word, int) {
                                  baBei(w, command, true, {}, {{C::adverbial, {"被_ss00500600pbei"}}, {C::subject, {word}}});
                              }};
const Drive baSubject{"the 把/被 block, the subject of a statement's 把 and a noun", "00100400", ownType,
                      [](World& w, const std::string& word, int) {
                          baBei(w, statement, true, {},
                                {{C::adverbial, {"把_ss00500400pba", "丁_ss00500400n"}}, {C::subject, {word}}});
                      }};
// The tested word is the second adverbial, directly after 让; the subject is only a filler.
const Drive wordAfterRang{"the 把/被 block, the word after a statement's 让", "00500400", ownType,
                          [](World& w, const std::string& word, int) {
                              baBei(w, statement, true, {}, {{C::adverbial, {"让_ss00500400v", word}}, {C::subject, {other}}});
                          }};
const Drive wordAfterRangInAnExclamation{"the 把/被 block, the word after an exclamation's 让", "00500700", ownType,
                                         [](World& w, const std::string& word, int) {
                                             baBei(w, exclamation, true, {},
                                                   {{C::adverbial, {"让_ss00500700v", word}}, {C::subject, {other}}});
                                         }};
// This command has a predicate, a subject and one improper adverbial with predicate; the next
// drive has none of the three.
const Drive wordAfterBa{"the 把/被 block, the word after a command's 把", "00500600", ownType, [](World& w, const std::string& word, int) {
                            baBei(w, command, true, {1, 0},
                                  {{C::adverbial, {"把_ss00500600pba", word}}, {C::predicate, {verb}}, {C::subject, {other}}});
                        }};
const Drive wordAfterBaWithoutSubject{"the 把/被 block, the word after a command's 把, no subject", "00500600", ownType,
                                      [](World& w, const std::string& word, int) {
                                          baBei(w, command, true, {}, {{C::adverbial, {"把_ss00500600pba", word}}});
                                      }};

// Line 1 holds the predicate, line 9 (8 further) the subject and line 17 the object.
const Drive whoAnswer{"the answers, the subject of who", "00100400", ownType, [](World& w, const std::string& word, int) {
                          sentenceIs(w, 0, question);
                          putWords(w, C::subject, {"谁_ss00100500ry"});
                          w.dialogue.question.candidates[0][0] = verb;
                          answer(w, {{1, verb}, {9, word}}, 9);
                      }};
const Drive whatAnswer{"the answers, the object of what", "00300400", ownType, [](World& w, const std::string& word, int) {
                           sentenceIs(w, 0, question);
                           putWords(w, C::object, {"什么_ss00300500ry"});
                           w.dialogue.question.candidates[0][0] = verb;
                           w.dialogue.question.candidates[1][0] = other;
                           answer(w, {{1, verb}, {9, other}, {17, word}}, 17);
                       }};
const Drive wantQuestionSubject{"the answers, the subject of a want-question", "00100500", ownType,
                                [](World& w, const std::string& word, int) {
                                    sentenceIs(w, 0, question);
                                    putWords(w, C::predicate, {"想_ss00200500v"});
                                    putWords(w, C::subject, {word});
                                    w.dialogue.question.candidates[0][0] = verb;
                                    answerQuestion(w, 0);
                                }};
}  // namespace drives

}  // namespace quor::dialogue::testing
