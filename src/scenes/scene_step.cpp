/*
 * Carries out one step of a scene as its SceneDescription directs: the window, pen, positions and
 * presets are set up first, then a single branch draws the held picture, the fixed picture or the
 * code at the script's cursor. Cursors, spent budgets, spots, flags and the pen live in World, so
 * a step continues from what earlier steps left there. SceneContext carries the device context,
 * pen and description to the actions, which draw and count through the helpers in the second half.
 * The order of the set-up matters, as later stages may overwrite earlier ones.
 */
#include "scenes/scene_step.h"

#include <algorithm>

#include "drawing/glyphs.h"
#include "drawing/text_labels.h"
#include "scenes/poses.h"
#include "scenes/scene_files.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

constexpr std::string_view sceneWindowClass = "RenderWindow";
constexpr std::string_view sceneWindowTitle = "Drumel";
constexpr unsigned wsCaption = 0x00C00000u;
// Shared by the held figure and drawHoldTick, so that the two stay together.
constexpr ScreenPoint holdFigureAt{300, 700};

// A new captionless window on the scene surface, blank when it opens; its device context
// draws.
platform::DeviceContext& openSceneWindow(platform::WindowSystem& windows) {
    windows.registerClass({std::string(sceneWindowClass), platform::csHRedraw | platform::csVRedraw, 0, nullptr});
    platform::WindowRecord record{std::string(sceneWindowClass), std::string(sceneWindowTitle), 0, 0,
                                  platform::sceneWidth, platform::sceneHeight, platform::wsOverlappedWindow};
    const auto id = windows.createWindow(record);
    // Without a new window the step still runs and draws on the window system's current drawing
    // context.
    if (!id) return windows.drawingDc();
    // On the scene surface before it shows, so that a display shows it as the scene.
    platform::DeviceContext& dc = windows.attachSceneSurface(*id);
    record = windows.record(*id);
    // The caption style covers two bits, so the mask clears both and leaves the other style bits
    // alone.
    record.style &= ~wsCaption;
    record.exStyle &= ~(platform::wsExDlgModalFrame | platform::wsExWindowEdge);
    record.visible = true;
    windows.setRecord(*id, record);
    return dc;
}

// The caller stores the result back as the scene pen, so a scene with ScenePen::keep draws with
// the pen that an earlier scene chose.
platform::Pen penOf(ScenePen pen, const platform::Pen& kept) {
    switch (pen) {
    case ScenePen::red10: return platform::createPen(platform::psSolid, 10, drawing::red);
    case ScenePen::green3: return platform::createPen(platform::psSolid, 3, drawing::green);
    case ScenePen::keep: break;
    }
    return kept;
}

void readPosition(World& world, const SceneDescription& desc) {
    auto& os = world.os;
    SceneState& s = world.scene;
    const bool subject = desc.positionFile == PositionFile::subject;
    PositionFileState& file = subject ? s.subjectFile : s.objectFile;
    readPositionFile(os.files, os.console, subject ? subjectPositionPath : objectPositionPath, file);
    // Each object owns two neighbouring values: pair 1 uses values 2 and 3, and a pair of 5 is
    // held to 2 and uses 4 and 5. The subject file uses only the first two.
    const std::size_t pair = subject ? 0 : 2 * static_cast<std::size_t>(std::clamp(desc.objectPair, 0, 2));
    ScreenPoint p{file.values[pair], file.values[pair + 1]};
    // The point (0, 0) counts as no position, so a file holding "0,0," selects the fallback too.
    if (p == ScreenPoint{}) p = desc.fallback;
    setSpot(world, desc.position, p);
    writeSyncFile(os.files, os.console, s.syncFile, world.intake.book.sentenceIndex + desc.syncOffset);
}

// The scene's key as the second or third subject word plays from that actor's cursor and
// moves it along; as the first it follows no actor; elsewhere the flags stay.
void followActorBySubjectSlot(World& world, std::string_view key) {
    auto& senses = world.senses;
    auto& cursors = senses.cursors;
    // The second word is tested before the third and the first, so a key standing in several slots
    // follows actor 1.
    const auto isSubjectWord = [&](int k) { return world.sentence.slots.slot(1, k).token == key; };
    if (isSubjectWord(2)) {
        cursors.subjectCursor = cursors.actor1Cursor;
        // One flag is cleared as the other is set, so that performCode moves only one actor's
        // cursor along.
        senses.followActor2Flag = 0, senses.followActor1Flag = 1;
    } else if (isSubjectWord(3)) {
        cursors.subjectCursor = cursors.actor2Cursor;
        senses.followActor1Flag = 0, senses.followActor2Flag = 1;
    } else if (isSubjectWord(1)) {
        senses.followActor1Flag = senses.followActor2Flag = 0;
    }
}

