// The 36 checks of a compound sentence: six per clause, in the order each clause runs them
// (attributive-object, attributive-subject, adverbial-predicate, predicate-complements,
// subject-predicate, predicate-object), clause 1 first. Clause 6's predicate-object total
// line is the one the compound-sentence step prints for every sentence, so its row has none.
#pragma once
#include <array>

#include "analysis/collocation_check.h"
#include "world/intake_state.h"

namespace quor::analysis {

namespace compound_rows {
using C = intake::Component;

// Both counts must be above zero before an improper verdict reaches the row's total. With two
// attributives and no object, the verdict would still be printed and counted in its kind's column,
// but the total would stay put.
inline constexpr std::array<int, 2> attrObjGates{C::attributive, C::object};
// Shares the attributive gate with the check above, but the head is now the subject, so a clause
// with attributives and only an object adds nothing to the total from this check.
inline constexpr std::array<int, 2> attrSubjGates{C::attributive, C::subject};
// The engine skips a gate of 0, which fills the second place when one component is enough. The
// predicate's own count is not consulted.
inline constexpr std::array<int, 2> advPredGates{C::adverbial, 0};
inline constexpr std::array<int, 2> predComplGates{C::complement, 0};
// Again one gate: the subject count alone decides whether an improper verdict enters the total.
inline constexpr std::array<int, 2> subjPredGates{C::subject, 0};
inline constexpr std::array<int, 2> predObjGates{C::object, 0};

// The plain verdict texts of each kind.
inline constexpr VerdictTexts attrObjProper{"---定语宾语--搭配正确。"}, attrObjImproper{"---定语宾语--搭配不当。"};
// Without a "#" in the pattern the text does not show which site was judged. The views point at
// string literals, so copying them into the instance rows leaves nothing to own or free.
inline constexpr VerdictTexts attrSubjProper{"---定语主语--搭配正确。"}, attrSubjImproper{"---定语主语--搭配不当。"};
inline constexpr VerdictTexts advPredProper{"---状语谓语--搭配正确。"}, advPredImproper{"---状语谓语--搭配不当。"};
inline constexpr VerdictTexts predComplProper{"---谓语补语--搭配正确。"}, predComplImproper{"---谓语补语--搭配不当。"};
// Used by the later clauses; the first two pass their own texts, which carry site numbers.
inline constexpr VerdictTexts subjPredProper{"---主语谓语--搭配正确。"}, subjPredImproper{"---主语谓语--搭配不当。"};
inline constexpr VerdictTexts predObjProper{"---谓语宾语--搭配正确。"}, predObjImproper{"---谓语宾语--搭配不当。"};
// Clauses 3 to 6 mark a proper predicate-complements pair at site 0 only.
inline constexpr VerdictTexts predComplProperAt0{"---谓语补语--搭配正确。", {{{0, "----谓语补语---搭配正确。"}}}};

// The engine prints the row's count between the two parts, so total("-----wfj0----", "--------")
// with a count of 3 gives "-----wfj0----3--------".
constexpr TotalLine total(std::string_view before, std::string_view after) { return {before, after}; }

// The values are matched to CheckInstance by position, so a field added or moved there must be
// followed in all six helpers; the two neighbouring bools could be swapped without a compile
// error. Taking plain TotalLine arguments means this kind has a total line for both first and
// later sentences.
constexpr CheckInstance attrObj(int row, Banner banner, TotalLine first, TotalLine later) {
    return {CheckKind::attrObj, row, banner, attrObjGates, false, false, first, later, attrObjProper, attrObjImproper};
}
// Its total line includes what the attributive-object check of the same clause already added,
// because the count belongs to the row and not to the kind.
constexpr CheckInstance attrSubj(int row, Banner banner, TotalLine first, TotalLine later) {
    return {CheckKind::attrSubj, row, banner, attrSubjGates, false, false, first, later, attrSubjProper, attrSubjImproper};
}
// The totals are optional here because clause 4 passes none. Its improper verdicts are still
// counted and first show up in the total line of the predicate-complements check that follows. The
// true turns on the plain follow-up, which runs after a proper verdict, behind the tagged one.
constexpr CheckInstance advPred(int row, Banner banner, std::optional<TotalLine> first, std::optional<TotalLine> later) {
    return {CheckKind::advPred, row, banner, advPredGates, true, false, first, later, advPredProper, advPredImproper};
}
// The verdict texts are arguments because clauses 1 and 2 number their sites in the improper text,
// while later clauses use the shared one.
constexpr CheckInstance predCompl(int row, Banner banner, TotalLine first, TotalLine later, VerdictTexts proper,
                                  VerdictTexts improper) {
    return {CheckKind::predCompl, row, banner, predComplGates, true, false, first, later, proper, improper};
}
// Both flags are off, and the kind's binding has no follow-up of either sort, so a proper verdict
// here only prints its phrase and text.
constexpr CheckInstance subjPred(int row, Banner banner, TotalLine first, TotalLine later, VerdictTexts proper,
                                 VerdictTexts improper) {
    return {CheckKind::subjPred, row, banner, subjPredGates, false, false, first, later, proper, improper};
}
// The plain follow-up runs, but the second flag is false, so a compound clause leaves the
// published predicate-object event copy as it was. First and later sentences take separate total
// lines, and clauses 4 and 5 do word them differently.
constexpr CheckInstance predObj(int row, Banner banner, std::optional<TotalLine> first,
                                std::optional<TotalLine> later, VerdictTexts proper, VerdictTexts improper) {
    return {CheckKind::predObj, row, banner, predObjGates, true, false, first, later, proper, improper};
}

}  // namespace compound_rows

// The stride from clause to clause: clause k begins at index (k - 1) * 6, so clause 3 owns rows 12
// to 17. The caller hands the first four rows to the modifier checks and the last two to the core
// checks, which fixes the order inside each group of six.
inline constexpr int checksPerCompoundClause = 6;

// Clause k uses counter row k + 3, so clause 1 has row 4 and clause 6 row 9, which the engine maps
// to total entries 5 and 10. Rows are picked by position alone, so a row moved to another place
// would be run for the wrong clause or by the wrong kind of check. The lambda keeps the
// using-directive local, so short helper names such as total do not spread into the enclosing
// namespace.
inline const std::array<CheckInstance, 36> compoundClauseInstances = [] {
    using namespace compound_rows;
    // The count of 36 is six clauses of six checks, and the caller's span is fixed to the same
    // number, so both must change together. As an example of the texts, clause 2's improper
    // predicate-complements pattern "---谓语补语--搭配不当#。" prints "---谓语补语--搭配不当3。" for the run variant
    // of slot 1, because that is site 2 * 1 + 1.
    return std::array<CheckInstance, 36>{{
        // clause 1 (jjc0)
        attrObj(4, {"--------定语-宾语 的搭配判断：", "--定语-宾语 的搭配判断："},
                total("-----wfj0----", "--------"), total("-----wfj0----", "--------")),
        attrSubj(4, {"----定语-主语 的搭配判断：", "---定语-主语 的搭配判断："},
                 total("-----wfj0----", "------"), total("-----wfj0----", "------")),
        advPred(4, {"--------状语--谓语 的搭配判断：", "--状语--谓语 的搭配判断："},
                total("-----wfj0-----", "-----"), total("-----wfj0-----", "-----")),
        predCompl(4, {"----谓语+多补语判断--", "----谓语+多补语判断--"},
                  total("-----wfj0-----", "----"), total("-----wfj0-----", "----"),
                  predComplProperAt0, {"--#-谓语补语--搭配不当。", {{{0, "-0--谓语补语--搭配不当。"}}}}),
        subjPred(4, {"-----主语--谓语  搭配判断：", "----主语--谓语  搭配判断："},
                 total("-----wfj0-----", "-----"), total("-----wfj0-----", "-----"),
                 {"---主语谓语--搭配正确#。"}, {"主语谓语--搭配不当#。", {{{5, "---主语谓语--搭配不当5。"}}}}),
        predObj(4, {"--------谓语--宾语 搭配判断：", "--------谓语--宾语 搭配判断："},
                total("---wfj0-----", "----"), total("---wfj0-----", "----"),
                predObjProper, {"---谓语宾语--搭配不当。", {{{0, "--0-谓语宾语--搭配不当。"}, {1, "--1-谓语宾语--搭配不当。"},
                                                           {2, "-2--谓语宾语--搭配不当。"}, {3, "-3--谓语宾语--搭配不当。"},
                                                           {4, "--4-谓语宾语--搭配不当。"}}}}),
        // clause 2 (jjc1)
        attrObj(5, {"----------定语-宾语 的搭配判断：", "----------定语-宾语 的搭配判断："},
                total("-----wfj1------", "-----"), total("-----wfj1------", "-----")),
        attrSubj(5, {"-------定语-主语 的搭配判断：", "---定语-主语 的搭配判断："},
                 total("----wfj1-----", "-----"), total("----wfj1-----", "-----")),
        advPred(5, {"-------状语--谓语 的搭配判断：", "--状语--谓语 的搭配判断："},
                total("----wfj1----", "----"), total("----wfj1----", "----")),
        predCompl(5, {"-----谓语+多补语判断--", "-----谓语+多补语判断--"},
                  total("----wfj1---", "----"), total("----wfj1---", "----"),
                  {"---谓语补语--搭配正确#。", {{{0, "----谓语补语---搭配正确0。"}}}}, {"---谓语补语--搭配不当#。"}),
        subjPred(5, {"-----主语--谓语  搭配判断：", "-主语--谓语  搭配判断："},
                 total("-----wfj1------", "-----"), total("-----wfj1------", "-----"),
                 {"---主语谓语--搭配正确#。"},
                 {"---主语谓语--搭配不当#。", {{{0, "--0-主语谓语--搭配不当0。"}, {1, "--1-主语谓语--搭配不当1。"},
                                            {2, "-2--主语谓语--搭配不当2。"}, {3, "-3--主语谓语--搭配不当3。"},
                                            {4, "-4--主语谓语--搭配不当4。"}}}}),
        predObj(5, {"--谓语--宾语 搭配判断：", "------谓语--宾语 搭配判断："},
                total("-----wfj1-----", "---"), total("-----wfj1-----", "---"),
                predObjProper, {"---谓语宾语--搭配不当。", {{{0, "-00--谓语宾语--搭配不当。"}, {1, "-1--谓语宾语--搭配不当。"},
                                                           {2, "--2-谓语宾语--搭配不当。"}, {3, "-3--谓语宾语--搭配不当。"},
                                                           {4, "-4--谓语宾语--搭配不当。"}}}}),
        // clause 3 (jjc2)
        attrObj(6, {"---------定语-宾语 的搭配判断：", "--定语-宾语 的搭配判断："},
                total("-----wfj2-----", "-----"), total("-----wfj2-----", "-----")),
        attrSubj(6, {"--------定语-主语 的搭配判断：", "--------定语-主语 的搭配判断："},
                 total("----wfj2----", "----"), total("----wfj2----", "----")),
        advPred(6, {"-------状语--谓语 的搭配判断：", "-------状语--谓语 的搭配判断："},
                total("----wfj2----", "----"), total("----wfj2----", "----")),
        predCompl(6, {"-----谓语+多补语判断---", "-----谓语+多补语判断---"},
                  total("---wfj2----", "----"), total("---wfj2----", "----"), predComplProperAt0, predComplImproper),
        subjPred(6, {"---主语--谓语  搭配判断：", "------主语--谓语  搭配判断："},
                 total("-----wfj2-----", "------"), total("-----wfj2-----", "------"), subjPredProper,
                 {"---主语谓语--搭配不当。", {{{0, "-0--主语谓语--搭配不当。"}, {1, "-1--主语谓语--搭配不当。"},
                                           {2, "--2-主语谓语--搭配不当。"}, {3, "--3-主语谓语--搭配不当。"}}}}),
        predObj(6, {"--谓语--宾语 搭配判断：", "-----谓语--宾语 搭配判断："},
                total("----wfj2------", "------"), total("----wfj2------", "------"),
                {"谓语宾语--搭配正确#。", {{{7, "---谓语宾语--搭配正确7。"}}}}, {"谓语宾语--搭配不当#。"}),
        // clause 4 (jjc3): no total line after its adverbial-predicate check
        attrObj(7, {"-------定语-宾语 的搭配判断：", "-------定语-宾语 的搭配判断："},
                total("-----wfj3------", "-----"), total("-----wfj3------", "-----")),
        attrSubj(7, {"--定语-主语 的搭配判断：", "---定语-主语 的搭配判断："},
                 total("----wfj3------", "----"), total("----wfj3------", "----")),
        advPred(7, {"--状语--谓语 的搭配判断：", "--------状语--谓语 的搭配判断："}, std::nullopt, std::nullopt),
        predCompl(7, {"-----谓语+多补语判断---", "-----谓语+多补语判断---"},
                  total("----wfj3---", "----"), total("----wfj3---", "----"), predComplProperAt0, predComplImproper),
        subjPred(7, {"------主语--谓语  搭配判断：", "---主语--谓语  搭配判断："},
                 total("------wfj3----", "-----"), total("------wfj3----", "-----"), subjPredProper, subjPredImproper),
        predObj(7, {"-------谓语--宾语 搭配判断：", "-------谓语--宾语 搭配判断："},
                total("------wfj3-------", "--------"), total("--wfj3----", "----"), predObjProper, predObjImproper),
        // clause 5 (jjc4)
        attrObj(8, {"--------定语-宾语 的搭配判断：", "---定语-宾语 的搭配判断："},
                total("----wfj4------", "-----"), total("----wfj4------", "-----")),
        attrSubj(8, {"------定语-主语 的搭配判断：", "------定语-主语 的搭配判断："},
                 total("------wfj4------", "-----"), total("------wfj4------", "-----")),
        advPred(8, {"-------状语--谓语 的搭配判断：", "-------状语--谓语 的搭配判断："},
                total("----wfj4-----", "----"), total("----wfj4-----", "----")),
        predCompl(8, {"-----谓语+多补语判断-", "-----谓语+多补语判断-"},
                  total("-----wfj4-----", "-----"), total("-----wfj4-----", "-----"), predComplProperAt0,
                  predComplImproper),
        subjPred(8, {"-------主语--谓语  搭配判断：", "-------主语--谓语  搭配判断："},
                 total("-----wfj4------", "----"), total("-----wfj4------", "----"), subjPredProper, subjPredImproper),
        predObj(8, {"------谓语--宾语 搭配判断：", "--谓语--宾语 搭配判断："},
                total("----wfj4-----", "----"), total("--wfj4---", "----"), predObjProper, predObjImproper),
        // clause 6 (jjc5)
        attrObj(9, {"-------定语-宾语 的搭配判断：", "-------定语-宾语 的搭配判断："},
                total("-----wfj5-----", "-----"), total("-----wfj5-----", "-----")),
        attrSubj(9, {"--------定语-主语 的搭配判断：", "--------定语-主语 的搭配判断："},
                 total("------wfj5-----", "-----"), total("------wfj5-----", "-----")),
        advPred(9, {"-----状语--谓语 的搭配判断：", "---状语--谓语 的搭配判断："},
                total("----wfj5-----", "----"), total("----wfj5-----", "----")),
        predCompl(9, {"-----谓语+多补语判断--", "-----谓语+多补语判断--"},
                  total("----wfj5----", "-----"), total("----wfj5----", "-----"), predComplProperAt0,
                  predComplImproper),
        subjPred(9, {"---主语--谓语  搭配判断：", "-------主语--谓语  搭配判断："},
                 total("-----wfj5-----", "------"), total("-----wfj5-----", "------"), subjPredProper, subjPredImproper),
        predObj(9, {"--谓语--宾语 搭配判断：", "------谓语--宾语 搭配判断："}, std::nullopt, std::nullopt,
                predObjProper, predObjImproper),
    }};
}();

}  // namespace quor::analysis
