#include "platform/gl/shader_cache.h"

#include <cstdlib>

namespace quor::platform {

void keepShaderCacheOff() {
    // The older name still counts as the user's choice.
    if (std::getenv("MESA_SHADER_CACHE_DISABLE") || std::getenv("MESA_GLSL_CACHE_DISABLE")) return;
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
}

}  // namespace quor::platform
