/*
 * Weighs the subject's measure against the object's and records the outcome in the sentence
 * results. Each side stores its measure in the scene state separately, so both stores must come
 * before a judgement. The judgement then compares the stored values and takes its answer text and
 * mark offset from the test table.
 */
#include "scenes/plausibility.h"

#include <algorithm>

#include "scenes/scene_glyphs.h"

namespace quor::scenes {
namespace {

// Relies on plausibilityTests holding a row for each Measure; a new measure needs its row there
// first.
const PlausibilityTest& testOf(Measure measure) {
    return *std::find_if(std::begin(plausibilityTests), std::end(plausibilityTests),
                         [&](const PlausibilityTest& t) { return t.measure == measure; });
}

}  // namespace

bool subjectFails(Measure measure, std::array<int, 2> subject, std::array<int, 2> object) {
    if (measure == Measure::volume) return subject[0] > object[0];
    // A subject of {10, 8} fails against {50, 24}, since 10 < 50 and 8 < 24; one equal or greater
    // measure is enough to pass.
    return subject[0] < object[0] && subject[1] < object[1];
}

void storeSubject(World& world, const ComparedThing& thing) {
    if (thing.measure == Measure::volume) world.scene.objects.subjectVolume = thing.values[0];
    else world.scene.nature.subjectDensity = thing.values;
}

void storeObject(World& world, const ComparedThing& thing) {
    if (thing.measure == Measure::volume) world.scene.objects.objectVolume = thing.values[0];
    else world.scene.nature.objectDensity = thing.values;
}

bool storedSubjectFails(const World& world, Measure measure) {
    const SceneState& s = world.scene;
    if (measure == Measure::volume)
        return subjectFails(measure, {s.objects.subjectVolume, 0}, {s.objects.objectVolume, 0});
    return subjectFails(measure, s.nature.subjectDensity, s.nature.objectDensity);
}

bool judgePlausibility(World& world, SceneContext& ctx, Measure measure, int implausibleValue, bool leavesAnswer) {
    if (!storedSubjectFails(world, measure)) return false;
    const PlausibilityTest& test = testOf(measure);
    SceneResults& results = world.sentence.sceneResults;
    if (!leavesAnswer) {
        results.sceneVerdict = 0;
        results.sceneAnswerText = test.answer;
    }
    const ScreenPoint object = objectTargetOf(world);
    // For an object at (500, 600) the volume test puts the cross at (540, 500).
    drawing::drawCrossMark(placed(ctx, 0.8f, {object.x + test.crossDx, object.y - 100}));
    if (implausibleValue != 0) results.implausibleFlag = implausibleValue;
    return true;
}

}  // namespace quor::scenes
