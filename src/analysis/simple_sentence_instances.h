// The six checks of a sentence without embedded clauses, in the order they run.
#pragma once
#include <array>

#include "analysis/collocation_check.h"
#include "world/intake_state.h"

namespace quor::analysis {

using C = intake::Component;

// Row order matters: checkSimpleSentence hands the first four rows to the modifier checks and the
// last two to the core checks by place, without looking at the kind. A row moved across that
// border would be run with the other stage's pairs. The component in each row is the second of its
// pair, such as the object for attributive-object. The table's size is part of its type, so a
// seventh row would no longer convert to the six-element span built there.
inline const std::array<CheckInstance, 6> simpleSentenceInstances = {{
    {CheckKind::attrObj, 0, {"----定语-宾语 的搭配判断：", "----------定语-宾语 的搭配判断："}, {C::object, 0}, false, false,
     TotalLine{"---wdj---", "---wdj---"}, TotalLine{"--------------wdj-----", "-----wdj------"},
     {"---定语宾语--搭配正确。"}, {"---定语宾语--搭配不当。"}},
    {CheckKind::attrSubj, 0, {"--定语-主语 的搭配判断：", "---定语-主语 的搭配判断："}, {C::subject, 0}, false, false,
     std::nullopt, std::nullopt,
     {"---定语主语--搭配正确。"}, {"--#-定语主语--搭配不当。", {{{7, "---定语主语--搭配不当。"}, {-1, {}}, {-1, {}}}}}},
    {CheckKind::advPred, 0, {"--状语--谓语 的搭配判断：", "------状语--谓语 的搭配判断："}, {C::predicate, 0}, true, false,
     std::nullopt, std::nullopt,
     {"---状语谓语--搭配正确。"}, {"---状语谓语--搭配不当。"}},
    {CheckKind::predCompl, 0, {"-----谓语+多补语判断----", "-----谓语+多补语判断----"}, {C::complement, 0}, true, false,
     std::nullopt, std::nullopt,
     {"---谓语补语--搭配正确#。", {{{0, "----谓语补语---搭配正确0。"}, {-1, {}}, {-1, {}}}}}, {"---谓语补语--搭配不当#。"}},
    {CheckKind::subjPred, 0, {"------主语--谓语  搭配判断：", "------主语--谓语  搭配判断："}, {C::predicate, 0}, false, false,
     TotalLine{"---wdj--", "---wdj--"}, TotalLine{"------wdj-------", "------wdj-------"},
     {"---主语谓语--搭配正确#。"}, {"---主语谓语--搭配不当#。"}},
    {CheckKind::predObj, 0, {"-------谓语--宾语 搭配判断：", "-------谓语--宾语 搭配判断："}, {C::object, 0}, true, true,
     TotalLine{"--wdj---", "---wdj--"}, TotalLine{"--------wdj----------", "-------wdj---------"},
     {"---谓语宾语--搭配正确。"}, {"---谓语宾语--搭配不当。"}},
}};

}  // namespace quor::analysis
