#include "platform/files.h"

#include <unistd.h>

#include "platform/encoding.h"

namespace quor::platform {

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        close();
        f_ = other.f_;
        other.f_ = nullptr;
    }
    return *this;
}

std::string File::read(std::size_t maxBytes) {
    std::string out(maxBytes, '\0');
    if (!f_) return {};
    out.resize(std::fread(out.data(), 1, maxBytes, f_));
    return out;
}

std::optional<std::string> File::readLine(std::size_t maxBytes) {
    if (!f_ || maxBytes == 0) return std::nullopt;
    std::string line;
    while (line.size() < maxBytes) {
        const int c = std::fgetc(f_);
        if (c == EOF) break;
        line += static_cast<char>(c);
        if (c == '\n') break;
    }
    if (line.empty()) return std::nullopt;
    return line;
}

bool File::rewind() { return f_ && std::fseek(f_, 0, SEEK_SET) == 0; }

bool File::write(std::string_view bytes) {
    return f_ && std::fwrite(bytes.data(), 1, bytes.size(), f_) == bytes.size();
}

bool File::sync() { return f_ && std::fflush(f_) == 0 && ::fsync(::fileno(f_)) == 0; }

void File::close() {
    if (f_) std::fclose(f_);
    f_ = nullptr;
}

FileSystem::FileSystem(std::filesystem::path dataDir, std::filesystem::path workDir)
    : dataDir_(std::move(dataDir)), workDir_(std::move(workDir)) {}

std::optional<std::filesystem::path> FileSystem::resolve(std::string_view gbkName) const {
    std::filesystem::path base = workDir_;
    std::string_view rest = gbkName;
    if (rest.size() >= 3 && (rest[0] == 'd' || rest[0] == 'D') && rest[1] == ':' &&
        (rest[2] == '\\' || rest[2] == '/')) {
        base = dataDir_;
        rest.remove_prefix(3);
    }
    if (rest.empty() || rest[0] == '\\' || rest[0] == '/') return std::nullopt;  // absolute
    const auto utf8 = gbkToUtf8Strict(rest);
    if (!utf8) return std::nullopt;
    std::filesystem::path relative;
    std::string part;
    const auto takePart = [&]() -> bool {
        if (part == "..") return false;
        if (!part.empty() && part != ".") relative /= part;
        part.clear();
        return true;
    };
    for (char c : *utf8) {
        if (c == '\\' || c == '/') {
            if (!takePart()) return std::nullopt;
        } else if (c == ':') {
            return std::nullopt;  // another drive or a stream name
        } else {
            part += c;
        }
    }
    if (!takePart()) return std::nullopt;
    if (relative.empty()) return std::nullopt;
    return base / relative;
}

File FileSystem::open(std::string_view gbkName, OpenMode mode) const {
    const auto path = resolve(gbkName);
    if (!path) return File{};
    const char* m = "rb";
    switch (mode) {
    case OpenMode::readOnly: m = "rb"; break;
    case OpenMode::createTruncate: m = "wb"; break;
    case OpenMode::append: m = "ab"; break;
    case OpenMode::readWrite: m = "r+b"; break;
    }
    return File(std::fopen(path->c_str(), m));
}

std::optional<std::string> FileSystem::readUpTo(std::string_view gbkName, std::size_t maxBytes) const {
    const auto path = resolve(gbkName);
    if (!path) return std::nullopt;
    std::FILE* f = std::fopen(path->c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out(maxBytes, '\0');
    out.resize(std::fread(out.data(), 1, maxBytes, f));
    const bool failed = std::ferror(f) != 0;  // a directory opens but cannot be read
    std::fclose(f);
    if (failed) return std::nullopt;
    return out;
}

std::optional<std::string> FileSystem::readTail(std::string_view gbkName, std::size_t maxBytes) const {
    const auto path = resolve(gbkName);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(*path, ec);
    if (ec) return std::nullopt;
    std::FILE* f = std::fopen(path->c_str(), "rb");
    if (!f) return std::nullopt;
    const auto from = size > maxBytes ? size - maxBytes : 0;
    std::string out(static_cast<std::size_t>(size - from), '\0');
    const bool ok = std::fseek(f, static_cast<long>(from), SEEK_SET) == 0 &&
                    std::fread(out.data(), 1, out.size(), f) == out.size();
    std::fclose(f);
    if (!ok) return std::nullopt;
    return out;
}

bool FileSystem::exists(std::string_view gbkName) const {
    const auto path = resolve(gbkName);
    std::error_code ec;
    return path && std::filesystem::exists(*path, ec);
}

bool FileSystem::rename(std::string_view fromGbkName, std::string_view toGbkName) const {
    const auto from = resolve(fromGbkName);
    const auto to = resolve(toGbkName);
    std::error_code ec;
    if (!from || !to) return false;
    std::filesystem::rename(*from, *to, ec);
    return !ec;
}

bool FileSystem::appendSynced(std::string_view gbkName, std::string_view bytes) const {
    File f = open(gbkName, OpenMode::append);
    return f.isOpen() && f.write(bytes) && f.sync();
}

bool FileSystem::replaceAtomically(std::string_view gbkName, std::string_view bytes) const {
    const auto path = resolve(gbkName);
    if (!path) return false;
    auto fresh = *path;
    fresh += ".new";
    {
        File f(std::fopen(fresh.c_str(), "wb"));
        if (!f.isOpen() || !f.write(bytes) || !f.sync()) {
            f.close();
            std::error_code ec;
            std::filesystem::remove(fresh, ec);
            return false;
        }
    }
    if (beforeReplaceHook) beforeReplaceHook(gbkName);
    std::error_code ec;
    std::filesystem::rename(fresh, *path, ec);
    if (!ec) return true;
    std::filesystem::remove(fresh, ec);
    return false;
}

bool FileSystem::write(std::string_view gbkName, std::string_view bytes, OpenMode mode) const {
    File f = open(gbkName, mode);
    return f.isOpen() && f.write(bytes);
}

bool FileSystem::remove(std::string_view gbkName) const {
    const auto path = resolve(gbkName);
    std::error_code ec;
    return path && std::filesystem::remove(*path, ec);
}

}  // namespace quor::platform
