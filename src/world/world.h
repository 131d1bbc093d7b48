// The whole state of a run, gathered per subsystem. The main routine owns one World;
// every routine and handler works on the part it needs; tests build a fresh one.
#pragma once
#include "drawing/text_labels.h"
#include "intake/intake_state.h"
#include "intake/main_window.h"
#include "platform/platform.h"
#include "world/robot.h"

namespace quor {

struct World {
    explicit World(platform::Platform& platform) : os(platform) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    platform::Platform& os;
    intake::IntakeState intake;
    intake::MainWindowState mainWindow;
    drawing::LabelBuffers labels;
    Robot robotObject;
    RobotVariant robotVariantObject;
};

}  // namespace quor
