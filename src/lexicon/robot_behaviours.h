// The robot's behaviours and the table of them by name that the robot carries; nothing
// in the program looks a behaviour up by its name.
#pragma once
#include <array>
#include <string_view>

namespace quor {
struct World;
}

namespace quor::lexicon {

using RobotMethod = void (*)(World&);

void robotForbiddenActCheck(World& world);
void robotLegalPersonAct(World& world);
void robotDoNothing(World& world);

struct RobotMethodRow {
    std::string_view name;
    RobotMethod method;
};

inline constexpr std::array<RobotMethodRow, 3> robotMethods = {{
    {"机器人::非法行为", robotForbiddenActCheck},
    {"机器人::行为法人", robotLegalPersonAct},
    {"机器人::s0100000rr", robotDoNothing},
}};

}  // namespace quor::lexicon