// Returns a reference into the scene state, so that applyPreset can assign through it.
int& amountIn(World& world, Amount amount) {
    SceneState& s = world.scene;
    switch (amount) {
    case Amount::walkStride: return s.walk.walkStride;
    case Amount::walkStep: return s.walk.walkStep;
    case Amount::rowSpacing: break;
    }
    return s.objectRowSpacing;
}

// Presets run in the order listed, and a copy reads its source at its own turn. A point preset of
// (300, 700) followed by a copy from that spot therefore passes on (300, 700), not the older
// value.
void applyPreset(World& world, const Preset& preset) {
    switch (preset.kind) {
    case Preset::Kind::none: break;
    case Preset::Kind::point: setSpot(world, preset.spot, preset.at); break;
    case Preset::Kind::copy: setSpot(world, preset.spot, spot(world, preset.from)); break;
    case Preset::Kind::amount: amountIn(world, preset.amount) = preset.value; break;
    }
}

// Hold::none reads as 0, which lets the step go on.
int holdFlag(const World& world, Hold hold) {
    const HoldFlags& h = world.scene.holds;
    switch (hold) {
    case Hold::answerFigureHold: return h.answerFigureHold;
    case Hold::subjectStepHold: return h.subjectStepHold;
    case Hold::answerShowMode: return h.answerShowMode;
    case Hold::none: break;
    }
    return 0;
}

// The first row that serves the code wins, so the order of rows matters where two of them serve
// the same code.
const CodeRow* rowOf(CodeTable codes, int code) {
    const auto it = std::find_if(codes.begin(), codes.end(), [&](const CodeRow& r) { return r.serves(code); });
    return it == codes.end() ? nullptr : &*it;
}

// The code at the cursor, within the budget; a cursor outside its script, or a code the
// scene does not handle, ends the step with nothing changed.
void performCode(World& world, SceneContext& ctx) {
    const SceneDescription& desc = ctx.desc;
    if (!desc.script || !desc.cursor) return;
    // A reference through a member pointer: advancing it below moves the cursor kept in World,
    // which the next step reads.
    int& cursor = world.senses.cursors.*desc.cursor;
    const auto& script = world.senses.scripts.*desc.script;
    if (cursor < 0 || cursor >= static_cast<int>(script.size())) return;
    const CodeRow* row = rowOf(desc.codes, script[cursor]);
    if (!row) return;
    // Counted per scene and kept between steps; nothing in this function sets it back.
    int& spent = world.scene.budgetSpent[static_cast<std::size_t>(desc.scene)];
    const bool free = row->book & spendsNothing;
    // A spent budget skips only this block. With a budget of 2, the third paid step performs no
    // action, yet the "always" bookkeeping below still runs and the cursor still moves.
    if (free || spent < desc.budget) {
        const auto wait = [&](int times) {
            for (int i = 0; i < times; ++i) busyWait(world, desc.rowWait);
        };
        if (row->book & countBefore) countStep(world);
        // Started ahead of the waits, so the elapsed time includes them as well as the action.
        if (row->book & clockBefore) startClock(world);
        wait(row->waitsBefore);
        if (row->action) row->action(world, ctx);
        wait(row->waitsAfter);
        if (row->book & countAfter) countStep(world);
        if (!free) ++spent;
    }
    if (row->book & countAlways) countStep(world);
    if (row->book & labelsAlways) drawStepLabels(world, ctx);
    if (row->book & clockEndAlways) stopClock(world);
    if (row->book & countLabelAlways) drawCountStepLabel(world, ctx);
    // Leaves before the actor cursors too, so the same code is met again on the next step.
    if (row->book & keepsCursor) return;
    ++cursor;
    // followActorBySubjectSlot reloads the subject cursor from the actor's cursor on each step. If
    // the actor's cursor did not advance here as well, a scene using both would perform the same
    // code again and again.
    if (desc.followsActors) {
        auto& cursors = world.senses.cursors;
        if (world.senses.followActor1Flag == 1) ++cursors.actor1Cursor;
        if (world.senses.followActor2Flag == 1) ++cursors.actor2Cursor;
    }
}

}  // namespace

