// stb_image, loaded when a picture is first shown: the program does not link it, so that a
// run that shows no picture never loads it.
#pragma once
#include <stb_image.h>

#include "platform/console/notes.h"
#include "platform/loader/shared_library.h"

namespace quor::platform {

#define QUOR_STB_FUNCTIONS(X) X(stbi_info_from_memory) X(stbi_load_from_memory) X(stbi_image_free)

struct StbFunctions {
    QUOR_STB_FUNCTIONS(QUOR_FUNCTION_FIELD)
};

// The loaded functions; nullptr when the library or one of its functions is missing, which
// the first call says on its `notes` (nullptr: nowhere). Loaded on the first call, kept for
// the run.
const StbFunctions* stbFunctions(Notes* notes);

}  // namespace quor::platform
