// A scene as a constant description: the files and position it reads, the sync value it
// writes, its pen, settings, hold flag, script, budget and the table of its action codes.
// One engine (scene_step.h) performs every scene from its description; an action is a
// short function over the World and the step's context.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "world/sense_state.h"
#include "platform/surface/device_context.h"
#include "scenes/scene_names.h"
#include "world/scene_state.h"

namespace quor {
struct World;
}
namespace quor::drawing {
struct StickFigurePose;
}

namespace quor::scenes {

// The points the scenes read and write, wherever they are kept.
enum class Spot : std::uint8_t {
    origin,  // always (0, 0)
    subjectPos, actor2Pos, actor3Pos,
    objectTarget, actor2ObjectPos, actor3ObjectPos,
    subjectWalkEnd, actor2WalkEnd, actor3WalkEnd,
    leftHandPos, rightHandPos, heldObjectPos,
    objectStandPos, objectDrawPos,
    objectRowOrigin,
};
ScreenPoint spot(World& world, Spot which);
// Writing the origin changes nothing.
void setSpot(World& world, Spot which, ScreenPoint value);

// How a walk goes when its deciding pair is (0, 0): it keeps aiming at the pair, or it
// turns to the fallback target (600, 700) with offsets of form A, B or C.
enum class Fallback : std::uint8_t { none, formA, formB, formC };
// What a walk moves: a stick figure, the mark, a plain figure, the fruit carried in the
// left hand (which follows it), or a sprite.
enum class Mover : std::uint8_t { figure, mark, plainFigure, heldFruit, sprite };
enum class RestPose : std::uint8_t { none, fallbackOnly, always };

// One use of the walk: from start towards (+1) or away from (-1) the target.
struct WalkUse {
    Spot start;
    Spot target;
    int sense = 1;
    Fallback fallback = Fallback::none;
    int fallbackSense = 1;
    Mover mover = Mover::figure;
    RestPose rest = RestPose::none;
    Spot decider = Spot::origin;  // the pair tested for (0, 0); origin: the target itself
    // The aim point lies `reach` steps beyond the target and `rise` steps above it.
    int reach = 4, rise = 1;
};

struct TakeHands;

// The points and walks of one actor: its own position O, walk target T, walk end W,
// second target U, and its stride (0: the shared walkStride). Most actors place W anew
// when they erase the pose the previous code left there; some take W as it stands. The
// poses at W are stick figures, or sprites; their hands those of `hands` (nullptr: the
// usual ones).
struct Cast {
    Spot own, target, walkEnd, second;
    int ownStride = 0;
    bool replacesWalkEnd = true;
    WalkUse walk, walkOn, walkAway, markFlight;
    bool spritePoses = false;
    const TakeHands* hands = nullptr;
};

enum class PositionFile : std::uint8_t { none, subject, object };
enum class Hold : std::uint8_t { none, answerFigureHold, subjectStepHold, answerShowMode };
enum class ScenePen : std::uint8_t { keep, red10, green3 };

// The numbers a preset can set: the walk's stride and step, the row's spacing.
enum class Amount : std::uint8_t { walkStride, walkStep, rowSpacing };

// A setting a scene makes on every step, right after its files (whatever they said): a
// spot takes a fixed point or another spot's point, or a number takes a value.
struct Preset {
    enum class Kind : std::uint8_t { none, point, copy, amount };
    Kind kind = Kind::none;
    Spot spot = Spot::origin;  // the spot set (point, copy)
    ScreenPoint at{};          // point: its new point
    Spot from = Spot::origin;  // copy: the spot whose point it takes
    Amount amount{};           // amount: the number set
    int value = 0;             // and its new value

