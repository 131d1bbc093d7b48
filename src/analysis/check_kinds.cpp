/*
 * Ties each check kind to the lexicon functions that judge it, in a constant table read by
 * position. A kind without a follow-up holds a null pointer, which the collocation engine tests
 * before calling. The event getter is set exactly where a plain follow-up is.
 */
#include "analysis/check_kinds.h"

#include <array>

#include "lexicon/word_tables.h"
#include "world/world.h"

namespace quor::analysis {
namespace {

using namespace lexicon;

// In counter-column order, as CheckKind.
const std::array<KindBinding, checkKindCount> bindings = {{
    {&lookupCollocationSubjPred, nullptr, nullptr, nullptr},
    {&lookupCollocationPredObj, nullptr, &dispatchFollowUpPredObj,
     [](const World& w) { return w.followUp.predObjEvent; }},
    {&lookupCollocationAdvPred, &dispatchTaggedFollowUpAdvPred, &dispatchFollowUpAdvPred,
     [](const World& w) { return w.followUp.advPredEvent; }},
    {&lookupCollocationPredCompl, &dispatchTaggedFollowUpPredCompl, &dispatchFollowUpPredCompl,
     [](const World& w) { return w.followUp.predComplEvent; }},
    {&lookupCollocationAttrObj, &dispatchTaggedFollowUpAttrObj, nullptr, nullptr},
    {&lookupCollocationAttrSubj, &dispatchTaggedFollowUpAttrSubj, nullptr, nullptr},
}};

}  // namespace

// The enum value is the index and is not range-checked, so a new kind needs its row at the
// matching position.
const KindBinding& bindingOf(CheckKind kind) { return bindings[static_cast<std::size_t>(kind)]; }

}  // namespace quor::analysis
