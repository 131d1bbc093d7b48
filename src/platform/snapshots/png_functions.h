// libpng, loaded when the first snapshot is written: the program does not link it, so that
// a run that writes no snapshot never loads it.
#pragma once
#include <png.h>

#include "platform/console/notes.h"
#include "platform/loader/shared_library.h"

namespace quor::platform {

#define QUOR_PNG_FUNCTIONS(X) X(png_image_write_to_stdio) X(png_image_free)

struct PngFunctions {
    QUOR_PNG_FUNCTIONS(QUOR_FUNCTION_FIELD)
};

// The loaded functions; nullptr when the library or one of its functions is missing, which
// the first call says on its `notes` (nullptr: nowhere). Loaded on the first call, kept for
// the run.
const PngFunctions* pngFunctions(Notes* notes);

}  // namespace quor::platform
