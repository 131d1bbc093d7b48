// The roles of jjc0, jjc1 and jjc2 in a sentence with three embedded clause groups: rules
// of their own, not the two-group ones. jjc0 is tested on the first nested word of each
// component, jjc1 on its probe words (the first nested word after jjc0's), and jjc2 gets
// its role from jjc0's and jjc1's roles and the sentence's embeddedRoleCounts.
#pragma once
#include <array>
#include <string_view>

#include "analysis/group_role_rules.h"
#include "analysis/group_slot_partition.h"

namespace quor::analysis {

inline constexpr FirstGroupTests threeGroupJjc0Tests = [] {
    using namespace role_terms;
    //  role, T, message, base terms, jjc0 has words of X: the term, first that applies; else
    return FirstGroupTests{{
        {C::adverbial, C::adverbial, "第一组jjc0为状语从附附句", {matches(C::predicate), noNestedWord(C::adverbial), {}},
         {{{C::attributive, matches(C::attributive)}, {C::object, matches(C::object)}, {}}}, {}},
        {C::attributive, C::attributive, "第一组jjc0为定语从附附句", {matches(C::predicate), noNestedWord(C::attributive), {}},
         {{{C::adverbial, matches(C::adverbial)}, {C::object, matches(C::object)}, {}}},
         {hasWords(C::subject), matches(C::subject)}},
        {C::subject, C::subject, "第一组jjc0为主语从附附句", {matches(C::predicate), noNestedWord(C::subject), {}},
         {{{C::adverbial, matches(C::adverbial)}, {C::attributive, matches(C::attributive)}, {C::object, matches(C::object)}}},
         {hasWords(C::subject), {}}},
        {C::object, C::object, "第一组jjc0为宾语从附附句", {matches(C::predicate), noNestedWord(C::object), {}},
         {{{C::adverbial, matches(C::adverbial)}, {C::attributive, matches(C::attributive)}, {}}}, {}},
    }};
}();

// jjc1's probe of component X: the match of nestedWord(X, cX(jjc0) + 1) with the block's
// component, counted only when cX(jjc0) lies in [low, high] and, where asked, jjc1 has words
// of X; 0 otherwise, and for every component the block lists no probe for.
struct Jjc1Probe {
    int component = 0;
    bool needsJjc1Words = false;
    int low = 0, high = -1;
};
enum class Jjc1TermKind { none, words, probe };
struct Jjc1Term {
    Jjc1TermKind kind = Jjc1TermKind::none;
    int component = 0;
};
// The head holds when its terms hold and the block's component has no first nested word;
// cascade member L (2 to 6) when jjc0 has L words, its terms hold and slot L + 1 of the
// block's component has no nested word.
struct Jjc1Test {
    std::array<Jjc1Term, 4> head;  // an empty head ends the block's tests
    std::array<Jjc1Term, 4> cascade;
};
struct Jjc1Block {
    int role;
    int tested;
    std::string_view message;
    std::array<Jjc1Probe, 4> probes;
    std::array<Jjc1Test, 4> tests;
};

inline constexpr std::array<Jjc1Block, 4> threeGroupJjc1Blocks = [] {
    using role_terms::C;
    using Terms = std::array<Jjc1Term, 4>;
    constexpr auto words = [](int c) { return Jjc1Term{Jjc1TermKind::words, c}; };  // cX(jjc1) >= 1
    constexpr auto m = [](int c) { return Jjc1Term{Jjc1TermKind::probe, c}; };      // mX >= 1
    constexpr auto asHead = [](Terms head) { return Jjc1Test{head, head}; };
    constexpr auto cascade = [](Terms head, Terms members) { return Jjc1Test{head, members}; };
    constexpr int P = C::predicate, S = C::subject, O = C::object, A = C::attributive, D = C::adverbial;
    constexpr Jjc1Probe mP{P, false, 1, 4};
    //                 component, jjc1 has words of it, cX(jjc0) from, to
    return std::array<Jjc1Block, 4>{{
        {D, D, "第2组jjc1为状语从附附句", {{mP, {S, true, 1, 4}, {A, true, 0, 4}, {O, true, 0, 4}}},
         {{asHead({words(A), m(A), m(S), m(P)}),
           asHead({words(O), m(O), m(S), m(P)}),
           cascade({words(D), m(S), m(P)}, {m(S), m(P)})}}},
        {A, A, "第2组jjc1为定语从附附句", {{mP, {S, true, 1, 4}, {O, true, 0, 4}, {D, true, 0, 4}}},
         {{asHead({words(D), m(D), m(S), m(P)}),
           asHead({words(O), m(O), m(S), m(P)}),
           cascade({words(A), m(S), m(P)}, {m(S), m(P)})}}},
        {S, S, "第2组jjc1为主语从附附句", {{mP, {A, true, 1, 4}, {O, true, 1, 4}, {D, true, 1, 4}}},
         {{asHead({words(S), m(D), m(P)}),
           asHead({words(A), m(A), words(S), m(P)}),
           asHead({words(O), m(O), words(S), m(P)}),
           cascade({words(D), words(S), m(P)}, {words(S), m(P)})}}},
        {O, O, "第2组jjc1为宾语从附附句", {{mP, {S, true, 1, 4}, {A, true, 0, 6}, {D, true, 0, 6}}},
         {{asHead({words(D), m(D), m(S), m(P)}),
           asHead({words(A), m(A), m(S), m(P)}),
           cascade({words(O), m(S), m(P)}, {m(S), m(P)})}}},
    }};
}();

// jjc2: keyed by jjc0's and jjc1's roles; the first rule that holds decides. Columns: the
// adverbial, attributive, subject and object counts of embeddedRoleCounts (Y above 0, N not).
inline constexpr std::array<RoleCountRow, 16> threeGroupJjc2Rows = [] {
    using namespace role_terms;
    constexpr int D = C::adverbial, A = C::attributive, S = C::subject, O = C::object;
    return std::array<RoleCountRow, 16>{{
        //       adv attr subj obj  role
        {A, A, {{{Y, Y, _, _, D}, {_, Y, Y, _, S}, {_, Y, _, Y, O}, {N, Y, N, N, A}}}},
        {A, D, {{{Y, Y, N, N, D}, {_, _, Y, _, S}, {_, _, _, Y, O}}}},
        {A, O, {{{Y, _, _, _, D}, {_, _, Y, _, S}, {_, Y, _, Y, O}}}},
        {A, S, {{{Y, _, _, _, D}, {_, Y, Y, N, S}, {_, _, _, Y, O}}}},
        {D, A, {{{Y, Y, N, N, D}, {_, _, Y, _, S}, {_, _, _, Y, O}}}},
        {D, D, {{{Y, N, N, N, D}, {_, _, Y, _, S}, {_, _, _, Y, O}, {_, Y, _, _, A}}}},
        {D, O, {{{Y, N, N, Y, D}, {_, _, Y, _, S}, {N, Y, _, Y, O}, {_, Y, _, _, A}}}},
        {D, S, {{{Y, N, Y, N, D}, {_, _, _, Y, O}, {_, Y, _, _, A}}}},
        {S, A, {{{Y, _, _, _, D}, {_, Y, Y, N, S}, {_, _, _, Y, O}}}},
        {S, D, {{{Y, N, Y, N, D}, {_, _, _, Y, O}, {_, Y, _, _, A}}}},
        {S, O, {{{Y, _, _, _, D}, {_, N, Y, Y, S}, {_, Y, _, _, A}}}},
        {S, S, {{{Y, _, _, _, D}, {_, N, Y, N, S}, {_, _, _, Y, O}, {_, Y, _, _, A}}}},
        {O, A, {{{Y, _, _, _, D}, {_, _, Y, _, S}, {_, Y, _, Y, O}}}},
        {O, D, {{{Y, N, N, Y, D}, {_, _, Y, _, S}, {_, Y, _, _, A}}}},
        {O, O, {{{Y, _, _, _, D}, {_, _, Y, _, S}, {_, N, _, Y, O, "第3组jjc2为宾语从附附句  "}, {_, Y, _, _, A}}}},
        {O, S, {{{Y, _, _, _, D}, {_, N, Y, Y, S}, {_, Y, _, _, A}}}},
    }};
}();

inline constexpr RoleMessages threeGroupJjc2Messages{"第3组jjc2为状语从附附句", "第3组jjc2为定语从附附句",
                                                      "第3组jjc2为主语从附附句", "第3组jjc2为宾语从附附句"};

// jjc1's blocks in order; each head and cascade member that holds prints the block's
// message and sets the role, so later ones override. Returns the role (0 when none held).
int decideThreeGroupJjc1Role(World& world, const std::array<ComponentCounts, 3>& counts, int jjc0Length);

// Prints the decisions: jjc0's, "。  ", jjc1's, "。", jjc2's; returns the three roles.
GroupRoles assignThreeGroupRoles(World& world, const std::array<ComponentCounts, 3>& counts, int jjc0Length);

}  // namespace quor::analysis
