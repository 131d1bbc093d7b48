// The stick figure and its two variants, the plain and the sprite figure: a trunk from
// the hip, a head outline with face strokes, arms with hands and legs with feet, drawn
// from the hip point and a pose through the caller's raster operation (XOR, so that the
// same call again erases it). Scale sets the trunk's pen width only.
#pragma once
#include "drawing/strokes.h"

namespace quor::drawing {

// Angles in radians and two pen-width factors of face strokes, in the drawers' order.
struct StickFigurePose {
    float trunk, headBack, headFront, faceWidth1, faceWidth2;
    float upperArm1, upperArm2, forearm1, forearm2;
    float hand1a, hand1b, hand2a, hand2b;
    float thigh1, thigh2, shin1, shin2;
    float foot1a, foot1b, foot2a, foot2b;
};

// The pose the scenes draw most often.
inline constexpr StickFigurePose standingPose{
    quarterTurn, 1.13f, 0.75f, 1, 1, 1.53f, 2.43f, 1.4f, 2, 0.11f, 0.005f,
    2.6f, 3.9f, 2.5f, 2.5f, quarterTurn, quarterTurn, quarterTurn, 0.78f, quarterTurn, 0.78f};
// The pose most plain-figure scenes pass.
inline constexpr StickFigurePose plainPose{
    quarterTurn, 0.78f, 1, 1, 1, 0.78f, 0.78f, quarterTurn, quarterTurn, quarterTurn, 0.78f,
    quarterTurn, 0.78f, 0.78f, 0.78f, quarterTurn, quarterTurn, quarterTurn, 0.78f, quarterTurn, 0.78f};

// The reference point is the hip. The plain figure draws its trunk with the caller's pen
// and ignores the scale; the others make all their pens.
void drawStickFigure(Placement place, const StickFigurePose& p);
void drawSpriteFigure(Placement place, const StickFigurePose& p);
void drawPlainFigure(Placement place, const Pen& trunkPen, const StickFigurePose& p);

}  // namespace quor::drawing
