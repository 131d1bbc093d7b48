// Size and density plausibility: the things the scenes compare with the measures they
// store, the tests with the answer each leaves, and the one routine that judges.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "scenes/scene_description.h"

namespace quor::scenes {

enum class Measure : std::uint8_t { volume, density };

// What a scene stores for its thing: a volume (first value only) or two density measures.
struct ComparedThing {
    std::string_view word;
    Measure measure;
    std::array<int, 2> values;
};
inline constexpr ComparedThing elephantThing{"大象", Measure::volume, {50, 0}};
inline constexpr ComparedThing antNestThing{"蚁窝", Measure::volume, {9, 0}};
inline constexpr ComparedThing fruitThing{"苹果", Measure::density, {10, 8}};
inline constexpr ComparedThing stoneThing{"石块", Measure::density, {50, 24}};

// A test, the answer it leaves when the subject fails, and how far right of the object
// its cross mark stands (100 above it).
struct PlausibilityTest {
    Measure measure;
    std::string_view answer;
    int crossDx;
};
inline constexpr PlausibilityTest plausibilityTests[] = {
    {Measure::volume, "主语体积大于宾语体积", 40},
    {Measure::density, "主语密度小于宾语密度", 80},
};

// The subject fails when it is larger, or less dense in both measures (strictly).
bool subjectFails(Measure measure, std::array<int, 2> subject, std::array<int, 2> object);
// The stored measures of either side.
void storeSubject(World& world, const ComparedThing& thing);
void storeObject(World& world, const ComparedThing& thing);
bool storedSubjectFails(const World& world, Measure measure);

// The judgement over the stored measures: on a failure the verdict 0 and the test's answer
// (unless the scene leaves the answer alone), the cross mark beside objectTarget and, when
// not 0, implausibleFlag := implausibleValue. True when the subject failed.
bool judgePlausibility(World& world, SceneContext& ctx, Measure measure, int implausibleValue,
                       bool leavesAnswer = false);

}  // namespace quor::scenes
