// The OpenGL scenes that act media and shapes out: the five menus, the ball, the songs
// and the video file, the discs, the stick, the mural and the wall, the spinning shapes,
// the ten minutes, the introduction and the music. Each call is one scene step.
#pragma once
#include <string_view>

#include "platform/gl/gl.h"

namespace quor {
struct World;
}

namespace quor::gl {

void sceneMusicMenu(World& world);
void sceneGamesMenu(World& world);
void sceneVideoMenu(World& world);
void sceneFilesMenu(World& world);
void scenePicturesMenu(World& world);
void sceneBallObject(World& world);
void sceneDuckSongObject(World& world);
void sceneMountainSongObject(World& world);
void sceneVideoFileObject(World& world);
void sceneDiscObject(World& world);
void sceneDiscComplement(World& world);
void sceneStickObject(World& world);
void sceneTenMinutesAdverbial(World& world);
void sceneIntroduction(World& world);
void sceneMusic(World& world);
void sceneSphereSubject(World& world);
void sceneRectangleSubject(World& world);
void sceneMorphBodySubject(World& world);
void sceneMuralObject(World& world);
void sceneWallAdverbial(World& world);

// One frame of a drum (a flat disc when its top ring is tiny): a quad strip from the top
// ring at +half to the bottom ring of radius 1 at -half, turned and scaled.
void drawDrum3d(platform::Gl& gl, float angle, float tx, float ty, float tz, float ax, float ay, float az, float sx,
                float sy, float sz, float half, float top);
// A picture file as a texture, left bound; 0 (and "xxxxxxxxxxxxxxx" on the console) when
// it is missing or does not decode.
unsigned loadTexture(World& world, std::string_view picture);
// The flat view of the rectangle: magenta clear colour, white, flat shading, and an
// orthographic projection of 100 x 100 units, left current.
void initOrthoView(platform::Gl& gl);
// One frame of the blue rod: turned about x by `angle` degrees around the pivot.
void drawStick3d(platform::Gl& gl, float angle, float x, float y, float z);

}  // namespace quor::gl
