// The bottom of the store, which every file of it may include and which includes none of
// them: the error that ends a store when a file of its library cannot be used, with the
// cause it was refused for (refusal_causes.h), and how the store's messages name the files
// they are about.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace quor::library_store {

struct RefusalCause;

// A library or count file that exists but cannot be read or written; the message is UTF-8.
// Where the refusal gives advice, the row of the causes' table it was found by.
class LibraryError : public std::runtime_error {
public:
    explicit LibraryError(const std::string& message, const RefusalCause* cause = nullptr)
        : std::runtime_error(message), cause_(cause) {}
    const RefusalCause* cause() const { return cause_; }

private:
    const RefusalCause* cause_;
};

// How the messages name the files they read.
inline constexpr std::string_view theLibraryFile = "the library file";
inline constexpr std::string_view theLibraryKeptAside = "the library kept aside";

}  // namespace quor::library_store
