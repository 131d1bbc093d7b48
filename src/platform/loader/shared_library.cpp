#include "platform/loader/shared_library.h"

#include <dlfcn.h>

namespace quor::platform {

SharedLibrary SharedLibrary::open(std::initializer_list<const char*> names, bool global) {
    SharedLibrary library;
    for (const char* name : names) {
        // Never unloaded: the bound functions stay valid for the whole run.
        library.handle_ = dlopen(name, RTLD_NOW | RTLD_NODELETE | (global ? RTLD_GLOBAL : RTLD_LOCAL));
        if (library.handle_) break;
    }
    return library;
}

void* SharedLibrary::symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }

}  // namespace quor::platform
