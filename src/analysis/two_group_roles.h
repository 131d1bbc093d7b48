// The roles of jjc0 and jjc1 in a sentence with two embedded clause groups: jjc0 by its
// own words, jjc1 from jjc0's role and the sentence's embeddedRoleCounts.
#pragma once
#include <array>

#include "analysis/group_role_rules.h"
#include "analysis/group_slot_partition.h"

namespace quor::analysis {

// jjc0: each test that holds prints its message and sets the role; later ones override.
inline constexpr FirstGroupTests twoGroupJjc0Tests = [] {
    using namespace role_terms;
    //        role T   message                        base terms                                      jjc0 has words of X: matches(X), first that applies
    return FirstGroupTests{{
        {C::adverbial, C::adverbial, "第一组jjc0为状语从附分句", {matches(C::predicate), matches(C::subject), noNestedWord(C::adverbial)},
         {{{C::attributive, matches(C::attributive)}, {C::object, matches(C::object)}, {}}}, {}},
        {C::attributive, C::attributive, "第一组jjc0为定语从附分句", {matches(C::predicate), matches(C::subject), noNestedWord(C::attributive)},
         {{{C::adverbial, matches(C::adverbial)}, {C::object, matches(C::object)}, {}}}, {}},
        {C::subject, C::subject, "第一组jjc0为主语从附分句", {matches(C::predicate), hasWords(C::subject), noNestedWord(C::subject)},
         {{{C::adverbial, matches(C::adverbial)}, {C::attributive, matches(C::attributive)}, {C::object, matches(C::object)}}}, {}},
        {C::object, C::object, "第一组jjc0为宾语从附分句", {matches(C::predicate), matches(C::subject), noNestedWord(C::object)},
         {{{C::adverbial, matches(C::adverbial)}, {C::attributive, matches(C::attributive)}, {}}}, {}},
    }};
}();

// jjc1: keyed by jjc0's role; the first rule that holds decides. Columns: the adverbial,
// attributive, subject and object counts of embeddedRoleCounts (Y above 0, N not, _ any).
inline constexpr std::array<RoleCountRow, 4> twoGroupJjc1Rows = [] {
    using namespace role_terms;
    return std::array<RoleCountRow, 4>{{
        //  jjc0          adv attr subj obj  role
        {C::attributive, anyRole, {{{Y, Y, _, _, C::adverbial}, {_, Y, Y, _, C::subject}, {_, Y, _, Y, C::object},
                                    {N, Y, N, N, C::attributive}}}},
        {C::adverbial, anyRole, {{{Y, Y, _, _, C::attributive}, {Y, _, Y, _, C::subject}, {Y, _, _, Y, C::object},
                                  {Y, N, N, N, C::adverbial}}}},
        {C::subject, anyRole, {{{Y, _, Y, _, C::adverbial}, {_, Y, Y, _, C::attributive}, {_, _, Y, Y, C::object},
                                {N, N, Y, N, C::subject}}}},
        {C::object, anyRole, {{{Y, _, _, Y, C::adverbial}, {_, _, Y, Y, C::subject}, {_, Y, _, Y, C::attributive},
                               {N, N, N, Y, C::object}}}},
    }};
}();

inline constexpr RoleMessages twoGroupJjc1Messages{"第2组jjc1为状语从附分句", "第2组jjc1为定语从附分句",
                                                    "第2组jjc1为主语从附分句", "第2组jjc1为宾语从附分句"};

// Prints the decisions, each group's closed by "。", and returns both roles (jjc2's 0).
GroupRoles assignTwoGroupRoles(World& world, const std::array<ComponentCounts, 2>& counts);

}  // namespace quor::analysis
