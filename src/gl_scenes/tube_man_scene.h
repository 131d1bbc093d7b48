// The tube-figure scene: the subject 纸筒人 acted out in three dimensions. Each call is
// one scene step on the subject script; its opening puts an OpenGL context on the new
// window and picks the subject's world point, where the codes stand the figure.
#pragma once

namespace quor {
struct World;
}

namespace quor::gl {

void sceneTubeManSubject(World& world);

}  // namespace quor::gl
