// Sentences that make the real senders send a word: each drive puts the word in one slot
// of a sentence that its sender's gate lets through, the other slots holding words of their
// own (甲, 乙, 丙, 丁), and runs the sender once on a fresh world. The routes of
// sense_senders name the drives that should make them send.
#pragma once
#include <string>
#include <string_view>

#include "world/world.h"

namespace quor::dialogue::testing {

struct Drive {
    std::string_view name;    // the sender and the slot
    std::string_view digits;  // the eight digits of the word it is given
    bool everyType;           // whether `send` makes a sentence of the type it is given (4 to 7); else
                              // the sentence has the type its case needs
    void (*send)(World& world, const std::string& word, int sentenceType);
};

inline constexpr int statementType = 4;

namespace drives {
// The completion of a one-word sentence (of a first statement).
extern const Drive oneWordSubject, oneWordPredicate, oneWordAdverbial, oneWordAttributive, oneWordObject;
// The completion of a phrase sentence.
extern const Drive subjectBesideAttributive, objectBesideAttributive, firstOfTwoAttributives,
    secondOfTwoAttributives, firstOfTwoAdverbials, secondOfTwoAdverbials, firstOfTwoPredicates,
    secondOfTwoPredicates, predicateWithComplement;
// The subjectless block.
extern const Drive subjectlessObject, subjectlessAttributive, subjectlessPredicateBesideAdverbial,
    subjectlessPredicateBesideComplement;
// The 把/被 block, by the case the marker and the slot words choose.
extern const Drive calledOverSubject, firstCalledOverSubject, calledOverByMarkerSubject, calledOverByMarkerPredicate,
    beiSubject, beiCommandSubject, baSubject, wordAfterRang, wordAfterRangInAnExclamation, wordAfterBa,
    wordAfterBaWithoutSubject;
// The answers.
extern const Drive whoAnswer, whatAnswer, wantQuestionSubject;
}  // namespace drives

}  // namespace quor::dialogue::testing
