#include "platform/files.h"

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

bool File::write(std::string_view bytes) {
    return f_ && std::fwrite(bytes.data(), 1, bytes.size(), f_) == bytes.size();
}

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
    File f = open(gbkName, OpenMode::readOnly);
    if (!f.isOpen()) return std::nullopt;
    return f.read(maxBytes);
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
