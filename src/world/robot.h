// The robot objects: a set of int fields (one is the marker some handlers set) and a
// map of robot behaviours by name, which nothing in the program looks up.
#pragma once
#include <array>
#include <map>
#include <string>

namespace quor {

struct World;
using RobotMethod = void (*)(World&);

class Robot {
public:
    Robot();
    int& robotMarker() { return fields[30]; }
    const std::map<std::string, RobotMethod>& methods() const { return methods_; }

    std::array<int, 32> fields{};

private:
    std::map<std::string, RobotMethod> methods_;
};

class RobotVariant : public Robot {
public:
    int variantField = 0;
};

void robotForbiddenActCheck(World& world);
void robotLegalPersonAct(World& world);

}  // namespace quor
