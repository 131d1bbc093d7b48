// The checks of the two- and three-group analyses, each table in the order its checks run:
// subject-predicate and predicate-object of the main clause and of every group, then the
// modifier checks of the main clause and of every group. No total lines, no plain
// follow-ups; the site-numbered verdict texts are the rows' overrides.
#pragma once
#include <array>

#include "analysis/collocation_check.h"
#include "world/intake_state.h"

namespace quor::analysis {

namespace group_instance_terms {
using C = intake::Component;
using K = CheckKind;
// Builds a banner that reads the same for the first sentence and for later ones. Rows that differ
// give two texts in braces instead, the first sentence's and then the later one's, the same choice
// analyseOneGroup makes for its closing line from book.firstSentence. In the two-group table only
// the main clause's attributive-object row differs, with four dashes and then six. The short names
// sit in a namespace of their own so that the table builders can use them without spreading them
// to files that include this header.
inline constexpr auto both = Banner::same;
}  // namespace group_instance_terms

// Main clause, jjc0, jjc1.
inline const std::array<CheckInstance, 18> twoGroupInstances = [] {
    using namespace group_instance_terms;
    // Shared by the three predicate-complement rows. At site 0 the override replaces the default,
    // with four dashes before the word pair and three after it in place of three and two. The
    // improper text of those rows has no override, so it reads the same at site 0 as elsewhere.
    const VerdictTexts complementProper{"---谓语补语--搭配正确。", {{{0, "----谓语补语---搭配正确。"}}}};
    // Row position carries meaning, as in the one-group table, which analyseOneGroup slices at
    // fixed offsets. With n as 0 for the main clause, 1 for jjc0 and 2 for jjc1, a clause's core
    // pair starts at row 2n and its four modifier checks at 6 + 4n, so jjc1 has rows 4-5 and
    // 14-17. Inserting or moving a row shifts the others, and a row's second value, its n, has to
    // agree with its block. The main clause's attributive rows name the object or subject before
    // the attributive, the group rows the reverse.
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

// Main clause, jjc0, jjc1, jjc2.
inline const std::array<CheckInstance, 24> threeGroupInstances = [] {
    using namespace group_instance_terms;
    // Used by all four subject-predicate rows without site overrides, so one edit here changes the
    // main clause and the three groups alike.
    const VerdictTexts subjPredProper{"---主语谓语--搭配正确。"}, subjPredImproper{"---主语谓语--搭配不当。"};
    // The improper text serves the three group rows only. The main clause's row spells out its
    // own: -3-- at site 3, plain dashes at sites 5 to 7 and the # form at other sites.
    const VerdictTexts predObjProper{"---谓语宾语--搭配正确。"}, predObjImproper{"---谓语宾语--搭配不当。"};
    const VerdictTexts attrObjProper{"---定语宾语--搭配正确。"}, attrObjImproper{"---定语宾语--搭配不当。"};
    // A change here does not reach every attributive-subject row. jjc1 has its own improper text,
    // with # in the default and plain dashes at sites 5 to 7, and jjc2 has its own texts for both
    // verdicts: a proper pair prints -6-- at site 6 but the # default at site 7, where an improper
    // pair prints -7-.
    const VerdictTexts attrSubjProper{"---定语主语--搭配正确。"}, attrSubjImproper{"---定语主语--搭配不当。"};
    const VerdictTexts advPredProper{"---状语谓语--搭配正确。"}, advPredImproper{"---状语谓语--搭配不当。"};
    // Same wording as complementProper in the two-group table but a separate object, so an edit to
    // one leaves the other as it was.
    const VerdictTexts complProper{"---谓语补语--搭配正确。", {{{0, "----谓语补语---搭配正确。"}}}};
    const VerdictTexts complImproper{"---谓语补语--搭配不当。"};
    // Same layout as the two-group table with one clause more: the core pair of clause n starts at
    // row 2n and its modifier checks at 8 + 4n, so jjc2, with n = 3, has rows 6-7 and 20-23. Here
    // the attributive comes first in the main clause's rows too.
    return std::array<CheckInstance, 24>{{
        {K::subjPred, 0, both("------主句中主语--谓语  搭配判断："), {C::subject, 0}, false, false, {}, {},
         subjPredProper, subjPredImproper},
        {K::predObj, 0, {"---主句中---谓语--宾语 搭配判断：", "----主句中----谓语--宾语 搭配判断："}, {C::object, 0}, false, false,
         {}, {}, predObjProper,
         {"--#-谓语宾语--搭配不当。", {{{3, "-3--谓语宾语--搭配不当。"}, {5, "---谓语宾语--搭配不当。"},
                                      {6, "---谓语宾语--搭配不当。"}, {7, "---谓语宾语--搭配不当。"}}}}},
        {K::subjPred, 1, both("------从附附句(jjc0[])：主语--谓语  搭配判断："), {C::subject, 0}, false, false, {}, {},
         subjPredProper, subjPredImproper},
        {K::predObj, 1, both("-----从附附句(jjc0[])-----谓语--宾语 搭配判断："), {C::object, 0}, false, false, {}, {},
         predObjProper, predObjImproper},
        {K::subjPred, 2, both("-----从附附句(jjc1[])：主语--谓语  搭配判断："), {C::subject, 0}, false, false, {}, {},
         subjPredProper, subjPredImproper},
        {K::predObj, 2, both("-----从附附句(jjc1[])-----谓语--宾语 搭配判断："), {C::object, 0}, false, false, {}, {},
         predObjProper, predObjImproper},
        {K::subjPred, 3, both("----从附附句(jjc2[])：主语--谓语  搭配判断："), {C::subject, 0}, false, false, {}, {},
         subjPredProper, subjPredImproper},
        {K::predObj, 3, both("----从附附句(jjc2[])-----谓语--宾语 搭配判断："), {C::object, 0}, false, false, {}, {},
         predObjProper, predObjImproper},

        {K::attrObj, 0, {"--主句--定语-宾语 的搭配判断：", "------主句---定语-宾语 的搭配判断："}, {C::attributive, C::object},
         false, false, {}, {}, attrObjProper, attrObjImproper},
        {K::attrSubj, 0, {"--主句--定语-主语 的搭配判断：", "------主句-----定语-主语 的搭配判断："}, {C::attributive, C::subject},
         false, false, {}, {}, attrSubjProper, attrSubjImproper},
        {K::advPred, 0, both("-----主句---状语--谓语 的搭配判断："), {C::adverbial, 0}, false, false, {}, {},
         advPredProper, advPredImproper},
        {K::predCompl, 0, both("------主句--谓语+多补语判断--"), {C::complement, 0}, false, false, {}, {},
         complProper, complImproper},

        {K::attrObj, 1, both("------从附附句(jjc0[])---定语-宾语 的搭配判断："), {C::attributive, C::object}, false, false, {}, {},
         attrObjProper, attrObjImproper},
        {K::attrSubj, 1, {"------从附附句(jjc0[])----定语-主语 的搭配判断：", "--从附附句(jjc0[])----定语-主语 的搭配判断："},
         {C::attributive, C::subject}, false, false, {}, {}, attrSubjProper, attrSubjImproper},
        {K::advPred, 1, both("-----从附附句(jjc0[])--状语--谓语 的搭配判断："), {C::adverbial, 0}, false, false, {}, {},
         advPredProper, advPredImproper},
        {K::predCompl, 1, {"------从附附句(jjc0[])---谓语+多补语判断--", "---从附附句(jjc0[])---谓语+多补语判断--"},
         {C::complement, 0}, false, false, {}, {}, complProper, complImproper},

        {K::attrObj, 2, both("-----从附附句(jjc1[])--定语-宾语 的搭配判断："), {C::attributive, C::object}, false, false, {}, {},
         attrObjProper, attrObjImproper},
        {K::attrSubj, 2, both("-----从附附句(jjc1[])---定语-主语 的搭配判断："), {C::attributive, C::subject}, false, false, {}, {},
         attrSubjProper,
         {"--#-定语主语--搭配不当。", {{{5, "---定语主语--搭配不当。"}, {6, "---定语主语--搭配不当。"}, {7, "---定语主语--搭配不当。"}}}}},
        {K::advPred, 2, {"------从附附句(jjc1[])---状语--谓语 的搭配判断：", "--从附附句(jjc1[])---状语--谓语 的搭配判断："},
         {C::adverbial, 0}, false, false, {}, {}, advPredProper, advPredImproper},
        {K::predCompl, 2, both("------从附附句(jjc1[])---谓语+多补语判断--"), {C::complement, 0}, false, false, {}, {},
         complProper, complImproper},

        {K::attrObj, 3, {"-------从附附句(jjc2[])---定语-宾语 的搭配判断：", "---从附附句(jjc2[])---定语-宾语 的搭配判断："},
         {C::attributive, C::object}, false, false, {}, {}, attrObjProper, attrObjImproper},
        {K::attrSubj, 3, both("-----从附附句(jjc2[])---定语-主语 的搭配判断："), {C::attributive, C::subject}, false, false, {}, {},
         {"--#-定语主语--搭配正确。", {{{1, "-1--定语主语--搭配正确。"}, {5, "-5--定语主语--搭配正确。"}, {6, "-6--定语主语--搭配正确。"}}}},
         {"---定语主语--搭配不当。", {{{7, "-7-定语主语--搭配不当。"}}}}},
        {K::advPred, 3, both("-----从附附句(jjc2[])---状语--谓语 的搭配判断："), {C::adverbial, 0}, false, false, {}, {},
         advPredProper, advPredImproper},
        {K::predCompl, 3, {"------从附附句(jjc2[])---谓语+多补语判断---", "--从附附句(jjc2[])---谓语+多补语判断--"},
         {C::complement, 0}, false, false, {}, {}, complProper, complImproper},
    }};
}();

}  // namespace quor::analysis
