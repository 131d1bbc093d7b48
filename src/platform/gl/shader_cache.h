// Mesa keeps compiled shaders in a cache under the user's home, which it finds through
// the password database whatever HOME says: a write outside the run's directories.
#pragma once

namespace quor::platform {

// Turns Mesa's disk cache off for this process, unless the user set it either way;
// called before an OpenGL context is made, since Mesa reads it then.
void keepShaderCacheOff();

}  // namespace quor::platform
