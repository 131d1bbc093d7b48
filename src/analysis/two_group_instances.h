// The eighteen checks of a sentence with two embedded clause groups, in the order they
// run: subject-predicate and predicate-object of the main clause, jjc0 and jjc1, then the
// modifier checks of the main clause, jjc0 and jjc1. No total lines, no plain follow-ups.
#pragma once
#include <array>

#include "analysis/collocation_check.h"
#include "intake/intake_state.h"

namespace quor::analysis {

// Each row's second field is the clause: 0 for the main clause, 1 for jjc0, 2 for jjc1. Every
// clause gets the same six kinds of check, which gives 3 x 6 = 18 rows. The array accepts fewer
// rows than its size, so taking one out without lowering 18 leaves an empty check at the end. Rows
// that compare with the predicate name one component and hold 0 in the second place. The
// attributive rows name two: the main clause puts the object or subject first, the embedded
// clauses put the attributive first.
inline const std::array<CheckInstance, 18> twoGroupInstances = [] {
    using C = intake::Component;
    using K = CheckKind;
    // Banners that the first and the later sentences share.
    constexpr auto both = [](std::string_view text) { return Banner{text, text}; };
    // Shared by the three predicate-complement rows, so an edit here changes the text for the main
    // clause, jjc0 and jjc1 together. Their text for a bad match is written out in each row.
    const VerdictTexts complementProper{"---谓语补语--搭配正确。", {{{0, "----谓语补语---搭配正确。"}}}};
    // Texts differ between rows in dashes, leading spaces and, for the subject-predicate row of
    // jjc1, a closing #, so they can't be built from one pattern. Only the main clause's
    // attributive-object row has different banners for the first and the later sentences.
    return std::array<CheckInstance, 18>{{
        {K::subjPred, 0, both("  主句中主语--谓语  搭配判断："), {C::subject, 0}, false, false, {}, {},
         {" 主语谓语--搭配正确。", {{{5, "---主语谓语--搭配正确。"}}}}, {" 主语谓语--搭配不当。", {{{5, "---主语谓语--搭配不当。"}}}}},
        {K::predObj, 0, both("  主句中-----谓语--宾语 搭配判断："), {C::object, 0}, false, false, {}, {},
         {" 谓语宾语--搭配正确。"}, {" 谓语宾语--搭配不当。"}},
        {K::subjPred, 1, both(" 从附附句(jjc0[])：主语--谓语  搭配判断："), {C::subject, 0}, false, false, {}, {},
         {" 主语谓语--搭配正确。"}, {" 主语谓语--搭配不当。"}},
        {K::predObj, 1, both(" 从附附句(jjc0[])----谓语--宾语 搭配判断："), {C::object, 0}, false, false, {}, {},
         {" 谓语宾语--搭配正确。"}, {" 谓语宾语--搭配不当。"}},
        {K::subjPred, 2, both(" 从附附句(jjc1[])：主语--谓语  搭配判断："), {C::subject, 0}, false, false, {}, {},
         {" 主语谓语--搭配正确#。"}, {" 主语谓语--搭配不当#。"}},
        {K::predObj, 2, both(" 从附附句(jjc1[])-----谓语--宾语 搭配判断："), {C::object, 0}, false, false, {}, {},
         {" 谓语宾语--搭配正确。"}, {" 谓语宾语--搭配不当。"}},

        {K::attrObj, 0, {" 主句----定语-宾语 的搭配判断：", " 主句------定语-宾语 的搭配判断："}, {C::object, C::attributive},
         false, false, {}, {}, {" 定语宾语--搭配正确。"}, {" 定语宾语--搭配不当。"}},
        {K::attrSubj, 0, both("  主句-----定语-主语 的搭配判断："), {C::subject, C::attributive}, false, false, {}, {},
         {" 定语主语--搭配正确。"}, {" 定语主语--搭配不当。"}},
        {K::advPred, 0, both("-----主句----状语--谓语 的搭配判断："), {C::adverbial, 0}, false, false, {}, {},
         {"---状语谓语--搭配正确。"}, {"---状语谓语--搭配不当。"}},
        {K::predCompl, 0, both("-----主句--谓语+多补语判断--"), {C::complement, 0}, false, false, {}, {},
         complementProper, {"---谓语补语--搭配不当。"}},

        {K::attrObj, 1, both(" 从附附句(jjc0[])---定语-宾语 的搭配判断："), {C::attributive, C::object}, false, false, {}, {},
         {" 定语宾语--搭配正确。"}, {" 定语宾语--搭配不当。"}},
        {K::attrSubj, 1, both(" 从附附句(jjc0[])----定语-主语 的搭配判断："), {C::attributive, C::subject}, false, false, {}, {},
         {" 定语主语--搭配正确。", {{{7, "---定语主语--搭配正确。"}}}}, {" 定语主语--搭配不当。"}},
        {K::advPred, 1, both(" 从附附句(jjc0[])----状语--谓语 的搭配判断："), {C::adverbial, 0}, false, false, {}, {},
         {" 状语谓语--搭配正确。"}, {" 状语谓语--搭配不当。"}},
        {K::predCompl, 1, both("------从附附句(jjc0[])-----谓语+多补语判断---"), {C::complement, 0}, false, false, {}, {},
         complementProper, {"---谓语补语--搭配不当。"}},

        {K::attrObj, 2, both("------从附附句(jjc1[])---定语-宾语 的搭配判断："), {C::attributive, C::object}, false, false, {}, {},
         {"---定语宾语--搭配正确。"}, {"---定语宾语--搭配不当。"}},
        {K::attrSubj, 2, both("-----从附附句(jjc1[])---定语-主语 的搭配判断："), {C::attributive, C::subject}, false, false, {}, {},
         {"---定语主语--搭配正确。"}, {"---定语主语--搭配不当。"}},
        {K::advPred, 2, both("------从附附句(jjc1[])----状语--谓语 的搭配判断："), {C::adverbial, 0}, false, false, {}, {},
         {"---状语谓语--搭配正确。"}, {"---状语谓语--搭配不当。"}},
        {K::predCompl, 2, both("-----从附附句(jjc1[])-----谓语+多补语判断---"), {C::complement, 0}, false, false, {}, {},
         complementProper, {"---谓语补语--搭配不当。"}},
    }};
}();

}  // namespace quor::analysis
