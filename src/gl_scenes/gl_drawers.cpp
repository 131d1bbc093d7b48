/*
 * Draws in OpenGL immediate mode: a drawer clears the buffers, sets the matrices, emits vertices
 * between begin and end, and swaps, so each pass ends with a shown frame. The angles live in
 * `world.gl` and outlast the calls; the spinning sphere and the tube figure advance the same
 * spinAngle, so each carries on from where the other left it. The sphere and square drawers set no
 * projection and depend on the current one, while the mural sets its own and leaves it in place.
 */
#include "gl_scenes/gl_drawers.h"

#include <cmath>

#include "drawing/gl_view.h"
#include "world/world.h"

namespace quor::gl {
namespace {

struct RingColours {
    float upper[3], lower[3];
};

// A unit sphere: 20 bands from the +y pole, all in one quad strip; each step uses the
// longitude the step before it left (so every later band starts at 362 steps).
void drawSphere(platform::Gl& gl, const RingColours& c) {
    gl.begin(GL_QUAD_STRIP);
    float theta = 0;
    for (int i = 0; i < 20; ++i) {
        // The angle falls from a quarter turn by 0.15708 a band: band 0 starts at about radius 0
        // and height 1, and band 19 ends at 1.5708 - 3.1416, about radius 0 and height -1.
        const float rTop = static_cast<float>(std::cos(1.5708 - 0.15708 * i));
        const float hTop = static_cast<float>(std::sin(1.5708 - 0.15708 * i));
        const float rBottom = static_cast<float>(std::cos(1.5708 - 0.15708 * (i + 1)));
        const float hBottom = static_cast<float>(std::sin(1.5708 - 0.15708 * (i + 1)));
        for (int k = 0; k <= 362; ++k) {
            gl.color3f(c.upper[0], c.upper[1], c.upper[2]);
            gl.vertex3f(rTop * std::cos(theta), hTop, -rTop * std::sin(theta));
            gl.color3f(c.lower[0], c.lower[1], c.lower[2]);
            gl.vertex3f(rBottom * std::cos(theta), hBottom, -rBottom * std::sin(theta));
            theta = static_cast<float>(0.017453333 * k);
        }
    }
    gl.end();
}

// The ten tubes of the animated figure: vertical ones around (x0 + dx, z0) between two
// levels (each optionally lifted), or the two short horizontal ones at fixed x.
struct AnimatedTube {
    bool horizontal;
    double dx, radius;
    double y1;
    bool lift1;
    double y2;
    bool lift2;
    bool footShift;  // the second ring moved along x
    double x1, x2;   // horizontal: the fixed x range
    bool sineFirst;  // horizontal: y takes the sine, z the cosine
};

// A ring with its lift flag moves and one without stays, so a tube with one of each changes length
// to keep the figure joined: with lift 0.5 the fourth row ends at 1.8 instead of 1.3, and the
// seventh at -0.2 instead of -0.7.
constexpr AnimatedTube animatedTubes[] = {
    {false, 0, 0.5, 1.3, true, 2.9, true, false, 0, 0, false},
    {false, 0, 0.5, 0.7, false, -1.3, false, false, 0, 0, false},
    {false, 0, 0.5, -1.3, false, -2.3, false, false, 0, 0, false},
    {false, 0, 0.5, 0.7, false, 1.3, true, false, 0, 0, false},
    {true, 0, 0.5, 0.7, true, 0.7, true, false, 10.5, 11, false},
    {true, 0, 0.5, 0.7, true, 0.7, true, false, 9.5, 9, true},
    {false, -0.8, 0.2, 0.7, false, -0.7, true, false, 0, 0, false},
    {false, 0.8, 0.2, 0.7, false, -0.7, true, false, 0, 0, false},
    {false, 0.8, 0.2, -2.3, false, -4.6, false, false, 0, 0, false},
    {false, -0.6, 0.3, -2.3, false, -4.6, false, true, 0, 0, false},
};

void vertex(platform::Gl& gl, double x, double y, double z) {
    gl.vertex3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void drawAnimatedTubes(platform::Gl& gl, const TubeAnimation& t) {
    gl.begin(GL_QUAD_STRIP);
    for (const AnimatedTube& tube : animatedTubes) {
        for (int d = 0; d <= 362; ++d) {
            const double a = d * 3.1416 / 180, c = std::cos(a), s = std::sin(a);
            // Falls from 1 at d = 0 to 2/364, about 0.005, so the second ring's blue dies away
            // around the tube. The first ring stays white, since OpenGL clamps colour components
            // to 1.
            const float fade = 2.0f / static_cast<float>(d + 2);
            const double y1 = t.baseY + tube.y1 + (tube.lift1 ? t.lift : 0);
            const double y2 = t.baseY + tube.y2 + (tube.lift2 ? t.lift : 0);
            gl.color3f(1, 1 + fade, 2.5f);
            // Only baseY and lift move a horizontal tube. The two run in opposite x directions
            // (10.5 to 11, 9.5 to 9), and swapping sine and cosine reverses the ring as well, so
            // both keep the same face outwards.
            if (tube.horizontal) {
                const double y = y1 + 0.5 * (tube.sineFirst ? s : c), z = 0.5 * (tube.sineFirst ? c : s);
                vertex(gl, tube.x1, y, z);
                gl.color3f(0.5f, 0, fade);
                vertex(gl, tube.x2, y, z);
                continue;
            }
            const double x = t.baseX + tube.dx + tube.radius * c, z = t.baseZ + tube.radius * s;
            vertex(gl, x, y1, z);
            gl.color3f(0.5f, 0, fade);
            vertex(gl, x + (tube.footShift ? t.footShift : 0), y2, z);
        }
    }
    gl.end();
}

}  // namespace

int drawSpinningSphere(World& world) {
    platform::Gl& gl = *world.os.gl;
    gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    world.gl.spinAngle += 0.8f;
    gl.loadIdentity();
    gl.translatef(0, 2, -10);
    gl.rotatef(world.gl.spinAngle, 1, 0, 1);
    gl.scaled(1.5, 1.5, 1.5);
    drawSphere(gl, {{0, 1, 0.5f}, {1, 0, 0}});
    gl.swapBuffers();
    return 1;
}

void drawSphereAt(platform::Gl& gl, float angle, float x, float y, float z, float axisX, float axisY, float axisZ) {
    gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.loadIdentity();
    // Moving before turning keeps the centre at (x, y, z) whatever the angle.
    gl.translatef(x, y, z);
    // A turn about the zero axis is undefined in OpenGL: the sphere is drawn unturned.
    if (axisX != 0 || axisY != 0 || axisZ != 0) gl.rotatef(angle, axisX, axisY, axisZ);
    gl.scaled(0.3, 0.3, 0.3);
    drawSphere(gl, {{1, 0, 1.5f}, {1, 0, 0.3f}});
    gl.swapBuffers();
}

void drawSpinningSquare(World& world) {
    platform::Gl& gl = *world.os.gl;
    float& angle = world.gl.squareAngle;
    angle += 2;
    // Subtracting keeps the remainder: 362 becomes 2, while exactly 360 stays until the next call.
    if (static_cast<double>(angle) > 360) angle -= 360;
    gl.clear(GL_COLOR_BUFFER_BIT);
    // There is no loadIdentity here, so the turn is added to the matrix already current; push and
    // pop keep it from piling up from call to call.
    gl.pushMatrix();
    gl.rotatef(angle, 0, 0, 1);
    gl.rectf(-25.9f, -25, 25, 25);
    gl.popMatrix();
    gl.swapBuffers();
}

void animateTubeFigure(World& world, const TubeAnimation& t) {
    platform::Gl& gl = *world.os.gl;
    for (int frame = 0; frame < t.frames; ++frame) {
        reshapeView(gl, t.viewWidth, t.viewHeight);
        initGlState(gl);
        gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        gl.loadIdentity();
        gl.translatef(-5, -1, -30);
        gl.rotatef(world.gl.spinAngle, 0.2f, 1.2f, 0);
        gl.scaled(1.1, 0.6, 1.1);
        drawAnimatedTubes(gl, t);
        // Advanced between the two parts, so the axes are drawn one spinStep ahead of the figure;
        // the last value stays for the next call.
        world.gl.spinAngle += t.spinStep;
        gl.loadIdentity();
        gl.translatef(-5, 1, -30);
        gl.rotatef(world.gl.spinAngle, 1, 0.2f, 0);
        gl.scaled(5, 5, 5);
        gl.begin(GL_LINES);
        gl.color3f(1, 0, 0), gl.vertex3f(0, 0, 0), gl.vertex3f(30, 0, 0);
        gl.color3f(0, 1, 0), gl.vertex3f(0, 0, 0), gl.vertex3f(0, 3, 0);
        gl.color3f(0, 0, 1), gl.vertex3f(0, 0, 0), gl.vertex3f(0, 0, 3);
        gl.end();
        gl.swapBuffers();
    }
}

int drawMural(platform::Gl& gl, int texture) {
    gl.matrixMode(GL_MODELVIEW);
    gl.loadIdentity();
    gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.matrixMode(GL_PROJECTION);
    gl.loadIdentity();
    // After the 30-degree turn the wall corner farthest from the eye at (4, 7, 7) is about 16.3
    // away, so the far plane at 21 cuts nothing off.
    gl.perspective(75, 1, 1, 21);
    gl.matrixMode(GL_MODELVIEW);
    gl.loadIdentity();
    gl.lookAt({4, 7, 7, 0, 0, 0, 0, 0, 1});
    gl.rotatef(30, 0, 0, 1);
    // A picture that could not be loaded is texture 0: the wall is drawn bare.
    gl.bindTexture2d(static_cast<unsigned>(texture));
    gl.begin(GL_QUADS);
    gl.texCoord2f(0, 0), gl.vertex3f(-6, -3, 0);
    gl.texCoord2f(0, 1), gl.vertex3f(-6, -3, 5);
    // The coordinate across reaches 2, so with repeat wrapping the picture appears twice along the
    // wall's 12 units.
    gl.texCoord2f(2, 1), gl.vertex3f(6, -3, 5);
    gl.texCoord2f(2, 0), gl.vertex3f(6, -3, 0);
    gl.end();
    gl.swapBuffers();
    return 1;
}

void idleRotateMural(World& world) {
    float& angle = world.gl.muralAngle;
    angle += 1.8f;
    // Reset to 0, not reduced by 360 as the square's angle is, so any excess is dropped.
    if (angle >= 360) angle = 0;
    drawMural(*world.os.gl, world.gl.muralTexture);
}

}  // namespace quor::gl
