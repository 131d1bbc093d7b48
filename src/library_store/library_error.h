// The bottom of the store, which every file of it may include and which includes none of
// them: the error that ends a store when a file of its library cannot be used, how the
// store's messages name the files they are about, and what they advise doing about one.
#pragma once
#include <stdexcept>
#include <string_view>

namespace quor::library_store {

// A library or count file that exists but cannot be read or written; the message is UTF-8.
class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the messages name the files they read.
inline constexpr std::string_view theLibraryFile = "the library file";
inline constexpr std::string_view theLibraryKeptAside = "the library kept aside";

// What the messages advise about the file they name: one whose mode refuses this run, and
// one under a name of quor's that quor did not write there.
inline constexpr std::string_view makeItReadable = "make it readable";
inline constexpr std::string_view makeItWritable = "make it writable";
inline constexpr std::string_view ifYoursMoveItAway = "if it is a file of yours, move it away";

}  // namespace quor::library_store
