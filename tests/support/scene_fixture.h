// A fresh world for scene tests: position files to place, scripts to load, a handler to
// play, and what the step drew, read back as strokes and compared with the strokes the
// drawers make for the figures, marks and apples a case expects.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/figures.h"
#include "drawing/glyphs.h"
#include "scenes/scene_files.h"
#include "scenes/scene_names.h"
#include "support/draw_trace.h"
#include "support/test_world.h"

namespace quor::scenes::testing {

using quor::testing::Stroke;
using drawing::StickFigurePose;

// One drawing a step is expected to make.
struct Drawing {
    enum class Kind { stick, plain, mark, barDot, apple, sprite, tick, questionMark, leftArrow, bar, triangle } kind;
    ScreenPoint at;
    StickFigurePose pose{};
    float scale = 0.5f;
    float stem = 0;
    float angle = 0;  // the question mark's first angle
};
inline Drawing stick(const StickFigurePose& p, ScreenPoint at) { return {Drawing::Kind::stick, at, p}; }
inline Drawing plain(const StickFigurePose& p, ScreenPoint at) { return {Drawing::Kind::plain, at, p}; }
inline Drawing mark(ScreenPoint at) { return {Drawing::Kind::mark, at, {}, 0.2f}; }
inline Drawing barDot(ScreenPoint at, float scale = 2) { return {Drawing::Kind::barDot, at, {}, scale}; }
inline Drawing mark(ScreenPoint at, float scale) { return {Drawing::Kind::mark, at, {}, scale}; }
inline Drawing sprite(const StickFigurePose& p, ScreenPoint at) { return {Drawing::Kind::sprite, at, p}; }
inline Drawing tick(ScreenPoint at, float scale = 0.5f) { return {Drawing::Kind::tick, at, {}, scale}; }
inline Drawing questionMark(ScreenPoint at, float scale, float a1, float a2) {
    return {Drawing::Kind::questionMark, at, {}, scale, a2, a1};
}
inline Drawing leftArrow(ScreenPoint at, float scale) { return {Drawing::Kind::leftArrow, at, {}, scale}; }
inline Drawing apple(ScreenPoint at, float scale, float stem) { return {Drawing::Kind::apple, at, {}, scale, stem}; }
inline Drawing bar(ScreenPoint at, float scale) { return {Drawing::Kind::bar, at, {}, scale}; }
inline Drawing triangle(ScreenPoint at, float scale) { return {Drawing::Kind::triangle, at, {}, scale}; }

inline const platform::Pen scenePenForTests = platform::createPen(platform::psSolid, 10, drawing::red);

// The strokes the drawers make for these drawings, in order.
inline std::vector<Stroke> strokesOf(const std::vector<Drawing>& drawings) {
    platform::Surface surface(1, 1);
    platform::DeviceContext dc(surface, nullptr, true);
    const auto x = platform::RasterOp::xorPen;
    const auto& pen = scenePenForTests;
    for (const Drawing& d : drawings) switch (d.kind) {
        case Drawing::Kind::stick: drawing::drawStickFigure({dc, x, d.scale, d.at.x, d.at.y}, d.pose); break;
        case Drawing::Kind::plain: drawing::drawPlainFigure({dc, x, d.scale, d.at.x, d.at.y}, pen, d.pose); break;
        case Drawing::Kind::mark: drawing::drawShortBarDot({dc, x, d.scale, d.at.x, d.at.y}); break;
        case Drawing::Kind::barDot: drawing::drawBarDot({dc, x, d.scale, d.at.x, d.at.y}); break;
        case Drawing::Kind::apple: drawing::drawApple({dc, x, d.scale, d.at.x, d.at.y}, 0, d.stem); break;
        case Drawing::Kind::sprite: drawing::drawSpriteFigure({dc, x, d.scale, d.at.x, d.at.y}, d.pose); break;
        case Drawing::Kind::tick: drawing::drawTick({dc, x, d.scale, d.at.x, d.at.y}); break;
        case Drawing::Kind::questionMark:
            drawing::drawQuestionMark({dc, x, d.scale, d.at.x, d.at.y}, d.angle, d.stem);
            break;
        case Drawing::Kind::leftArrow: drawing::drawLeftArrow({dc, x, d.scale, d.at.x, d.at.y}); break;
        case Drawing::Kind::bar: drawing::drawBar({dc, x, d.scale, d.at.x, d.at.y}); break;
        case Drawing::Kind::triangle: drawing::drawTriangle({dc, x, d.scale, d.at.x, d.at.y}); break;
        }
    return quor::testing::strokesOf(dc.trace());
}

// The hip of every stick figure drawn: the start of its trunk stroke (the magenta one).
inline std::vector<platform::Point> hipsOf(const std::vector<Stroke>& strokes) {
    std::vector<platform::Point> hips;
    for (const auto& s : strokes)
        if (s.pen.colour == drawing::magenta) hips.push_back(s.from);
    return hips;
}

struct SceneFixture {
    quor::testing::TestWorld t;
    World& world = t.world;
    SceneState& scene = t.world.scene;

    void subjectFile(std::string_view text) { t.os.files.write(subjectPositionPath, text, platform::OpenMode::createTruncate); }
    void objectFile(std::string_view text) { t.os.files.write(objectPositionPath, text, platform::OpenMode::createTruncate); }
    void removeSubjectFile() { t.os.files.remove(subjectPositionPath); }

    // Loads codes from index 0; the rest of the script stays as it was.
    void script(lexicon::ActionCodes lexicon::ActionScripts::*which, std::initializer_list<int> codes) {
        auto& s = world.senses.scripts.*which;
        int i = 0;
        for (const int c : codes) s[static_cast<std::size_t>(i++)] = c;
    }

    // One step; the strokes it drew.
    std::vector<Stroke> play(void (*handler)(World&)) {
        handler(world);
        return quor::testing::strokesOf(t.os.windows.drawingDc().trace());
    }
    std::vector<quor::testing::DrawnText> textsOfLastStep() { return quor::testing::textsOf(t.os.windows.drawingDc().trace()); }

    std::optional<std::string> sync() const { return t.os.files.readUpTo(speechSyncPath, 100); }
    const std::string& log() const { return t.log(); }
};

}  // namespace quor::scenes::testing
