// The 把/被 block: a marked statement of a virtual dialogue, restated in the roles of the
// plain sentence and acted, then stored in the 把/被 library.
#include <array>
#include <functional>
#include <string>

#include "dialogue/block_support.h"
#include "dialogue/dialogue_blocks.h"
#include "dialogue/sentence_store.h"
#include "dialogue/marker_codes.h"
#include "dialogue/sense_recoding.h"
#include "lexicon/sense_tables.h"
#include "lexicon/word_tables.h"
#include "platform/text/gbk_replace.h"

namespace quor::dialogue {
namespace {

using analysis::CheckKind;
using namespace lexicon;

// The slots and counts a case reads, taken once.
struct BaBeiSentence {
    // Declared first because the constructor reads the later fields through it, and members are
    // initialized in the order of their declaration.
    World& w;
    bool first;
    const SentenceWrapUp& wrapUp;
    int type;
    // These are copies, so a dispatch that touches the slots cannot alter the key a case is
    // acting. The tags are not held here: tagOf reads them from the slot's annotation when a case
    // asks.
    std::string S1, P1, P2, O1, D1, D2;
    std::string adverbial2Annotation, predicate1Annotation, predicate2Annotation, object1Annotation;
    // Improper counts of the main clause: adverbial with predicate, subject with predicate,
    // predicate with complement. runCases only asks whether each is zero or at least one.
    int AP, SP, PC;

    BaBeiSentence(World& world, const SentenceWrapUp& wu)
        : w(world), first(world.intake.book.firstSentence), wrapUp(wu), type(world.sentence.values.sentenceType),
          S1(tokenOf(w, Component::subject, 1)), P1(tokenOf(w, Component::predicate, 1)),
          P2(tokenOf(w, Component::predicate, 2)), O1(tokenOf(w, Component::object, 1)),
          D1(tokenOf(w, Component::adverbial, 1)), D2(tokenOf(w, Component::adverbial, 2)),
          adverbial2Annotation(annotationOf(w, Component::adverbial, 2)),
          predicate1Annotation(annotationOf(w, Component::predicate, 1)),
          predicate2Annotation(annotationOf(w, Component::predicate, 2)),
          object1Annotation(annotationOf(w, Component::object, 1)), AP(mainImproper(w, CheckKind::advPred)),
          SP(mainImproper(w, CheckKind::subjPred)), PC(mainImproper(w, CheckKind::predCompl)) {}

