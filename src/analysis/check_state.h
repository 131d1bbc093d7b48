// What the collocation checks leave for later steps: the improper-verdict counters of
// the sentence and the predicate-object event published by the simple-sentence check.
#pragma once
#include "analysis/collocation_check.h"
#include "analysis/embedded_clause_gate.h"

namespace quor::analysis {

struct CheckState {
    CheckCounters counters;     // per sentence
    int predObjEventCopy = 0;   // kept until the next proper verdict that publishes it
    EmbeddedClauses embedded;   // per sentence: rebuilt by the gate, emptied by the advance
};

}  // namespace quor::analysis