    constexpr Preset() = default;
    constexpr Preset(Spot spot, ScreenPoint at) : kind(Kind::point), spot(spot), at(at) {}
    constexpr Preset(Spot spot, Spot from) : kind(Kind::copy), spot(spot), from(from) {}
    constexpr Preset(Amount amount, int value) : kind(Kind::amount), amount(amount), value(value) {}
};

// Bookkeeping of a code, as flags on its row. "Before" and "after" run with the action
// while the budget lasts; "always" runs on every step that meets the code.
enum Book : std::uint16_t {
    countBefore = 1 << 0,
    clockBefore = 1 << 1,
    countAfter = 1 << 2,
    countAlways = 1 << 3,
    labelsAlways = 1 << 4,
    keepsCursor = 1 << 5,       // the cursor stays on this code
    clockEndAlways = 1 << 6,    // elapsedEnd := the clock, while the elapsed time is on
    countLabelAlways = 1 << 7,  // counts and draws the count label, without the elapsed one
    spendsNothing = 1 << 8,     // played whatever the budget, which it leaves as it is
};

struct SceneContext;
using Action = void (*)(World&, SceneContext&);
// How a scene's own actions draw its figure.
using FigureDrawer = void (*)(World&, SceneContext&, const drawing::StickFigurePose&, ScreenPoint);

struct CodeRow {
    int code;
    Action action = nullptr;  // nullptr: nothing but the bookkeeping
    std::uint16_t book = 0;
    int lastCode = 0;  // above `code`: the row serves every code from `code` to it
    // Busy waits of the scene's `rowWait` passes each, before and after the action.
    std::uint8_t waitsBefore = 0, waitsAfter = 0;
    constexpr bool serves(int c) const { return c == code || (c > code && c <= lastCode); }
};
// One row for the codes first to last.
constexpr CodeRow codeRange(int first, int last, Action action = nullptr, std::uint16_t book = 0) {
    return {first, action, book, last};
}
using CodeTable = std::span<const CodeRow>;

// The waits of one code of a table.
struct RowWaits {
    int code;
    std::uint8_t before = 0, after = 0;
};
// The rows with the waits of their codes; a code without an entry keeps its own.
template <std::size_t N>
constexpr std::array<CodeRow, N> withWaits(std::array<CodeRow, N> rows, std::span<const RowWaits> waits) {
    for (CodeRow& r : rows)
        for (const RowWaits& w : waits)
            if (r.code == w.code) r.waitsBefore = w.before, r.waitsAfter = w.after;
    return rows;
}

// Two row sets as one table, the first before the second.
template <std::size_t A, std::size_t B>
constexpr std::array<CodeRow, A + B> joinRows(const std::array<CodeRow, A>& a, const std::array<CodeRow, B>& b) {
    std::array<CodeRow, A + B> rows{};
    std::size_t i = 0;
    for (const CodeRow& r : a) rows[i++] = r;
    for (const CodeRow& r : b) rows[i++] = r;
    return rows;
}

struct SceneDescription {
    SceneId scene;
    PositionFile positionFile = PositionFile::subject;
    Spot position = Spot::subjectPos;  // the position in use
    int objectPair = 0;                // object file: values 2p and 2p + 1
    ScreenPoint fallback{1000, 700};
    int syncOffset = 0;
    ScenePen pen = ScenePen::red10;
    Preset presets[4] = {};
    // After the presets: the scene's key as subject word 2 or 3 plays that actor's cursor.
    bool followsSubjectSlot = false;
    Hold hold = Hold::none;
    bool holdFigure = false;  // draws the held figure while its hold flag is 1
    lexicon::ActionCodes lexicon::ActionScripts::*script = nullptr;
    int lexicon::ScriptCursors::*cursor = nullptr;
    int budget = 20;
    CodeTable codes = {};
    const Cast* cast = nullptr;
    std::string_view key = {};  // its sense key, where the scene compares it with the word slots
    Action holdMark = nullptr;  // drawn while its hold flag is 1
    Action fixed = nullptr;     // a scene without a script: performed in place of the fetch
    bool followsActors = false; // the followed actor cursors advance with the scene's cursor
    FigureDrawer figure = nullptr;
    Action prepare = nullptr;   // its own settings before the files
    Action settings = nullptr;  // its own settings after the files and presets
    // Runs after the settings, before the hold test (the OpenGL scenes' context and pick).
    void (*opening)(World&) = nullptr;
    // How the scene paces itself with busy waits: the passes of each wait its rows ask for;
    // in its fixed walk-in, a pause between the two drawings of every frame, one more
    // before the first drawing of every return frame, and one after each drawing and each
    // erasure of an outbound frame.
    long long rowWait = 0;
    long long framePause = 0, returnFramePause = 0, outboundPause = 0;
};

// What an action works with: the step's device context and pen, and its scene.
struct SceneContext {
    platform::DeviceContext& dc;
    const platform::Pen& pen;
    const SceneDescription& desc;
    const Cast& cast() const { return *desc.cast; }
};

}  // namespace quor::scenes
