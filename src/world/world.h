// The whole state of a run, gathered per subsystem. The main routine owns one World;
// every routine and handler works on the part it needs; tests build a fresh one. The
// lexicon's tables are built from the lexicon's rows, so the lexicon owns them and the
// world only refers to them, as it does to the platform.
#pragma once
#include "library_store/store_state.h"
#include "platform/platform.h"
#include "world/answer_exchange.h"
#include "world/check_state.h"
#include "world/dialogue_state.h"
#include "world/follow_up_state.h"
#include "world/gl_state.h"
#include "world/intake_state.h"
#include "world/label_buffers.h"
#include "world/main_window_state.h"
#include "world/robot.h"
#include "world/scene_calls.h"
#include "world/scene_state.h"
#include "world/sense_state.h"
#include "world/sentence_state.h"
#include "world/speech_acting_state.h"

namespace quor {

namespace lexicon {
struct WordTables;
struct SenseTables;
}  // namespace lexicon

struct World {
    World(platform::Platform& platform, lexicon::WordTables& words, lexicon::SenseTables& senses)
        : os(platform), wordTables(words), senseTables(senses) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    platform::Platform& os;
    intake::IntakeState intake;
    MainWindowState mainWindow;
    drawing::LabelBuffers labels;
    Robot robotObject;
    RobotVariant robotVariantObject;
    lexicon::WordTables& wordTables;
    lexicon::FollowUpState followUp;
    SentenceState sentence;
    analysis::CheckState checks;
    lexicon::SenseState senses;
    lexicon::SenseTables& senseTables;
    scenes::SceneCalls sceneCalls;
    scenes::SceneState scene;
    dialogue::SpeechActingState speechActing;
    scenes::AnswerExchange answers;
    dialogue::DialogueState dialogue;
    library_store::StoreState store;
    gl::GlState gl;
};

}  // namespace quor
