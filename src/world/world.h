// The whole state of a run, gathered per subsystem. The main routine owns one World;
// every routine and handler works on the part it needs; tests build a fresh one.
#pragma once
#include "analysis/check_state.h"
#include "analysis/word_slots.h"
#include "drawing/text_labels.h"
#include "gl/gl_state.h"
#include "intake/intake_state.h"
#include "intake/main_window.h"
#include "lexicon/follow_up_state.h"
#include "lexicon/word_tables.h"
#include "lexicon/sense_state.h"
#include "lexicon/sense_tables.h"
#include "platform/platform.h"
#include "scenes/scene_registry.h"
#include "scenes/scene_state.h"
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
    lexicon::WordTables wordTables;
    lexicon::FollowUpState followUp;
    analysis::WordSlots slots;
    analysis::CheckState checks;
    lexicon::SenseState senses;
    lexicon::SenseTables senseTables;
    scenes::SceneCalls sceneCalls;
    scenes::SceneState scene;
    gl::GlState gl;
};

}  // namespace quor