namespace {

// The one place that maps a Spot to its storage, used for reading and writing alike. Most spots
// are in the scene state, but objectTarget belongs to the senses and leftHandPos to the follow-up.
// Spot::origin has no storage and gives null.
ScreenPoint* spotIn(World& world, Spot which) {
    SceneState& s = world.scene;
    switch (which) {
    case Spot::subjectPos: return &s.subjectPos;
    case Spot::actor2Pos: return &s.actor2Pos;
    case Spot::actor3Pos: return &s.actor3Pos;
    case Spot::objectTarget: return &world.senses.objectTarget;
    case Spot::actor2ObjectPos: return &s.actor2ObjectPos;
    case Spot::actor3ObjectPos: return &s.actor3ObjectPos;
    case Spot::subjectWalkEnd: return &s.subjectWalkEnd;
    case Spot::actor2WalkEnd: return &s.actor2WalkEnd;
    case Spot::actor3WalkEnd: return &s.actor3WalkEnd;
    case Spot::leftHandPos: return &world.followUp.leftHandPos;
    case Spot::rightHandPos: return &s.rightHandPos;
    case Spot::heldObjectPos: return &s.heldObjectPos;
    case Spot::objectStandPos: return &s.objects.objectStandPos;
    case Spot::objectDrawPos: return &s.nature.objectDrawPos;
    case Spot::objectRowOrigin: return &s.objectRowOrigin;
    case Spot::origin: break;
    }
    return nullptr;
}

}  // namespace

// Spot::origin reads as (0, 0), so a copy preset from it resets its target.
ScreenPoint spot(World& world, Spot which) {
    const ScreenPoint* p = spotIn(world, which);
    return p ? *p : ScreenPoint{};
}

// Writing to Spot::origin is silently dropped.
void setSpot(World& world, Spot which, ScreenPoint value) {
    if (ScreenPoint* p = spotIn(world, which)) *p = value;
}

void runSceneStep(World& world, const SceneDescription& desc) {
    SceneState& s = world.scene;
    platform::DeviceContext& dc = openSceneWindow(world.os.windows);
    // Stored before the context is built, because the context takes its pen from here.
    s.scenePen = penOf(desc.pen, s.scenePen);
    SceneContext ctx{dc, s.scenePen, desc};
    if (desc.prepare) desc.prepare(world, ctx);
    if (desc.positionFile != PositionFile::none) readPosition(world, desc);
    // Applied after the position file, so a preset may replace the position just read; the
    // settings hook comes later still and has the last word over both.
    for (const Preset& p : desc.presets) applyPreset(world, p);
    if (desc.followsSubjectSlot) followActorBySubjectSlot(world, desc.key);
    if (desc.settings) desc.settings(world, ctx);
    if (desc.opening) desc.opening(world);

    // Any value other than 0 stops the script and leaves its cursor and budget alone, but only 1
    // draws the held figure or mark. A hold of 2 shows an empty window.
    if (const int hold = holdFlag(world, desc.hold); hold != 0) {
        if (hold == 1 && desc.holdFigure) drawFigure(ctx, heldFigurePose, holdFigureAt);
        if (hold == 1 && desc.holdMark) desc.holdMark(world, ctx);
    } else if (desc.fixed) {
        desc.fixed(world, ctx);
    } else {
        performCode(world, ctx);
    }
    // Reached on each branch, so a held or spent step is shown and paced like any other.
    world.os.sceneStepShown();
    world.os.paceScene(scenePausePasses);
}

void countStep(World& world) {
    if (world.senses.actionCountOn) ++world.scene.book.actionCount;
}

void startClock(World& world) {
    if (world.senses.elapsedTimeOn) world.scene.book.elapsedStart = static_cast<int>(world.os.clock.millisSinceStart());
}

void stopClock(World& world) {
    if (world.senses.elapsedTimeOn) world.scene.book.elapsedEnd = static_cast<int>(world.os.clock.millisSinceStart());
}

