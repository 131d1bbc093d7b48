// Files by the names the program uses: "d:\..." lies in the data directory
// (QUOR_DATA_DIR), any other relative name in the working directory. Names are GBK and
// are converted for the file system. A name that would leave those two directories
// (an absolute path, "..") is refused, so input text can never reach other files.
#pragma once
#include <cstdio>
#include <filesystem>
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
    bool write(std::string_view bytes);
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

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& workDir() const { return workDir_; }

private:
    std::filesystem::path dataDir_;
    std::filesystem::path workDir_;
};

}  // namespace quor::platform
