// The analyses of a sentence with one, two or three embedded clause groups.
#pragma once

namespace quor {
struct World;
}

namespace quor::analysis {

void analyseOneGroup(World& world);
void analyseTwoGroups(World& world);
void analyseThreeGroups(World& world);

}  // namespace quor::analysis
