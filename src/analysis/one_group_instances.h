// The twelve checks of a sentence with one embedded clause group, in the order they run:
// the core checks of the main clause and the group, then their modifier checks.
#pragma once
#include <array>

#include "analysis/collocation_check.h"
#include "world/intake_state.h"

namespace quor::analysis {

namespace one_group {
using C = intake::Component;
// Fills the spare places in the three-entry lists of numbered texts. The real entries here use the
// numbers 0, 4, 5, 6 and 7, so -1 stays apart from them, whereas a filler numbered 0 would look
// like a real entry. A place left out of the braces would take SiteText's own initialisation
// instead, so a list with a real entry spells out its remaining places.
inline constexpr SiteText none{-1, {}};
}  // namespace one_group

// Built by a lambda called on the spot, which keeps the short names C and none out of the
// enclosing namespace. The size has to change together with the rows: a thirteenth row fails to
// compile, but a dropped one would leave a row initialised from empty braces at the end.
inline const std::array<CheckInstance, 12> oneGroupInstances = [] {
    using one_group::C;
    using one_group::none;
    // Rows with level 0 carry the wdj texts and rows with level 1 the wjj0 texts. Within a level
    // the modifier rows run attrObj, attrSubj, advPred, predCompl; ModifierKind starts with
    // attrSubj, so a row's place does not give its kind. Attributive rows name two components, the
    // other rows one component and 0. The two texts of a pair can differ, as "---wdj---" and
    // "---wdj--" do, so neither can replace the other.
    return std::array<CheckInstance, 12>{{
        {CheckKind::subjPred, 0, {"------主句中主语--谓语  搭配判断：", "------主句中主语--谓语  搭配判断："}, {C::subject, 0},
         false, false, TotalLine{"---wdj---", "---wdj---"}, TotalLine{"-----wdj-----", "-----wdj-----"},
         {"---主语谓语--搭配正确。"},
         {"---主语谓语--搭配不当。", {{{0, "--主语谓语--搭配不当。"}, {4, "----主语谓语--搭配不当。"}, none}}}},
        {CheckKind::predObj, 0, {"---主句中---谓语--宾语 搭配判断：", "------主句中---谓语--宾语 搭配判断："}, {C::object, 0},
         false, false, TotalLine{"---wdj---", "---wdj--"}, TotalLine{"-----wdj-----", "-----wdj-----"},
         {"---谓语宾语--搭配正确。"}, {"---谓语宾语--搭配不当。"}},
        {CheckKind::subjPred, 1, {"---从附分句：主语--谓语  搭配判断：", "------从附分句：主语--谓语  搭配判断："},
         {C::subject, 0}, false, false, TotalLine{"---wjj0---", "---wjj0---"}, TotalLine{"-----wjj0-----", "----wjj0-----"},
         {"---主语谓语--搭配正确#。"}, {"---主语谓语--搭配不当#。"}},
        {CheckKind::predObj, 1, {"------从附分句-----谓语--宾语 搭配判断：", "------从附分句-----谓语--宾语 搭配判断："},
         {C::object, 0}, false, false, TotalLine{"--wjj0--", "--wjj0--"}, TotalLine{"----wjj0----", "----wjj0-----"},
         {"---谓语宾语--搭配正确#。",
          {{{5, "---谓语宾语--搭配正确。"}, {6, "---谓语宾语--搭配正确5。"}, {7, "---谓语宾语--搭配正确6。"}}}},
         {"---谓语宾语--搭配不当#。"}},
        {CheckKind::attrObj, 0, {"-----主句----定语-宾语 的搭配判断：", "-----主句----定语-宾语 的搭配判断："},
         {C::object, C::attributive}, false, false, TotalLine{"----wdj----", "----wdj------"},
         TotalLine{"----wdj----", "----wdj------"}, {"---定语宾语--搭配正确。"}, {"---定语宾语--搭配不当。"}},
        {CheckKind::attrSubj, 0, {"---主句----定语-主语 的搭配判断：", "---主句----定语-主语 的搭配判断："},
         {C::subject, C::attributive}, false, false, TotalLine{"--wdj--", "--wdj--"}, TotalLine{"----wdj-----", "----wdj---"},
         {"---定语主语--搭配正确。"}, {"---定语主语--搭配不当。"}},
        {CheckKind::advPred, 0, {"-----主句---状语--谓语 的搭配判断：", "-----主句---状语--谓语 的搭配判断："},
         {C::adverbial, 0}, false, false, TotalLine{"----wdj----", "----wdj----"}, TotalLine{"----wdj----", "----wdj----"},
         {"---状语谓语--搭配正确。"}, {"---状语谓语--搭配不当。"}},
        {CheckKind::predCompl, 0, {"--主句---谓语+多补语判断-", "----主句---谓语+多补语判断---"}, {C::complement, 0},
         false, false, TotalLine{"--wdj--", "--wdj--"}, TotalLine{"---wdj---", "---wdj---"},
         {"---谓语补语--搭配正确。", {{{0, "----谓语补语---搭配正确。"}, none, none}}}, {"---谓语补语--搭配不当。"}},
        {CheckKind::attrObj, 1, {"---从附附句---定语-宾语 的搭配判断：", "---从附附句---定语-宾语 的搭配判断："},
         {C::object, C::attributive}, false, false, TotalLine{"---wjj0---", "---wjj0---"},
         TotalLine{"---wjj0---", "---wjj0---"}, {"---定语宾语--搭配正确。"}, {"---定语宾语--搭配不当。"}},
        {CheckKind::attrSubj, 1, {"---从附附句---定语-主语 的搭配判断：", "---从附附句---定语-主语 的搭配判断："},
         {C::subject, C::attributive}, false, false, TotalLine{"---wjj0---", "---wjj0---"},
         TotalLine{"---wjj0---", "---wjj0---"}, {"---定语主语--搭配正确。"}, {"---定语主语--搭配不当。"}},
        {CheckKind::advPred, 1, {"----从附附句----状语--谓语 的搭配判断：", "----从附附句----状语--谓语 的搭配判断："},
         {C::adverbial, 0}, false, false, TotalLine{"--wjj0--", "--wjj0--"}, TotalLine{"---wjj0----", "----wjj0-----"},
         {"---状语谓语--搭配正确。"}, {"---状语谓语--搭配不当。"}},
        {CheckKind::predCompl, 1, {"---从附分句---谓语+多补语判断---", "---从附分句----谓语+多补语判断----"},
         {C::complement, 0}, false, false, TotalLine{"---wjj0---", "---wjj0---"}, TotalLine{"----wjj0----", "---wjj0----"},
         {"---谓语补语--搭配正确。", {{{0, "----谓语补语---搭配正确。"}, none, none}}},
         {"--#-谓语补语--搭配不当。", {{{6, "---谓语补语--搭配不当。"}, {7, "---谓语补语--搭配不当。"}, none}}}},
    }};
}();

}  // namespace quor::analysis
