// The robot objects: a set of int fields, one of them the marker some handlers set.
#pragma once
#include <array>

namespace quor {

// The value a handler leaves in the robot's marker field.
inline constexpr int robotMarkerValue = 123456789;

class Robot {
public:
    int& robotMarker() { return fields[30]; }

    std::array<int, 32> fields{};
};

class RobotVariant : public Robot {
public:
    int variantField = 0;
};

}  // namespace quor
