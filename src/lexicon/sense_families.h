// The filled sense tables, one function per family of tables: each gives the rows of its
// tables. Tables no family names register nothing.
#pragma once
#include <span>

#include "lexicon/sense_tables.h"

namespace quor::lexicon {

std::span<const TableRows> verbSenseTables();        // v
std::span<const TableRows> lesserVerbSenseTables();  // vd .. vg, r
std::span<const TableRows> pronounSenseTables();     // rr .. rg
std::span<const TableRows> sceneSenseTables();       // n
std::span<const TableRows> nounClassSenseTables();   // t, f, a, ad, adj
std::span<const TableRows> numeralSenseTables();     // m, mq, q, qv
std::span<const TableRows> adverbSenseTables();      // d, pba, pbei, cc
std::span<const TableRows> particleSenseTables();    // ule, ude1, ude2, y, ww, wt, wm

}  // namespace quor::lexicon
