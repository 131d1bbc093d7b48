// The bottom of the store, which every file of it may include and which includes none of
// them: the error that ends a store when a file of its library cannot be used.
#pragma once
#include <stdexcept>
#include <string>

namespace quor::library_store {

// A library or count file that exists but cannot be read or written; the message is UTF-8.
class LibraryError : public std::runtime_error {
public:
    explicit LibraryError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quor::library_store
