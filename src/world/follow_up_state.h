// What the follow-up tables leave behind: the events and answer flags set after a proper
// collocation, and the person the selector picked last. Nothing resets them during a run.
#pragma once
#include "world/screen_point.h"

namespace quor::lexicon {

struct FollowUpState {
    int predObjEvent = 0;        // 101, or 103 after 拿苹果
    int predComplEvent = 0;
    int advPredEvent = 0;
    int oneYuanPhraseFlag = 0;
    int oneApplePhraseFlag = 0;
    int sixYuanPhraseValue = 0;
    int canHitFlag = 0;
    int ranFlag = 0;
    int selectedPerson = 0;      // kept when the selector does not know a word
    ScreenPoint leftHandPos;     // the figure scenes publish it too; test keys overwrite it

    bool operator==(const FollowUpState&) const = default;
};

}  // namespace quor::lexicon