    void print(const char* firstText, const char* laterText) const { w.os.console.write(first ? firstText : laterText); }
    // A case's text-length loop with its own countdown.
    void loop(int caseNumber, const std::function<void()>& outer, const std::function<void()>& inner) const {
        // Cases count from 1 and their countdowns from 0, so case 14 uses index 13. A new case
        // needs an index of its own, or it would spend another case's passes.
        runTextLengthLoop(wrapUp.sentenceText.size(),
                          w.dialogue.baBeiLoops.of(static_cast<std::size_t>(caseNumber - 1), first), outer, inner);
    }
};

// The re-coded forms of the case table.
std::string objectForm(const std::string& word) { return recodeSense(word, "_s", 4, '0', '3'); }
// Sets sense digits 3 and 4 to 3 and 1 by position: "_ss00100700n" becomes "_ss00310700n".
std::string clauseForm(const std::string& word) { return recodeSense(word, "_s", 5, '3', '1'); }
// Works by text, not by position: a word without `from` comes back unchanged. The word is taken by
// value because replaceAll edits its argument in place.
std::string rewritten(std::string word, std::string_view from, std::string_view to) {
    return platform::replaceAll(word, from, to);
}

// The dispatch leaves its result in the one shared field selectedPerson, so it is copied out at
// once, before the next selection can replace it.
void selectInto(World& w, int component, int k, int& person) {
    dispatchPersonSelector(w, wordOf(w, component, k));
    person = w.followUp.selectedPerson;
}

// Runs whatever the list counts are, so the first object and subject entries are written even
// where countSelection skips a list.
void firstWordSelection(BaBeiSentence& s) {
    selectInto(s.w, Component::object, 1, s.w.dialogue.persons.object[0]);
    selectInto(s.w, Component::subject, 1, s.w.dialogue.persons.subject[0]);
}

void countSelection(BaBeiSentence& s) {
    auto& persons = s.w.dialogue.persons;
    const auto& lists = s.w.sentence.components.lists;
    const int subjects = lists[0].count, objects = lists[2].count;
    // Only lists of 1 to 4 words are selected, which keeps k - 1 within 0 to 3. With 0 words or
    // more than 4, the list is skipped whole, not cut to four.
    if (subjects >= 1 && subjects <= 4)
        for (int k = 1; k <= subjects; ++k) selectInto(s.w, Component::subject, k, persons.subject[static_cast<std::size_t>(k - 1)]);
    if (objects >= 1 && objects <= 4)
        for (int k = 1; k <= objects; ++k) selectInto(s.w, Component::object, k, persons.object[static_cast<std::size_t>(k - 1)]);
}

void fullSelection(BaBeiSentence& s) {
    // The order matters little for short lists, where countSelection writes entry 0 again; for a
    // list of five words this call is the only one that sets entry 0.
    firstWordSelection(s);
    countSelection(s);
}

// S1's own tag decides where a form of S1 is acted: rr or n.
void actByS1Tag(BaBeiSentence& s, const std::string& form) {
    const std::string tag = tagOf(s.w, Component::subject, 1);
    if (tag == "rr") dispatchSenseRr(s.w, form);
    else if (tag == "n") dispatchSceneTable(s.w, form);
}

void case1(BaBeiSentence& s) {
    fullSelection(s);
    // The subject of the 被 sentence becomes the one who is called: the outer pass sends the two
    // verbs for each byte of the text, the inner passes send the actor and then this form of S1.
    const std::string clause = clauseForm(s.S1);
    s.loop(1,
           [&] {
               dispatchSenseV(s.w, "叫_ss00200700v");
               dispatchSenseV(s.w, "过来_ss00320701v");
           },
           [&] {
               dispatchSceneTable(s.w, "精灵_ss00100700n");
               actByS1Tag(s, clause);
               if (s.first) {
                   s.w.os.console.write(clause);
                   s.w.os.console.write("-----_t_100_t_100_t_100_t_100----");
               }
           });
}

// Cases 2 to 4: the subject becomes the object, the actor 精灵 the agent.
void subjectAsObject(BaBeiSentence& s, int caseNumber, std::string_view spriteKey, bool printForm) {
    // Sense digits 2 and 3 become 0 and 3, so a subject "_ss00100700n" is acted as "_ss00300700n".
    // Only the key changes; the table is still chosen by the tag in the slot.
    const std::string object = objectForm(s.S1);
    s.loop(caseNumber, nullptr, [&] {
        dispatchSceneTable(s.w, spriteKey);
        actByS1Tag(s, object);
        if (printForm) s.w.os.console.write(object);
    });
}

void case2(BaBeiSentence& s) {
    fullSelection(s);
    s.print("--------wdj12[]--23-------", "---wdj12[]--23------");
    subjectAsObject(s, 2, "精灵_ss00100700n", false);
}

void case3(BaBeiSentence& s) {
    fullSelection(s);
    s.print("-----wdj12[]--23---------", "----wdj12[]--23-----");
    subjectAsObject(s, 3, "精灵_ss00100700n", s.first);
}

void case4(BaBeiSentence& s) {
    // Unlike cases 2 and 3 there is no firstWordSelection, so with no words or more than four in a
    // list its persons keep their earlier values.
    countSelection(s);
    s.print("----------wdj12[]--23-------", "----------wdj12[]--23--------");
    // The actor's sixth digit is 4 here, as in this group's marker 被_ss00500400pbei; cases 2 and 3
    // use 7 for the same reason.
    subjectAsObject(s, 4, "精灵_ss00100400n", false);
}

void case5(BaBeiSentence& s) {
    firstWordSelection(s);
    const std::string clause = clauseForm(s.S1);
    s.loop(5,
           [&] {
               dispatchSenseV(s.w, "叫_ss00200400v");
               dispatchSenseV(s.w, "过来_ss00200401v");
           },
           [&] {
               dispatchSceneTable(s.w, "精灵_ss00100400n");
               dispatchSenseRr(s.w, clause);
               s.w.os.console.write(clause);
           });
}

void case6(BaBeiSentence& s) {
    // Three keys are rewritten: a subject "_ss00100400rr" becomes "_ss00310400rr", the predicate
    // "_ss00200401vf" becomes "_ss00320401vf", and the adverbial 叫_ss00500400v becomes the main
    // verb 叫_ss00200400v.
    const std::string clause = rewritten(s.S1, "s0010", "s0031");
    const std::string predicateClause = rewritten(s.P1, "s0020", "s0032");
    const std::string predicate = rewritten(s.D2, "s005", "s002");
    const std::string d2Tag = tagOf(s.w, Component::adverbial, 2);
    s.loop(6,
           [&] {
               // Only a first sentence sends the second verb; a later one acts the main verb
               // alone.
               if (s.first) dispatchSenseVf(s.w, predicateClause);
               if (d2Tag == "v") dispatchSenseV(s.w, predicate);
               else if (d2Tag == "vf") dispatchSenseVf(s.w, predicate);
           },
           [&] {
               dispatchSceneTable(s.w, "精灵_ss00100400n");
               actByS1Tag(s, clause);
           });
}

// Cases 7 and 11 to 13: the word after the marker becomes the subject.
void markedWordAsSubject(BaBeiSentence& s, int caseNumber) {
    // The roles are swapped through digits 2 and 3: the subject's become 0 and 3, and those of the
    // word after the marker become 0 and 1, so "_ss00500400rr" is acted as "_ss00100400rr".
    const std::string object = objectForm(s.S1);
    const std::string subject = recodeSense(s.D2, "_s", 4, '0', '1');
    s.loop(caseNumber, nullptr, [&] {
        dispatchSceneTable(s.w, object);
        dispatchSenseRr(s.w, subject);
    });
}

void case8(BaBeiSentence& s) {
    const std::string object = objectForm(s.S1);
    s.loop(8, nullptr, [&] {
        dispatchSceneTable(s.w, object);
        dispatchSceneTable(s.w, "精灵_ss00100600n");
    });
}

void case9(BaBeiSentence& s) {
    countSelection(s);
    s.print("----------wdj12[]--23------------------", "----wdj12[]--23------");
    // The marker is sent once, before the loop, so neither the text length nor the countdown
    // repeats it.
    dispatchSensePba(s.w, "把_ss00500600pba");
    // The word after 把 is the object of the plain sentence: "_ss00500600n" becomes "_ss00300600n".
    const std::string object = rewritten(s.D2, "s005", "s003");
    const std::string s1Tag = tagOf(s.w, Component::subject, 1), d2Tag = tagOf(s.w, Component::adverbial, 2);
    s.loop(9, nullptr, [&] {
        if (s1Tag == "rr") dispatchSenseRr(s.w, s.S1);
        if (s1Tag == "n") dispatchSceneTable(s.w, s.S1);
        if (d2Tag == "n") dispatchSceneTable(s.w, object);
        else if (d2Tag == "v") dispatchSenseRr(s.w, object);  // kept as the text has it; the rr table does not know it
    });
}

void case10(BaBeiSentence& s) {
    dispatchSensePba(s.w, "把_ss00500600pba");
    const std::string object = rewritten(s.D2, "s005", "s003");
    const std::string d2Tag = tagOf(s.w, Component::adverbial, 2);
    s.loop(10, nullptr, [&] {
        // The block's gate admits just these three types, so the actor is sent in each inner pass.
        // It stands in for the subject, which is empty in this case.
        if (s.type == 4 || s.type == 6 || s.type == 7) dispatchSceneTable(s.w, spriteSubjectKey(s.type));
        if (d2Tag == "n") dispatchSceneTable(s.w, object);
    });
}

void case14(BaBeiSentence& s) {
    // The case is chosen by the annotation "_ss00500400n", so the object is "_ss00300400n" and
    // needs no tag test. With an empty subject annotation the tag is empty too, and the object is
    // acted alone.
    const std::string object = rewritten(s.D2, "s005", "s003");
    const std::string s1Tag = tagOf(s.w, Component::subject, 1);
    s.loop(14, nullptr, [&] {
        if (s1Tag == "rr") dispatchSenseRr(s.w, s.S1);
        if (s1Tag == "n") dispatchSceneTable(s.w, s.S1);
        dispatchSceneTable(s.w, object);
    });
}

bool either(const std::string& text, std::string_view a, std::string_view b) { return text == a || text == b; }

// The cases in groups: the first group whose marker and slot-2 test hold runs its cases;
// the sentence is stored whether a case ran or not.
void runCases(BaBeiSentence& s) {
    // Tested on the annotation, while the markers below are compared as whole tokens, word and
    // code together.
    const bool noSecondAdverbial = s.adverbial2Annotation.empty();
    const bool coreAsInCase1To4 = s.AP >= 1 && s.PC == 0 && s.O1.empty();
    // Once a marker and slot-2 test hold, the later groups are not tried, even if no case inside
    // fits. In this group SP separates case 1 (zero) from cases 2 and 3, and the second predicate
    // separates case 2 from case 3.
    if (s.D1 == "被_ss00500700pbei" && noSecondAdverbial) {
        if (coreAsInCase1To4 && s.SP == 0 && s.P1 == "叫_ss00200700v" && s.P2 == "过来_ss00200701v") case1(s);
        else if (coreAsInCase1To4 && s.SP >= 1 && !s.P1.empty() && !s.P2.empty()) case2(s);
        else if (coreAsInCase1To4 && s.SP >= 1 && !s.P1.empty()) case3(s);
    } else if (s.D1 == "被_ss00500400pbei" && noSecondAdverbial) {
        // Two separate tests, not a chain: a first sentence that meets both runs case 4 and then
        // case 5, each with its own countdown.
        if (coreAsInCase1To4 && s.SP >= 1 && !s.P1.empty() && !s.P2.empty()) case4(s);
        if (s.first && s.P1 == "叫_ss00200400v" && either(s.predicate2Annotation, "_ss00200401v", "_ss00200401vf"))
            case5(s);
    } else if (s.D1 == "被_ss00500400pbei" && s.D2 == "叫_ss00500400v" && s.predicate1Annotation == "_ss00200401vf") {
        case6(s);
    } else if (s.D1 == "被_ss00500400pbei" && s.adverbial2Annotation == "_ss00500400rr") {
        markedWordAsSubject(s, 7);
    } else if (s.D1 == "被_ss00500600pbei" && noSecondAdverbial) {
        case8(s);
    } else if (s.D1 == "把_ss00500600pba" && !s.S1.empty() && !noSecondAdverbial) {
        // The 把 sentences split on the subject: this group needs one, the next needs none. A
        // sentence with a subject that fails the inner test is not passed on to case 10.
        if (s.AP >= 1 && s.SP == 0 && s.PC == 0 && !s.P1.empty() && s.O1.empty()) case9(s);
    } else if (s.D1 == "把_ss00500600pba" && s.S1.empty() && !noSecondAdverbial) {
        case10(s);
    } else if (s.D1 == "让_ss00500400v" && either(s.adverbial2Annotation, "_ss00500400rr", "_ss00500400n")) {
        markedWordAsSubject(s, 11);
    } else if (s.D1 == "让_ss00500700v" && either(s.adverbial2Annotation, "_ss00500700rr", "_ss00500700n")) {
        markedWordAsSubject(s, 12);
    } else if (s.D1 == "叫_ss00500400v" && either(s.adverbial2Annotation, "_ss00500400rr", "_ss00500400n")) {
        markedWordAsSubject(s, 13);
    } else if (s.D1 == "把_ss00500400pba" && s.adverbial2Annotation == "_ss00500400n" && s.object1Annotation.empty()) {
        case14(s);
    }
}

}  // namespace

bool runBaBeiDialogue(World& w, const SentenceWrapUp& wrapUp) {
    const auto& values = w.sentence.values;
    const bool first = w.intake.book.firstSentence;
    const int type = values.sentenceType;
    const std::string& d1 = tokenOf(w, Component::adverbial, 1);
    const bool marked = first ? isMarker(d1, std::array{4, 6, 7}) : isMarker(d1, std::array{4, 6, 7, 5});
    // Returns before anything is printed or sent, so the next block finds the sentence untouched.
    // A later sentence may also carry the marker code 5, which a first sentence may not.
    if (wrapUp.plus0 >= 5 || values.dialogueMode != 0 || !(type == 4 || type == 6 || type == 7) || !marked) return false;

    w.os.console.write(first ? "----基于对话的-把--被语句标注重构-------------------" : "----基于对话的-把--被语句标注重构-------");
    // Built after the gate, so its type is 4, 6 or 7 in all the cases.
    BaBeiSentence s(w, wrapUp);
    runCases(s);
    // A later sentence's store reads the type from its last token.
    const int storedType = first ? type : w.intake.current.digits[intake::Digit::sentenceType];
    // In a first sentence the gate already guarantees this. In a later one the last token's digit
    // may be 3 or less; then nothing is stored, but the block still returns true and ends the
    // sentence.
    if (storedType > 3) storeSentence(w, library_store::LibraryId::baBei, wrapUp.sentenceText);
    return true;
}

}  // namespace quor::dialogue
