// A file descriptor the files open on their way to a name (a folder, a file), closed when it
// goes out of scope unless it was released to its next holder.
#pragma once
#include <unistd.h>

namespace quor::platform {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int release() { const int fd = fd_; fd_ = -1; return fd; }

private:
    int fd_;
};

}  // namespace quor::platform
