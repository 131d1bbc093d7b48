// The bottom of the store, which every file of it may include and which includes none of
// them: the error that ends a store when a file of its library cannot be used, and how the
// store's messages name the files they are about.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace quor::library_store {

// A library or count file that exists but cannot be read or written; the message is UTF-8.
class LibraryError : public std::runtime_error {
public:
    explicit LibraryError(const std::string& message) : std::runtime_error(message) {}
};

// How the messages name the files they read.
inline constexpr std::string_view theLibraryFile = "the library file";
inline constexpr std::string_view theLibraryKeptAside = "the library kept aside";

}  // namespace quor::library_store
