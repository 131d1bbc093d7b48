/*
 * Fills the robot's table from method name to handler; of the three handlers only
 * robotLegalPersonAct acts, writing one console line.
 */
#include "world/robot.h"

#include "world/world.h"

namespace quor {
namespace {
void noOp(World&) {}
}  // namespace

Robot::Robot() {
    methods_.emplace("机器人::非法行为", &robotForbiddenActCheck);
    methods_.emplace("机器人::行为法人", &robotLegalPersonAct);
    methods_.emplace("机器人::s0100000rr", &noOp);
}

void robotLegalPersonAct(World& world) { world.os.console.write("call 人类A::s0300000rr\n"); }

void robotForbiddenActCheck(World&) {}

}  // namespace quor
