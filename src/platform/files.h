// Files by the names the program uses: "d:\..." lies in the data directory
// (QUOR_DATA_DIR), any other relative name in the working directory. Names are GBK and
// are converted for the file system. A name that would leave those two directories
// (an absolute path, "..") is refused, so input text can never reach other files.
#pragma once
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quor::platform {

enum class OpenMode { readOnly, createTruncate, append, readWrite };

class File {
public:
    File() = default;
    explicit File(std::FILE* f) : f_(f) {}
    File(File&& other) noexcept : f_(other.f_) { other.f_ = nullptr; }
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(); }

    bool isOpen() const { return f_ != nullptr; }
    // Reads up to `maxBytes` bytes from the current position.
    std::string read(std::size_t maxBytes);
    // The next line with its line feed, at most `maxBytes` bytes of it (the rest comes
    // next); nullopt at the end of the file.
    std::optional<std::string> readLine(std::size_t maxBytes);
    bool rewind();
    bool write(std::string_view bytes);
    // Pushes what was written to the disk; false when that fails.
    bool sync();
    void close();

private:
    std::FILE* f_ = nullptr;
};

class FileSystem {
public:
    FileSystem(std::filesystem::path dataDir, std::filesystem::path workDir);

    // Where a program file name lies on this machine; nullopt for a refused name.
    std::optional<std::filesystem::path> resolve(std::string_view gbkName) const;

    File open(std::string_view gbkName, OpenMode mode) const;
    // The file's first `maxBytes` bytes; nullopt when it cannot be opened.
    std::optional<std::string> readUpTo(std::string_view gbkName, std::size_t maxBytes) const;
    bool write(std::string_view gbkName, std::string_view bytes, OpenMode mode) const;
    bool remove(std::string_view gbkName) const;
    bool exists(std::string_view gbkName) const;
    bool rename(std::string_view fromGbkName, std::string_view toGbkName) const;
    // The last `maxBytes` bytes of the file (all of a shorter one); nullopt when it cannot
    // be read.
    std::optional<std::string> readTail(std::string_view gbkName, std::size_t maxBytes) const;

    // Appends and returns only once the bytes are on the disk.
    bool appendSynced(std::string_view gbkName, std::string_view bytes) const;
    // Writes the bytes to a new file beside the old one, puts it on the disk and renames it
    // over the old one, so that a reader finds either the whole old or the whole new text.
    bool replaceAtomically(std::string_view gbkName, std::string_view bytes) const;

    // Tests only: runs right before the rename of a replacement, to stop the process there.
    std::function<void(std::string_view gbkName)> beforeReplaceHook;

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& workDir() const { return workDir_; }

private:
    std::filesystem::path dataDir_;
    std::filesystem::path workDir_;
};

}  // namespace quor::platform
