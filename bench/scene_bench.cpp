// Plays STEPS scene steps of the actor scenes headless with delays off, and prints the
// median and 99th-percentile time of one step (on the wall clock, and on the thread's CPU
// clock, which a loaded machine does not stretch) and the peak resident memory.
// Usage: scene_bench STEPS DATA_DIR
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/time_units.h"
#include "scenes/actor_scenes.h"
#include "scenes/scene_files.h"
#include "lexicon/sense_tables.h"
#include "lexicon/word_tables.h"
#include "world/world.h"

namespace {

using namespace quor;

double cpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

struct Percentiles {
    double median, p99;
};
Percentiles percentiles(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[v.size() * 99 / 100]};
}

struct Actor {
    void (*scene)(World&);
    lexicon::ActionCodes lexicon::ActionScripts::*script;
    int lexicon::ScriptCursors::*cursor;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: scene_bench STEPS DATA_DIR\n");
        return 2;
    }
    const long steps = std::strtol(argv[1], nullptr, 10);
    auto settings = platform::Settings::forTests(argv[2], argv[2]);
    settings.traceDrawing = false;
    settings.consoleMode = platform::ConsoleMode::gbk;
    platform::Platform os(settings, nullptr, stderr);
    lexicon::WordTables wordTables;
    lexicon::SenseTables senseTables;
    World world(os, wordTables, senseTables);
    os.files.write(scenes::subjectPositionPath, "1000,700,", platform::OpenMode::createTruncate);

    // The take script of 拿 (walk, bow, reach, straighten) for three actors.
    const Actor actors[] = {
        {scenes::sceneHeActor1, &lexicon::ActionScripts::actor1Actions, &lexicon::ScriptCursors::actor1Cursor},
        {scenes::sceneIActor2, &lexicon::ActionScripts::actor2Actions, &lexicon::ScriptCursors::actor2Cursor},
        {scenes::sceneHeActor3, &lexicon::ActionScripts::actor3Actions, &lexicon::ScriptCursors::actor3Cursor},
    };
    for (const Actor& a : actors)
        for (int code = 0; code <= 8; ++code) (world.senses.scripts.*a.script)[code] = code;
    world.senses.objectTarget = {160, 700};
    world.scene.actor2ObjectPos = {268, 700};
    world.scene.actor3ObjectPos = {268, 700};

    std::vector<double> micros, cpu;
    micros.reserve(static_cast<std::size_t>(steps));
    cpu.reserve(static_cast<std::size_t>(steps));
    for (long i = 0; i < steps; ++i) {
        const Actor& a = actors[(i / 9) % 3];
        int& cursor = world.senses.cursors.*a.cursor;
        if (cursor >= 9) cursor = 0;
        world.scene.budgetSpent = {};  // every step performs its code
        world.scene.flags.figureShown = static_cast<int>(i % 2);
        const double cpuStart = cpuMicros();
        const auto start = std::chrono::steady_clock::now();
        a.scene(world);
        const auto end = std::chrono::steady_clock::now();
        cpu.push_back(cpuMicros() - cpuStart);
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    const Percentiles wall = percentiles(micros), thread = percentiles(cpu);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("steps %5ld  wall median %.0f us (p99 %.0f)  cpu median %.0f us (p99 %.0f)  peak %ld KiB\n", steps,
                wall.median, wall.p99, thread.median, thread.p99, usage.ru_maxrss);
    return 0;
}
