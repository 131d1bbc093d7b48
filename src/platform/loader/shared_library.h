// A shared library opened at run time, so that the program loads the display and the
// OpenGL libraries only when it first uses them. The library stays loaded for the rest
// of the run, as a linked one would. `FunctionLoader` binds a whole set of functions
// from one or more such libraries, all or none.
#pragma once
#include <initializer_list>
#include <optional>

#include "platform/console/notes.h"

namespace quor::platform {

class SharedLibrary {
public:
    // The first of `names` that loads; nullptr-backed (not loaded) when none does. With
    // `global` its symbols also serve the libraries loaded after it.
    static SharedLibrary open(std::initializer_list<const char*> names, bool global);

    bool loaded() const { return handle_ != nullptr; }
    // Binds `function` to the library's symbol `name`; false when it has none.
    template <class F>
    bool bind(F*& function, const char* name) const {
        function = reinterpret_cast<F*>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name) const;
    void* handle_ = nullptr;
};

// A set of functions is a struct with one field a function, each declared from a table
// `X(name) X(name) ...` by QUOR_FUNCTION_FIELD, and bound from the same table by
// QUOR_FUNCTION_BIND within the scope of a FunctionLoader named `loader`.
#define QUOR_FUNCTION_FIELD(name) decltype(&::name) name = nullptr;
#define QUOR_FUNCTION_BIND(name) loader.bind(loader.functions.name, #name);

// Binds the functions of `Functions` from the libraries it opens in turn: each function
// from the library opened last. The set is given only when every library loaded and
// every function was found; after the first that is missing, no further library is opened.
template <class Functions>
class FunctionLoader {
public:
    Functions functions;

    // Opens the first of `names` that loads (SharedLibrary::open).
    void open(std::initializer_list<const char*> names, bool global) {
        library_ = complete_ ? SharedLibrary::open(names, global) : SharedLibrary{};
        complete_ = library_.loaded();
    }
    template <class F>
    void bind(F*& function, const char* name) {
        complete_ = library_.bind(function, name) && complete_;
    }
    // The whole set; nullopt when something was missing.
    std::optional<Functions> loaded() const {
        if (complete_) return functions;
        return std::nullopt;
    }
    // The same, a set missing something said as `missing` on `notes` (nullptr: nowhere).
    std::optional<Functions> loaded(Notes* notes, const char* missing) const {
        if (!complete_ && notes) notes->say(missing);
        return loaded();
    }

private:
    SharedLibrary library_;
    bool complete_ = true;
};

// The set that `load` gives (an optional), bound on the first call and kept for the run, as
// a linked library's functions are; nullptr when something was missing.
template <class Functions, class Load>
const Functions* boundOnce(Load load) {
    static const std::optional<Functions> functions = load();
    return functions ? &*functions : nullptr;
}

}  // namespace quor::platform
