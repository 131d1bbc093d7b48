// The OpenGL scenes that act media and shapes out: the five menus, the ball, the songs
// and the video file, the discs, the stick, the mural and the wall, the spinning shapes,
// the ten minutes, the introduction and the music. Each call is one scene step.
#pragma once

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

}  // namespace quor::gl
