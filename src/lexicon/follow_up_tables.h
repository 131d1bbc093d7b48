// The eight follow-up tables. Three plain ones take the phrase a check has just judged
// proper, four tagged ones the same phrase with its head tag, and the person selector a
// word of a subject or object slot. An entry sets a flag, moves the published left hand
// to test numbers, prints a test line, or does nothing; any other key prints
// "no function0:" and the key.
#pragma once
#include <string_view>

#include "lexicon/fun_key_lines.h"
#include "lexicon/handler_table.h"
#include "lexicon/key_text.h"
#include "lexicon/person_names.h"
#include "world/follow_up_state.h"

namespace quor::lexicon {

// What one entry does; dispatching its key performs it.
struct FollowUp {
    enum class Kind { nothing, testLine, setFlag, moveLeftHand };
    Kind kind = Kind::nothing;
    std::string_view line{};              // testLine
    int FollowUpState::*flag = nullptr;   // setFlag
    int value = 0;                        // setFlag: the value; moveLeftHand: x
    int y = 0;                            // moveLeftHand: y
};

inline constexpr FollowUp doNothing{};
inline constexpr FollowUp printFunc1{FollowUp::Kind::testLine, testFunc1Line};
inline constexpr FollowUp printFunc2{FollowUp::Kind::testLine, testFunc2Line};
inline constexpr FollowUp printFunc3{FollowUp::Kind::testLine, testFunc3Line};
constexpr FollowUp setTo(int FollowUpState::*flag, int value) {
    return {FollowUp::Kind::setFlag, {}, flag, value};
}
constexpr FollowUp moveLeftHand(int x, int y) { return {FollowUp::Kind::moveLeftHand, {}, nullptr, x, y}; }

// The test word that three test keys are built from.
inline constexpr std::string_view followUpTestWord = "测试";

// plain, after a proper predicate-object collocation
inline constexpr Row<FollowUp> followUpPredObjRows[] = {
    {"吃苹果", setTo(&FollowUpState::predObjEvent, 101)},
    {"吃橘子", setTo(&FollowUpState::predObjEvent, 101)},
    {"啃橘子", setTo(&FollowUpState::predObjEvent, 101)},
    {"啃梨子", setTo(&FollowUpState::predObjEvent, 101)},
    {"拿苹果", setTo(&FollowUpState::predObjEvent, 103)},
};

// plain, after a proper predicate-complements collocation
inline constexpr Row<FollowUp> followUpPredComplRows[] = {
    {"吃苹果", setTo(&FollowUpState::predComplEvent, 101)},
    {"吃橘子", setTo(&FollowUpState::predComplEvent, 101)},
    {"啃橘子", setTo(&FollowUpState::predComplEvent, 101)},
    {"啃梨子", setTo(&FollowUpState::predComplEvent, 101)},
    {"拿了", setTo(&FollowUpState::predComplEvent, 101)},
};

// plain, after a proper adverbial-predicate collocation
inline constexpr Row<FollowUp> followUpAdvPredRows[] = {
    {"吃苹果", setTo(&FollowUpState::advPredEvent, 101)},
    {"吃橘子", setTo(&FollowUpState::advPredEvent, 101)},
    {"啃橘子", setTo(&FollowUpState::advPredEvent, 101)},
    {"啃梨子", setTo(&FollowUpState::advPredEvent, 101)},
};

// tagged, after a proper attributive-object collocation
inline constexpr Row<FollowUp> taggedFollowUpAttrObjRows[] = {
    {"fun1", printFunc1},
    {"一元钱f300", setTo(&FollowUpState::oneYuanPhraseFlag, 1)},
    {"几个苹果fa300", doNothing},
    {keyText<nameText<followUpTestWord>, nameText<followUpTestWord>>, moveLeftHand(99088, 887766)},
    {"一个橘子d300", setTo(&FollowUpState::oneYuanPhraseFlag, 1)},
};

// tagged, after a proper attributive-subject collocation
inline constexpr Row<FollowUp> taggedFollowUpAttrSubjRows[] = {
    {"fun1", printFunc1},
    {"fun2", printFunc2},
    {"fun3", printFunc3},
    {"一个苹果f100", setTo(&FollowUpState::oneApplePhraseFlag, 1)},
    {"六元钱fa100", setTo(&FollowUpState::sixYuanPhraseValue, 6)},
};

// tagged, after a proper adverbial-predicate collocation
inline constexpr Row<FollowUp> taggedFollowUpAdvPredRows[] = {
    {"fun1", printFunc1},
    {"向前走f200", doNothing},
    {"一下下打", doNothing},
    {"能打", setTo(&FollowUpState::canHitFlag, 1)},
};

// tagged, after a proper predicate-complements collocation
inline constexpr Row<FollowUp> taggedFollowUpPredComplRows[] = {
    {"走了f200", doNothing},
    {keyText<nameText<followUpTestWord>, "的苹果">, moveLeftHand(999999, 8888)},
    {keyText<nameText<followUpTestWord>, nameText<followUpTestWord>, "t300">, moveLeftHand(911118, 8000008)},
    {"跑了", setTo(&FollowUpState::ranFlag, 1)},
    {"d200好了", doNothing},
};

// the person selector: the person number of a subject or object word
inline constexpr Row<FollowUp> personSelectorRows[] = {
    {characterName, setTo(&FollowUpState::selectedPerson, 1)},
    {"他", setTo(&FollowUpState::selectedPerson, 2)},
    {"xx1", setTo(&FollowUpState::selectedPerson, 0)},
    {"xx2", setTo(&FollowUpState::selectedPerson, 0)},
};

}  // namespace quor::lexicon