void drawCountStepLabel(World& world, SceneContext& ctx) {
    if (!world.senses.actionCountOn) return;
    StepBookkeeping& book = world.scene.book;
    // Raised before drawing, so the label includes this step: a count of 4 becomes 5 and 5 is
    // drawn. A row that also sets countBefore or countAfter counts more than once.
    ++book.actionCount;
    drawing::drawCountLabel({world.labels, world.os.clock, world.os.delay}, ctx.dc, book.actionCount, 50, 500);
}

void drawStepLabels(World& world, SceneContext& ctx) {
    drawCountStepLabel(world, ctx);
    if (world.senses.elapsedTimeOn) {
        // The end time is taken before the label is drawn, so drawing it does not lengthen the
        // recorded time.
        stopClock(world);
        drawing::drawElapsedLabel({world.labels, world.os.clock, world.os.delay}, ctx.dc, world.scene.book.elapsedStart,
                                  50, 550);
    }
}

// Under XOR, drawing the same pose again at the same point erases it, so an action must repeat
// both exactly to remove a figure.
void drawFigure(SceneContext& ctx, const drawing::StickFigurePose& pose, ScreenPoint at) {
    drawing::drawStickFigure({ctx.dc, platform::RasterOp::xorPen, 0.5f, at.x, at.y}, pose);
}

// Unlike the stick and sprite figures, this one is drawn with the scene's pen.
void drawPlain(SceneContext& ctx, const drawing::StickFigurePose& pose, ScreenPoint at) {
    drawing::drawPlainFigure({ctx.dc, platform::RasterOp::xorPen, 0.5f, at.x, at.y}, ctx.pen, pose);
}

void drawSprite(SceneContext& ctx, const drawing::StickFigurePose& pose, ScreenPoint at) {
    drawing::drawSpriteFigure({ctx.dc, platform::RasterOp::xorPen, 0.5f, at.x, at.y}, pose);
}

void drawHoldTick(World&, SceneContext& ctx) {
    drawing::drawTick({ctx.dc, platform::RasterOp::xorPen, 0.5f, holdFigureAt.x, holdFigureAt.y});
}

void paceFrame(World& world) { world.os.paceScene(walkFramePasses); }

void busyWait(World& world, long long passes) {
    // Zero or negative passes mean no delay, so a description with a rowWait of 0 runs its rows
    // without waiting.
    if (passes > 0) world.os.delay(passes);
}

bool turnOpen(const World& world) { return world.scene.flags.figureShown == 0; }
void showFigure(World& world) { world.scene.flags.figureShown = 1; }
void hideFigure(World& world) { world.scene.flags.figureShown = 0; }
// Tests and clears in one call, so a shown figure is taken by one scene only; a value other than 1
// is left as it is.
bool takeFigureShown(World& world) {
    int& shown = world.scene.flags.figureShown;
    if (shown != 1) return false;
    shown = 0;
    return true;
}
// The unused context gives these the signature that a code row's action is called with.
void showFigure(World& world, SceneContext&) { showFigure(world); }
void hideFigure(World& world, SceneContext&) { hideFigure(world); }

void setRow(World& world, ScreenPoint origin, int spacing) {
    world.scene.objectRowOrigin = origin;
    world.scene.objectRowSpacing = spacing;
}
ScreenPoint rowPoint(const World& world, int i) {
    const SceneState& o = world.scene;
    // With origin (100, 520) and spacing 60, object 2 lies at (220, 520); a negative spacing runs
    // the row to the left.
    return {o.objectRowOrigin.x + i * o.objectRowSpacing, o.objectRowOrigin.y};
}

void appleAt(platform::DeviceContext& dc, ScreenPoint at) {
    drawing::drawApple({dc, platform::RasterOp::xorPen, 6, at.x, at.y}, 0, drawing::quarterTurn);
}

void drawHowManyMark(World& world, SceneContext& ctx) {
    // Only the value 1 draws the mark; the flag is read here and not cleared.
    if (world.senses.howManyNumeralFlag != 1) return;
    appleAt(ctx, {60, 520});
    drawing::drawQueryLabel({world.labels, world.os.clock, world.os.delay}, ctx.dc, "", 80, 500);
}

}  // namespace quor::scenes
