// The sentence analysis.
//
// Everything between the token intake and the verdicts: which words stand next to which
// (position lists), which word slots belong to which clause (slot partitions), and, as
// they are added, word classification, phrase assembly and the collocation checks.
//
//   position_lists.h           list type with its length; sorting, run filters, joining
//   modifier_pair_positions.h  adjacent pairs of attributive, adverbial and complement checks
//   core_pair_positions.h      subject-predicate and predicate-object pairs and triples
//   slot_partition.h           the marking steps every slot partition shares
//   group_slot_partition.h     slots split between the main clause and embedded groups
//   compound_slot_partition.h  slots split between the clauses of a compound sentence
//
// The pairing and partition routines keep no state: they read the arrays passed in and
// write the caller's lists, setting each list's length to what they wrote.
#pragma once
#include "analysis/compound_slot_partition.h"
#include "analysis/core_pair_positions.h"
#include "analysis/group_slot_partition.h"
#include "analysis/modifier_pair_positions.h"
#include "analysis/position_lists.h"
#include "analysis/slot_partition.h"
