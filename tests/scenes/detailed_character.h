// For the named character's statement scene: expected drawings of its detailed figure
// (poses edited from the start pose, read back as strokes), its pose flags, and one code
// played with what the scene spent and where its cursor stands.
#pragma once
#include <cstddef>
#include <vector>

#include "drawing/detailed_figure.h"
#include "scenes/character_scenes.h"
#include "scenes/scene_files.h"
#include "support/scene_fixture.h"

namespace quor::scenes::testing {

using DetailedPose = drawing::DetailedFigurePose;

// One expected drawing of the detailed figure, erased at once (twice) or left.
struct Detailed {
    DetailedPose pose;
    bool twice = true;
};

inline DetailedPose startPose(int selector) {
    DetailedPose p = drawing::detailedRestPose();
    p.reportSelector = selector;
    return p;
}
template <class Edit>
DetailedPose posed(int selector, Edit edit) {
    DetailedPose p = startPose(selector);
    edit(p);
    return p;
}

inline std::vector<Stroke> detailedStrokes(const std::vector<Detailed>& drawings) {
    quor::testing::TestWorld scratch;
    platform::Surface surface(1, 1);
    platform::DeviceContext dc(surface, nullptr, true);
    for (const Detailed& d : drawings)
        for (int i = 0; i < (d.twice ? 2 : 1); ++i)
            drawing::drawDetailedFigure(scratch.os.console, dc, platform::RasterOp::xorPen, d.pose);
    return quor::testing::strokesOf(dc.trace());
}

inline int spent(SceneFixture& f) {
    return f.scene.budgetSpent[static_cast<std::size_t>(sceneNamed("sceneCharacterSubject04"))];
}
inline int cursor(SceneFixture& f) { return f.world.senses.cursors.subjectCursor; }

inline void setFlags(SceneFixture& f, int active, int mode, std::vector<int> args, std::vector<int> members = {}) {
    auto& p = f.world.senses.pose;
    p.poseActive = active, p.poseMode = mode;
    args.resize(4);
    p.poseArg1 = args[0], p.poseArg2 = args[1], p.poseArg3 = args[2], p.poseArg4 = args[3];
    for (std::size_t i = 0; i < members.size(); ++i) p.fullPoseSet[i] = members[i];
}
inline const std::vector<int> wholeBody{33, 15, 16, 17, 18, 19, 20, 21, 22, 23, 82, 84, 85, 86, 87, 89};
inline void wholeBodySet(SceneFixture& f) { setFlags(f, 1, 20, {29, 30, 31, 32}, wholeBody); }
inline void waistSet(SceneFixture& f) {
    setFlags(f, 1, 14, {29, 30, 31, 32}, {33, 15, 16, 17, 18, 19, 20, 21, 22, 23});
}

// Plays one code; its strokes.
inline std::vector<Stroke> playCode(SceneFixture& f, int code) {
    if (!f.t.os.files.readUpTo(subjectPositionPath, 10)) f.subjectFile("");
    f.script(&lexicon::ActionScripts::subjectActions, {code});
    return f.play(sceneCharacterSubject04);
}

}  // namespace quor::scenes::testing
