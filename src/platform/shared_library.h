// A shared library opened at run time, so that the program loads the display and the
// OpenGL libraries only when it first uses them. The library stays loaded for the rest
// of the run, as a linked one would.
#pragma once
#include <initializer_list>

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

}  // namespace quor::platform
