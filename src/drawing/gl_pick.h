// The OpenGL part of a scene step: a new context on the step's window, made current,
// and the pick that unprojects a window point (y counted from the top) into a world
// point by the depth under it. On a new context the matrices are the identity, so the
// world point is the point in normalised device coordinates.
#pragma once
#include <string_view>

#include "platform/console/notes.h"
#include "world/gl_state.h"
#include "world/screen_point.h"

namespace quor {
struct World;
}

namespace quor::gl {

// The labels a pick prints before its three values; empty labels print nothing.
struct PickLabels {
    std::string_view x, y, z;
};
inline constexpr PickLabels objectLabels{"=====posXb========", "=====posYb========", "=====posZb========"};
inline constexpr PickLabels objectSpacedLabels{"=====posXb= =======", "=====posYb= =======", "=====posZb= ======="};
inline constexpr PickLabels objectWallLabels{"", "=====posYb===000=====", ""};
inline constexpr PickLabels silentLabels{"", "", ""};
inline constexpr PickLabels subjectLabels{"------posX0--------", "------posY0--------", "------posZ0--------"};

// A new context for the newest scene window, the size of the scene surface.
void openGlContext(World& world);

// Unprojects `at` on the current (new) context; records the work fields. GLU that cannot
// be loaded is said on `notes`.
WorldPoint unprojectWindowPoint(platform::Gl& gl, platform::Notes& notes, PickWork& work, lexicon::ScreenPoint at,
                                float& pickX, float& pickY, float& pickDepth);

// The two forms: objectTarget into posXb.. and subjectPos into posX0.., with their prints.
void pickObject(World& world, const PickLabels& labels);
void pickSubject(World& world);
// A scene's opening: a new context, then the object's pick with these labels.
template <const PickLabels& Labels>
void openAndPickObject(World& world) {
    openGlContext(world);
    pickObject(world, Labels);
}

// The labels, each followed by its value (an empty label prints neither).
void printPoint(World& world, const PickLabels& labels, const WorldPoint& p);

// A double as an output stream writes it by default (six significant digits).
std::string formatDouble(double value);

}  // namespace quor::gl
