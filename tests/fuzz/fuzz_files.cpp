/*
 * Seed inputs are built from case folders, and an input is laid out as real files under a run's
 * root. Seeding turns UTF-8 case files into GBK and packs them with joinInput; staging goes the
 * other way, from the program's GBK names to UTF-8 paths. Both directions test further files
 * against furtherFileNames, so other names are dropped. Staging must empty the directories before
 * it writes, and it takes the parts in order, because a later part of a name replaces an earlier
 * one.
 */
#include "fuzz_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "intake/input_files.h"
#include "platform/text/encoding.h"
#include "scenes/scene_files.h"

namespace fs = std::filesystem;

namespace quor::fuzz {
namespace {

// Takes off one newline at most: "3,\n\n" becomes "3,\n", and an empty string is returned as it
// is.
std::string dropFinalNewline(std::string s) {
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

constexpr std::string_view dataDrive = "d:\\";

// Compares whole names byte for byte, so the caller must first take off a mark such as "/" or "=".
bool isFurtherFile(std::string_view name) {
    const auto& names = furtherFileNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The files of a case's before/ folder that a run reads (as GBK text, as the golden runs
// stage them); a folder in place of one of them stands as a directory part.
std::vector<FurtherFile> beforeFiles(const fs::path& before) {
    std::vector<FurtherFile> files;
    const std::pair<const char*, std::string_view> places[] = {{"d", dataDrive}, {"work", ""}};
    for (const auto& [folder, prefix] : places) {
        // With the error code, a case that has no d or work folder gives an empty loop instead of
        // an exception.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(before / folder, ec)) {
            const auto gbk = platform::utf8ToGbk(entry.path().filename().string());
            if (!gbk) continue;
            FurtherFile file{std::string(prefix) + *gbk, {}};
            if (!isFurtherFile(file.name)) continue;
            // The slash goes on after the name check, since the list holds bare names: a folder
            // d/0.JPG becomes "d:\0.JPG/". A file whose bytes have no GBK form is left out.
            if (entry.is_directory()) file.name += '/';
            else if (const auto content = platform::utf8ToGbk(readFile(entry.path()))) file.content = *content;
            else continue;
            files.push_back(std::move(file));
        }
    }
    return files;
}

// Binary mode keeps line ends and zero bytes as they are in the input. The parent folder must
// already exist, as the stream does not create it.
void write(const fs::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(content.data(), static_cast<std::streamsize>(content.size()));
}

// Where a file the program opens as `name` lies under the run's root.
fs::path placeOf(const fs::path& root, std::string_view name) {
    // "snapshots:scene-00001.png" goes to snapshots/scene-00001.png and "d:\0.JPG" to d/0.JPG. The
    // conversions are dereferenced untested, so a name given here must be valid GBK.
    if (name.starts_with(snapshotFolder)) return root / "snapshots" / name.substr(snapshotFolder.size());
    if (name.starts_with(dataDrive)) return root / "d" / *platform::gbkToUtf8Strict(name.substr(dataDrive.size()));
    return root / "work" / *platform::gbkToUtf8Strict(name);
}

}  // namespace

// A file that cannot be opened reads as an empty string, so a case without counts.txt still gives
// an input with an empty counts part.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void loadSeeds(const fs::path& dir, std::vector<std::string>& corpus) {
    const auto addCase = [&](const fs::path& caseDir) {
        const auto tagged = platform::utf8ToGbk(dropFinalNewline(readFile(caseDir / "tagged.txt")));
        if (!tagged) return;
        const std::string counts = dropFinalNewline(readFile(caseDir / "counts.txt"));
        std::vector<FurtherFile> files = beforeFiles(caseDir / "before");
        corpus.push_back(joinInput("2", *tagged, counts, files));
        const auto named = [&](std::string_view name) {
            return std::any_of(files.begin(), files.end(), [&](const FurtherFile& f) { return f.name.starts_with(name); });
        };
        // The prefix test also finds a folder that stands in for a position file, whose name ends
        // in "/". One of the two is enough to leave out the second entry.
        if (named(scenes::subjectPositionPath) || named(scenes::objectPositionPath)) return;
        files.push_back({std::string(scenes::subjectPositionPath), "1000,700,"});
        files.push_back({std::string(scenes::objectPositionPath), "300,600,"});
        corpus.push_back(joinInput("2", *tagged, counts, files));
    };
    if (fs::exists(dir / "tagged.txt")) addCase(dir);
    // The recursive iterator would throw on a path that is missing or is no directory.
    if (!fs::is_directory(dir)) return;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().filename() == "tagged.txt") addCase(entry.path().parent_path());
}

StagedInput stageInput(const fs::path& root, const InputFiles& files) {
    std::error_code ec;
    for (const char* dir : {"d", "work", "outside", "snapshots"}) {
        fs::remove_all(root / dir, ec);
        fs::create_directories(root / dir, ec);
    }
    StagedInput staged;
    const std::pair<const std::optional<std::string>*, std::string_view> tagging[] = {
        {&files.signal, intake::signalFileName}, {&files.tagged, intake::taggedTextFileName},
        {&files.counts, intake::paramsFileName}};
    // An unset part leaves its file missing, while a part that is set but empty makes an empty
    // file.
    for (const auto& [content, name] : tagging)
        if (*content) write(placeOf(root, name), **content);
    for (const FurtherFile& file : files.further) {
        // An empty name has no last character to read; it gets a zero kind and then fails the name
        // check.
        const char kind = file.name.empty() ? '\0' : file.name.back();
        const bool marked = kind == '/' || kind == '=' || kind == '@';
        const std::string_view name = std::string_view(file.name).substr(0, file.name.size() - (marked ? 1 : 0));
        if (!isFurtherFile(name)) continue;
        const fs::path place = placeOf(root, name);
        staged.snapshots = staged.snapshots || name.starts_with(snapshotFolder);
        fs::remove_all(place, ec);  // a later part of one name takes the place of an earlier one
        // The replaced link is gone, so its path is cleared, but the entry stays so that the
        // outside file's content is still on record.
        for (OutsideFile& earlier : staged.outside)
            if (earlier.link == place) earlier.link.clear();
        if (kind == '/') {
            fs::create_directories(place, ec);
        } else if (kind == '=' || kind == '@') {
            // The list's size serves as file name: 0, 1 and so on. The target is written first
            // because a hard link needs an existing file.
            OutsideFile target{root / "outside" / std::to_string(staged.outside.size()), file.content, {}};
            write(target.path, target.content);
            if (kind == '=') {
                fs::create_hard_link(target.path, place, ec);
            } else {
                fs::create_symlink(target.path, place, ec);
                target.link = place;
            }
            // Only a link that was really made is recorded; after a failure the next target takes
            // the same number and overwrites the file.
            if (!ec) staged.outside.push_back(std::move(target));
        } else {
            write(place, file.content);
        }
    }
    return staged;
}

}  // namespace quor::fuzz
