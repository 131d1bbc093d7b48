/*
 * Packs the files of a run into one buffer and unpacks them again, and holds the list of further
 * names that seeding, staging and mutation share. Splitting accepts whatever bytes it is given, so
 * mutated buffers need no check beforehand.
 */
#include "fuzz_input.h"

#include "library_store/sentence_library.h"
#include "scenes/scene_files.h"

namespace quor::fuzz {

const std::vector<std::string>& furtherFileNames() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {std::string(scenes::subjectPositionPath), std::string(scenes::objectPositionPath),
                                         std::string(scenes::speechSyncPath), std::string(introductionName),
                                         std::string(muralPictureName)};
        for (const auto& files : library_store::libraryFiles) {
            list.emplace_back(files.library);
            list.emplace_back(files.count);
        }
        for (const char* picture : {"scene-00001.png", "scene-00002.png"}) list.push_back(std::string(snapshotFolder) + picture);
        return list;
    }();
    return names;
}

InputFiles splitInput(std::string_view buffer) {
    InputFiles files;
    std::optional<std::string>* first[] = {&files.signal, &files.tagged, &files.counts};
    for (std::size_t i = 0;; ++i) {
        // Without another separator the part runs to the buffer's end. "2" alone sets the signal
        // and leaves the other two unset; an empty buffer sets an empty signal.
        const std::size_t end = buffer.find(partSeparator);
        const std::string_view part = buffer.substr(0, end);
        if (i < std::size(first)) {
            *first[i] = std::string(part);
        } else {
            // A part without a line end is all name, with empty content.
            const std::size_t line = part.find('\n');
            files.further.push_back({std::string(part.substr(0, line)),
                                     line == std::string_view::npos ? std::string() : std::string(part.substr(line + 1))});
        }
        if (end == std::string_view::npos) break;
        buffer.remove_prefix(end + partSeparator.size());
    }
    return files;
}

// Writes the first three parts even when they are empty, so they come back set. Splitting restores
// the same parts only if none contains the separator and no name contains a newline.
std::string joinInput(std::string_view signal, std::string_view tagged, std::string_view counts,
                      std::span<const FurtherFile> further) {
    std::string out(signal);
    out.append(partSeparator).append(tagged).append(partSeparator).append(counts);
    for (const FurtherFile& file : further) out.append(partSeparator).append(file.name).append("\n").append(file.content);
    return out;
}

}  // namespace quor::fuzz
