// In-process fuzzing of a run: every input is staged as the three files of the tagging
// process and the further files a run reads (position files, sentence libraries and their
// counts, the introduction and the mural's picture), then the handshake, the input check
// and, for input it accepts, the whole analysis run on a fresh World with a recording
// console and no delays.
//
//   quor_fuzz [--runs N] [--seconds S] [--seed K] [--findings DIR] [--timeout S] SEED_DIR...
//   quor_fuzz --replay FILE...
//
// A SEED_DIR holds tagged.txt and counts.txt (UTF-8, as the golden cases and examples),
// with the files of its before/ folder, or lies above such folders. A sanitizer report, an escaping exception, a hang or an
// accepted input that is not acknowledged is a finding: its input is saved in the
// findings folder as a file that --replay runs again.
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "library_store/sentence_library.h"
#include "driver/main_routine.h"
#include "fuzz_files.h"
#include "fuzz_input.h"
#include "fuzz_mutator.h"
#include "intake/input_files.h"
#include "lexicon/sense_tables.h"
#include "lexicon/word_tables.h"
#include "platform/platform.h"
#include "platform/time/time_units.h"
#include "world/world.h"

namespace fs = std::filesystem;

namespace quor::fuzz {
namespace {

struct Options {
    long long runs = -1;
    double seconds = -1;
    std::uint64_t seed = 1;
    fs::path findings = "fuzz-findings";
    // A hang, not a slow input: acting an OpenGL scene through its 20 passes takes tens of
    // seconds under the sanitizers, and the morph body's 12,000 frames minutes when other
    // work shares the cores; half an hour stands far above either.
    unsigned timeoutSeconds = 1800;
    std::vector<fs::path> seeds;
    std::vector<fs::path> replay;
};

// The input being run, for the death callback and the alarm: a crash ends the process,
// so these are the one place where it can still be found.
struct CrashRecord {
    const std::string* input = nullptr;
    char path[4096] = {};
};
CrashRecord crashRecord;

void saveCrashInput() {
    if (!crashRecord.input) return;
    std::FILE* f = std::fopen(crashRecord.path, "wb");
    if (!f) return;
    std::fwrite(crashRecord.input->data(), 1, crashRecord.input->size(), f);
    std::fclose(f);
    std::fprintf(stderr, "quor_fuzz: finding: input saved as %s\n", crashRecord.path);
}

void onAlarm(int) {
    static const char message[] = "quor_fuzz: finding: an input ran past the time limit\n";
    (void)!write(2, message, sizeof message - 1);
    saveCrashInput();
    std::_Exit(3);
}

std::vector<std::string> senseKeysOf(const lexicon::SenseTables& senseTables) {
    std::vector<std::string> keys;
    for (const auto& rows : senseTables.rows)
        for (const auto& row : rows) keys.emplace_back(row.key);
    return keys;
}

struct RunResult {
    bool signalled = false;
    bool accepted = false;
    std::optional<std::string> problem;  // a finding that did not end the process
};

// The stand-in of the operating system: a recording console, no display, no delays.
// Making one clears a screen-sized surface, which would cost more than a run, so a few
// hundred runs share one; every run gets a fresh World over fresh lexicon tables, as the
// program builds them, and data and working directories that hold only the input's files,
// so that no run finds the files of the one before.
class SharedPlatform {
public:
    explicit SharedPlatform(fs::path root) : root_(std::move(root)) {}
    // A run that writes pictures gets a platform of its own, so that they are numbered from 1.
    platform::Platform& get(bool snapshots) {
        if (snapshots) {
            platform::Settings settings = platform::Settings::forTests(root_ / "d", root_ / "work");
            settings.traceDrawing = false;
            settings.snapshots = root_ / "snapshots";
            picturing_ = std::make_unique<platform::Platform>(std::move(settings));
            return *picturing_;
        }
        if (!os_ || ++uses_ % runsPerPlatform == 0) {
            os_.reset();
            platform::Settings settings = platform::Settings::forTests(root_ / "d", root_ / "work");
            settings.traceDrawing = false;
            os_ = std::make_unique<platform::Platform>(std::move(settings));
        }
        return *os_;
    }
    const fs::path& root() const { return root_; }

private:
    static constexpr long runsPerPlatform = 256;
    fs::path root_;
    std::unique_ptr<platform::Platform> os_;
    std::unique_ptr<platform::Platform> picturing_;
    long uses_ = 0;
};

// The handshake, the input check and the analysis over the files staged for the run.
RunResult runStaged(SharedPlatform& shared, bool snapshots) {
    platform::Platform& os = shared.get(snapshots);
    lexicon::WordTables wordTables;
    lexicon::SenseTables senseTables;
    World world(os, wordTables, senseTables);
    RunResult result;
    try {
        result.signalled = intake::waitForInputSignal(os.files, os.console, std::chrono::milliseconds(0), 1);
        if (!result.signalled) return result;
        result.accepted = !takeInput(world).has_value();
        if (!result.accepted) return result;
        if (os.files.readUpTo(intake::signalFileName, 10) != "0")
            result.problem = "accepted input was not acknowledged with 0";
        analyseInput(world);
    } catch (const library_store::LibraryError&) {
        // The program's own end for a library it cannot use (named on standard error, status 1).
    } catch (const std::exception& e) {
        result.problem = std::string("exception: ") + e.what();
    }
    return result;
}

RunResult runOne(const std::string& input, SharedPlatform& shared) {
    const StagedInput staged = stageInput(shared.root(), splitInput(input));
    RunResult result = runStaged(shared, staged.snapshots);
    for (const OutsideFile& file : staged.outside) {
        if (result.problem) break;
        if (readFile(file.path) != file.content)
            result.problem = "a file outside the run's directories was written through a link";
        else if (!file.link.empty() && !fs::is_symlink(file.link))
            result.problem = "a symbolic link was replaced";
    }
    return result;
}

std::string findingName(const std::string& input) {
    return "finding-" + std::to_string(std::hash<std::string>{}(input)) + ".txt";
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--runs" && (v = value())) o.runs = std::atoll(v);
        else if (a == "--seconds" && (v = value())) o.seconds = std::atof(v);
        else if (a == "--seed" && (v = value())) o.seed = std::strtoull(v, nullptr, 10);
        else if (a == "--findings" && (v = value())) o.findings = v;
        else if (a == "--timeout" && (v = value())) o.timeoutSeconds = static_cast<unsigned>(std::atoi(v));
        else if (a == "--replay") {
            while (i + 1 < argc) o.replay.emplace_back(argv[++i]);
        } else if (!a.starts_with("--")) o.seeds.emplace_back(a);
        else return std::nullopt;
    }
    return o;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int replay(const Options& o, const fs::path& root) {
    SharedPlatform shared(root);
    int failures = 0;
    for (const auto& file : o.replay) {
        const std::string input = readFile(file);
        crashRecord.input = &input;
        const RunResult r = runOne(input, shared);
        std::printf("%s: %s\n", file.c_str(),
                    r.problem ? r.problem->c_str() : !r.signalled ? "no signal" : r.accepted ? "analysed" : "refused");
        failures += r.problem ? 1 : 0;
    }
    return failures ? 1 : 0;
}

int fuzz(const Options& o, const fs::path& root, std::vector<std::string> corpus, std::vector<std::string> keys) {
    Mutator m(o.seed, std::move(keys));
    SharedPlatform shared(root);
    const std::size_t seedCount = corpus.size();
    constexpr std::size_t acceptedPoolLimit = 4096;  // accepted mutants kept to mutate further
    long long runs = 0, accepted = 0, findings = 0;
    const auto start = std::chrono::steady_clock::now();
    double nextReport = 10;
    std::string input;
    crashRecord.input = &input;
    for (;; ++runs) {
        if (o.runs >= 0 && runs >= o.runs) break;
        if ((runs & 63) == 0 && o.seconds >= 0 && secondsSince(start) >= o.seconds) break;
        if (corpus.empty() || m.oneIn(8)) input = m.structuredInput();
        else input = m.mutate(corpus[m.below(corpus.size())], corpus[m.below(corpus.size())]);
        std::snprintf(crashRecord.path, sizeof crashRecord.path, "%s", (o.findings / findingName(input)).c_str());
        alarm(o.timeoutSeconds);
        const RunResult r = runOne(input, shared);
        alarm(0);
        if (r.accepted) {
            ++accepted;
            if (corpus.size() < seedCount + acceptedPoolLimit) corpus.push_back(input);
            else corpus[seedCount + m.below(acceptedPoolLimit)] = input;
        }
        if (r.problem) {
            ++findings;
            std::fprintf(stderr, "quor_fuzz: finding: %s\n", r.problem->c_str());
            saveCrashInput();
        }
        if ((runs & 255) == 0 && secondsSince(start) >= nextReport) {
            nextReport += 10;
            std::printf("quor_fuzz: %lld executions, %.0f per second, %lld accepted, %lld findings\n", runs,
                        runs / secondsSince(start), accepted, findings);
            std::fflush(stdout);
        }
    }
    const double elapsed = secondsSince(start);
    std::printf("executions: %lld\nseconds: %.1f\nexecutions per second: %.0f\naccepted inputs: %lld\nfindings: %lld\n",
                runs, elapsed, elapsed > 0 ? runs / elapsed : 0.0, accepted, findings);
    return findings ? 1 : 0;
}

}  // namespace
}  // namespace quor::fuzz

int main(int argc, char** argv) {
    using namespace quor::fuzz;
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: quor_fuzz [--runs N] [--seconds S] [--seed K] [--findings DIR] [--timeout S] SEED_DIR...\n"
                             "       quor_fuzz --replay FILE...\n");
        return 2;
    }
    std::error_code ec;
    fs::create_directories(options->findings, ec);
    const char* shm = fs::is_directory("/dev/shm") ? "/dev/shm" : nullptr;
    std::string pattern = (fs::path(shm ? shm : fs::temp_directory_path().c_str()) / "quor-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("quor_fuzz: mkdtemp");
        return 2;
    }
    const fs::path root = pattern;
    fs::create_directories(root / "d");
    fs::create_directories(root / "work");
    __sanitizer_set_death_callback(saveCrashInput);
    std::signal(SIGALRM, onAlarm);

    int status = 0;
    if (!options->replay.empty()) {
        status = replay(*options, root);
    } else {
        std::vector<std::string> corpus;
        for (const auto& dir : options->seeds) loadSeeds(dir, corpus);
        status = fuzz(*options, root, std::move(corpus), senseKeysOf(quor::lexicon::SenseTables()));
    }
    fs::remove_all(root, ec);
    return status;
}
