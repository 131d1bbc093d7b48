#include "analysis/group_analyses.h"

namespace quor::analysis {

// Sentences with two or three embedded clause groups are not analysed yet.
void analyseTwoGroups(World&) {}
void analyseThreeGroups(World&) {}

}  // namespace quor::analysis
