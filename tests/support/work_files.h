// The working directory's files of a test (any with the `dir` and the `os.files` of
// test_files.h or test_platform.h): one read back whole, written or looked for by the
// program's (GBK) name, named by its whole path as messages name it, and every one of them
// with its bytes.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>


namespace quor::testing {

// A file of the working directory by the program's (GBK) name; "" when it is missing.
inline std::string workFile(const auto& t, std::string_view name) {
    std::ifstream in(t.os.files.resolve(name).value(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Whether anything stands under a working-directory name, a link or a directory too.
inline bool isInWorkDir(const auto& t, std::string_view name) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(t.os.files.resolve(name).value(), error));
}

inline void writeWorkFile(const auto& t, std::string_view name, const std::string& bytes) {
    std::ofstream(t.os.files.resolve(name).value(), std::ios::binary) << bytes;
}

// A working-directory file's whole path, as messages name it.
inline std::string wholePathOf(const auto& t, std::string_view name) {
    return std::filesystem::absolute(t.os.files.resolve(name).value()).lexically_normal().string();
}

// What stands in a table of files where a name holds no regular file.
inline const std::string aDirectory = "<a directory>";
inline const std::string aFifo = "<a fifo>";
inline const std::string aLinkHead = "<a symbolic link to ";
inline std::string aLinkTo(const std::string& target) { return aLinkHead + target + ">"; }

// Every file of the working directory, by its file-system name, with its bytes, or what
// stands there instead (aDirectory, aFifo, aLinkTo the link's target); none is opened but a
// regular file.
inline std::map<std::string, std::string> workDirectoryFiles(const auto& t) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(t.dir.work())) {
        const std::string name = entry.path().filename().string();
        const auto status = entry.symlink_status();
        if (std::filesystem::is_symlink(status)) files[name] = aLinkTo(std::filesystem::read_symlink(entry.path()).string());
        else if (std::filesystem::is_directory(status)) files[name] = aDirectory;
        else if (std::filesystem::is_fifo(status)) files[name] = aFifo;
        else {
            std::ifstream in(entry.path(), std::ios::binary);
            files[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

}  // namespace quor::testing
