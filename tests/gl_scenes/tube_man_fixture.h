// A fresh world for the tube-figure scene: its subject file, its script, one step, and
// the OpenGL calls the step made.
#pragma once
#include <functional>
#include <initializer_list>
#include <string_view>

#include "gl_scenes/tube_man_codes.h"
#include "gl_scenes/tube_man_scene.h"
#include "gl_trace.h"
#include "scenes/scene_files.h"
#include "support/test_world.h"

namespace quor::gl::testing {

struct TubeFixture {
    quor::testing::TestWorld t;
    World& world = t.world;
    GlState& g = t.world.gl;
    scenes::SceneState& scene = t.world.scene;

    TubeFixture() { subjectFile("1000,700,"); }

    platform::RecordingGl& gl() { return static_cast<platform::RecordingGl&>(*t.os.gl); }
    void subjectFile(std::string_view text) {
        t.os.files.write(scenes::subjectPositionPath, text, platform::OpenMode::createTruncate);
    }
    void script(std::initializer_list<int> codes) {
        int i = 0;
        for (const int c : codes) world.senses.scripts.subjectActions[static_cast<std::size_t>(i++)] = c;
    }
    int& cursor() { return world.senses.cursors.subjectCursor; }
    int spent() const { return scene.budgetSpent[static_cast<std::size_t>(scenes::sceneNamed("sceneTubeManSubject"))]; }
    void spend(int n) { scene.budgetSpent[static_cast<std::size_t>(scenes::sceneNamed("sceneTubeManSubject"))] = n; }

    // One step; the calls it made and the console text it printed.
    void play() {
        gl().clearCalls();
        logBefore = t.log().size();
        sceneTubeManSubject(world);
    }
    std::string printed() const { return t.log().substr(logBefore); }
    // What the step printed after its pick.
    std::string printedByCode() const {
        const std::string p = printed();
        const auto at = p.find("------posZ0--------");
        if (at == std::string::npos) return p;
        const auto code = p.find_first_not_of("-0123456789.e", at + 19);
        return code == std::string::npos ? "" : p.substr(code);
    }
    std::vector<Frame> frames() const { return framesIn(const_cast<TubeFixture*>(this)->gl().calls()); }
    std::vector<long long> timeline() { return timelineOf(gl().calls()); }

    std::size_t logBefore = 0;
};

}  // namespace quor::gl::testing
