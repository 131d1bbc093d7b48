// Scene tests of the OpenGL scenes: the scene fixture with the recorded OpenGL calls and
// the shell's requests at hand.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/gl/gl.h"
#include "support/scene_fixture.h"

namespace quor::gl::testing {

using platform::GlCall;
using platform::GlOp;

struct GlFixture : scenes::testing::SceneFixture {
    platform::RecordingGl& gl() { return static_cast<platform::RecordingGl&>(*t.os.gl); }
    std::vector<GlCall> calls(GlOp op) {
        std::vector<GlCall> out;
        for (const auto& c : gl().calls())
            if (c.op == op) out.push_back(c);
        return out;
    }
    // The 1200 x 700 view of the action codes was set up.
    bool viewSetUp() {
        const auto v = calls(GlOp::viewport);
        return std::any_of(v.begin(), v.end(), [](const GlCall& c) { return c.args[2] == 1200 && c.args[3] == 700; });
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        for (const auto& r : t.os.shell.requests()) out.push_back(r.target);
        return out;
    }
    int budgetSpent(scenes::SceneId id) const { return t.world.scene.budgetSpent[static_cast<std::size_t>(id)]; }
    int& objectCursor() { return world.senses.cursors.objectCursor; }
    int& subjectCursor() { return world.senses.cursors.subjectCursor; }
};

}  // namespace quor::gl::testing
