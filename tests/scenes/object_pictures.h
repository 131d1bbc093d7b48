// What an object scene's step is expected to draw, written as a list of the drawers'
// calls (figures, fruit, question marks, the size test's glyphs) and read back as the
// strokes those calls make; and a table runner for one scene's codes.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/scene_fixture.h"

namespace quor::scenes::testing {

class Picture {
public:
    using Draw = std::function<void(platform::DeviceContext&)>;

    Picture& plain(const StickFigurePose& p, ScreenPoint at) {
        return add([=](auto& dc) { drawing::drawPlainFigure({dc, xor_, 0.5f, at.x, at.y}, scenePenForTests, p); });
    }
    Picture& stick(const StickFigurePose& p, ScreenPoint at) {
        return add([=](auto& dc) { drawing::drawStickFigure({dc, xor_, 0.5f, at.x, at.y}, p); });
    }
    Picture& fruit(drawing::Fruit f, float scale, ScreenPoint at, float body, float stem) {
        return add([=](auto& dc) { drawing::drawFruit(f, {dc, xor_, scale, at.x, at.y}, body, stem); });
    }
    // Upright at scale 6.
    Picture& apple(ScreenPoint at) { return fruit(drawing::Fruit::apple, 6, at, 0, 1.57f); }
    Picture& orange(ScreenPoint at) { return fruit(drawing::Fruit::orange, 6, at, 0, 1.57f); }
    Picture& pear(ScreenPoint at) { return fruit(drawing::Fruit::pear, 6, at, 0, 1.57f); }
    Picture& mark(float scale, ScreenPoint at, float a1, float a2) {
        return add([=](auto& dc) { drawing::drawQuestionMark({dc, xor_, scale, at.x, at.y}, a1, a2); });
    }
    // The question word's glyph.
    Picture& question(ScreenPoint at) { return mark(0.5f, at, 1.57f, 0.78f); }
    Picture& glyph(drawing::StraightGlyph g, float scale, ScreenPoint at) {
        return add([=](auto& dc) { drawing::drawStraightGlyph(g, {dc, xor_, scale, at.x, at.y}); });
    }
    Picture& twice(const std::function<void(Picture&)>& what) {
        what(*this);
        what(*this);
        return *this;
    }

    std::vector<quor::testing::Stroke> strokes() const {
        platform::Surface surface(1, 1);
        platform::DeviceContext dc(surface, nullptr, true);
        for (const Draw& d : draws_) d(dc);
        return quor::testing::strokesOf(dc.trace());
    }
    bool empty() const { return draws_.empty(); }

private:
    static constexpr auto xor_ = platform::RasterOp::xorPen;
    Picture& add(Draw d) {
        draws_.push_back(std::move(d));
        return *this;
    }
    std::vector<Draw> draws_;
};

inline Picture nothing() { return {}; }

// One row of a scene's code table: the state before, the code at the cursor, what the
// step draws, and the state after.
struct ObjectCase {
    const char* name;
    std::function<void(SceneFixture&)> given;
    int code;
    Picture drawn;
    std::function<void(SceneFixture&)> then = [](SceneFixture&) {};
};

// Plays each case once on a fresh world with the object file holding `positions`.
inline void playObjectCases(void (*scene)(World&), lexicon::ActionCodes lexicon::ActionScripts::*script,
                            std::string_view positions, const std::vector<ObjectCase>& cases) {
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        f.objectFile(positions);
        f.script(script, {c.code});
        c.given(f);
        EXPECT_EQ(f.play(scene), c.drawn.strokes());
        c.then(f);
    }
}

inline auto noSetup() {
    return [](SceneFixture&) {};
}

// The hands a figure published, the held places, the verb-object figure's hands and the
// bite tables it set, and a row of three: where most object cases start.
inline constexpr ScreenPoint leftHand{212, 374}, rightHand{298, 433}, leftHeld{100, 100}, rightHeld{150, 150};
inline constexpr ScreenPoint hand0{344, 497}, hand1{364, 534};

inline void placeHands(SceneFixture& f, int figureShown, int turnDone) {
    f.scene.flags.figureShown = figureShown;
    f.scene.objects.objectTurnDone = turnDone;
    f.world.followUp.leftHandPos = leftHand;
    f.scene.rightHandPos = rightHand;
    f.scene.heldObjectPos = leftHeld;
    f.scene.rightHeldObjectPos = rightHeld;
    f.scene.fruitHold.points[0] = hand0;
    f.scene.fruitHold.points[1] = hand1;
    f.scene.fruitHold.scale = {6, 3, 2};
    f.scene.fruitHold.stemAngle = {1, 0, 0};
    f.world.senses.numeralValue = 3;
}
inline auto handsPlaced(int figureShown, int turnDone = 0) {
    return [=](SceneFixture& f) { placeHands(f, figureShown, turnDone); };
}
inline auto turnsAre(int figureShown, int turnDone) {
    return [=](SceneFixture& f) {
        EXPECT_EQ(f.scene.flags.figureShown, figureShown);
        EXPECT_EQ(f.scene.objects.objectTurnDone, turnDone);
    };
}
inline auto heldAre(ScreenPoint left, ScreenPoint right) {
    return [=](SceneFixture& f) {
        EXPECT_EQ(f.scene.heldObjectPos, left);
        EXPECT_EQ(f.scene.rightHeldObjectPos, right);
    };
}
// Fruit upright at scale 6 at each point.
inline Picture upright(drawing::Fruit fruit, std::initializer_list<ScreenPoint> points) {
    Picture p;
    for (const ScreenPoint at : points) p.fruit(fruit, 6, at, 0, 1.57f);
    return p;
}

}  // namespace quor::scenes::testing
