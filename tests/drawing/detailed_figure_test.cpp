/*
 * Pins down the detailed figure by the lines, ellipses and report text that drawing one pose
 * yields. Drawn draws the pose on a device context that keeps a trace, then sorts the trace into
 * strokes and ellipses, which the tests look up by their place in the drawing order. The tests
 * start from the rest pose and change a few fields, so a difference comes from those fields. The
 * report is read from the test world's log, and one test compares pixels instead of the trace.
 */
#include "drawing/detailed_figure.h"

#include <gtest/gtest.h>

#include "support/draw_trace.h"
#include "support/test_world.h"

namespace quor::drawing {
namespace {

using platform::Point;
using quor::testing::Stroke;

// Members are built in the order declared: the world and the surface must come before the context
// and the drawing that use them.
struct Drawn {
    quor::testing::TestWorld t;
    platform::Surface surface{1200, 900};
    platform::DeviceContext dc{surface, nullptr, true};
    std::vector<Stroke> strokes;
    std::vector<std::array<int, 4>> ellipses;

    explicit Drawn(const DetailedFigurePose& pose) {
        drawDetailedFigure(t.os.console, dc, RasterOp::xorPen, pose);
        strokes = quor::testing::strokesOf(dc.trace());
        for (const auto& c : dc.trace())
            if (c.op == platform::DrawCall::Op::ellipse) ellipses.push_back({c.x, c.y, c.right, c.bottom});
    }
    // Line n (from 1) of a stage: the head's 32 (34 with the forehead), then 60 of the arms,
    // 52 of the legs and 16 of the trunk outline.
    const Stroke& head(std::size_t n) const { return strokes.at(n - 1); }
    // The 128 are the 60, 52 and 16 lines after the head, so 160 strokes give 32 and 162 give 34.
    // The numbering holds only for a figure drawn in full: one skipped line shifts the numbers,
    // and fewer than 128 strokes would wrap the unsigned result.
    std::size_t headCount() const { return strokes.size() - 128; }
    const Stroke& arm(std::size_t n) const { return strokes.at(headCount() + n - 1); }
    const Stroke& leg(std::size_t n) const { return strokes.at(headCount() + 60 + n - 1); }
    const Stroke& trunk(std::size_t n) const { return strokes.at(headCount() + 112 + n - 1); }
};

// Selector 0 prints no report, so the drawing tests leave the log empty.
DetailedFigurePose rest(int selector = 0) {
    DetailedFigurePose p = detailedRestPose();
    p.reportSelector = selector;
    return p;
}

// The ends are compared in drawing order, so the same line drawn the other way round fails.
void expectLine(const Stroke& s, Point from, Point to) {
    EXPECT_EQ(s.from, from);
    EXPECT_EQ(s.to, to);
}

TEST(DetailedFigure, RestPoseFrameAndTrunkOutline) {
    const Drawn d(rest());
    // Asserted, since the lookups by number below mean nothing if a stroke is missing or added.
    ASSERT_EQ(d.strokes.size(), 160u);
    const std::vector<std::pair<Point, Point>> outline{
        {{818, 392}, {818, 363}}, {{782, 392}, {781, 364}}, {{818, 363}, {830, 318}}, {{781, 364}, {769, 318}},
        {{831, 305}, {830, 318}}, {{768, 305}, {769, 318}}, {{830, 318}, {769, 318}}, {{818, 392}, {782, 392}},
        {{818, 392}, {832, 441}}, {{832, 441}, {828, 486}}, {{800, 453}, {802, 488}}, {{828, 486}, {802, 488}},
        {{782, 392}, {767, 440}}, {{767, 440}, {771, 485}}, {{800, 453}, {797, 488}}, {{771, 485}, {797, 488}},
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        SCOPED_TRACE("trunk line " + std::to_string(i + 1));
        expectLine(d.trunk(i + 1), outline[i].first, outline[i].second);
        EXPECT_EQ(d.trunk(i + 1).pen, (Pen{platform::psSolid, 3, {0xFFFF00}}));
    }
    // Lines 1 to 4 of the outline are drawn with the face pen among the arms as well.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(d.arm(36 + i).from, d.trunk(1 + i).from);
        EXPECT_EQ(d.arm(36 + i).to, d.trunk(1 + i).to);
        // The colour differs from the trunk pen's, so the second pass does not erase the first, as
        // an equal stroke would under XOR.
        EXPECT_EQ(d.arm(36 + i).pen.colour.value, 0x000032u);
    }
    EXPECT_EQ(d.ellipses.size(), 5u);  // eyes and mouth only
    EXPECT_EQ(d.strokes.front().rop, RasterOp::xorPen);
    // The operation is set before anything else in the trace, so it already holds for the first
    // stroke.
    EXPECT_EQ(d.dc.trace().front().op, platform::DrawCall::Op::setRop);
}

TEST(DetailedFigure, RestPoseHead) {
    const Drawn d(rest());
    // Each ellipse is left, top, right, bottom. They come in pairs for the eyes, the smaller
    // within the larger (808 to 812 inside 804 to 816), and then the mouth.
    EXPECT_EQ(d.ellipses[0], (std::array{804, 259, 816, 263}));
    EXPECT_EQ(d.ellipses[1], (std::array{808, 259, 812, 263}));
    EXPECT_EQ(d.ellipses[2], (std::array{783, 259, 795, 263}));
    EXPECT_EQ(d.ellipses[3], (std::array{787, 259, 792, 263}));
    EXPECT_EQ(d.ellipses[4], (std::array{790, 278, 809, 284}));
    expectLine(d.head(1), {804, 255}, {809, 252});
    expectLine(d.head(2), {809, 252}, {813, 255});
    expectLine(d.head(5), {800, 255}, {800, 270});
    expectLine(d.head(6), {804, 271}, {795, 271});
    const std::vector<Point> ear{{819, 270}, {825, 267}, {825, 261}, {825, 255}, {819, 254}};
    for (std::size_t i = 0; i + 1 < ear.size(); ++i) expectLine(d.head(7 + i), ear[i], ear[i + 1]);
    expectLine(d.head(15), {800, 294}, {810, 288});
    EXPECT_EQ(d.head(23).to, (Point{800, 237}));  // the crown
    EXPECT_EQ(d.head(32).to, (Point{800, 294}));  // the ring closes at the chin
    EXPECT_EQ(d.head(1).pen, (Pen{platform::psSolid, 3, {0x000032}}));
}

TEST(DetailedFigure, ColourFlagOneAloneAddsForeheadStrokesAndChestEllipses) {
    DetailedFigurePose p = rest();
    p.colourFlag = 1;
    const Drawn d(p);
    // The two added strokes come first in the head group, so head numbers move up by two, while
    // arm, leg and trunk numbers stay right because headCount grows with them.
    ASSERT_EQ(d.strokes.size(), 162u);
    expectLine(d.head(1), {775, 242}, {825, 242});
    EXPECT_EQ(d.head(1).pen, (Pen{platform::psSolid, 3, {0x640000}}));
    expectLine(d.head(2), {816, 237}, {784, 237});
    EXPECT_EQ(d.head(2).pen, (Pen{platform::psSolid, 12, {0x640000}}));
    EXPECT_EQ(d.trunk(1).pen.colour.value, 0xFF00FFu);
    // The face's five ellipses keep indexes 0 to 4; the chest's two follow.
    ASSERT_EQ(d.ellipses.size(), 7u);
    EXPECT_EQ(d.ellipses[5], (std::array{802, 327, 823, 345}));
    EXPECT_EQ(d.ellipses[6], (std::array{776, 328, 797, 346}));
    // The flag is compared with 1 and not read as true or false: 2 and -1 draw the same as 0.
    for (const int flag : {0, 2, -1}) {
        p.colourFlag = flag;
        const Drawn other(p);
        EXPECT_EQ(other.strokes.size(), 160u) << flag;
        EXPECT_EQ(other.ellipses.size(), 5u) << flag;
        EXPECT_EQ(other.trunk(1).pen.colour.value, 0xFFFF00u) << flag;
    }
}

TEST(DetailedFigure, TiltedHeadUsesOppositeSlopesForTheBrowEnds) {
    DetailedFigurePose p = rest();
    p.headAngle = -1.27f;
    const Drawn d(p);
    // At rest both outer ends of the brow lie at y 255; tilted, they part to 256 and 261.
    EXPECT_EQ(d.head(1).from, (Point{815, 256}));
    EXPECT_EQ(d.head(2).to, (Point{824, 261}));
}

TEST(DetailedFigure, RestPoseArms) {
    const Drawn d(rest());
    expectLine(d.arm(1), {840, 305}, {810, 305});
    expectLine(d.arm(7), {843, 459}, {850, 469});
    EXPECT_EQ(d.arm(13).to, (Point{850, 487}));
    expectLine(d.arm(28), {759, 305}, {789, 305});
    expectLine(d.arm(29), {810, 288}, {810, 305});
    expectLine(d.arm(30), {789, 288}, {789, 305});
    expectLine(d.arm(33), {757, 319}, {751, 388});
    expectLine(d.arm(35), {751, 390}, {754, 459});
    expectLine(d.arm(60), {760, 459}, {764, 472});
    // The right arm's outline stops short of the elbow.
    EXPECT_EQ(d.arm(32).to, (Point{763, 387}));
    // The upper line ends at y 387 and the lower takes up at 390, which leaves a gap of three.
    EXPECT_EQ(d.arm(34).from, (Point{763, 390}));
}

TEST(DetailedFigure, RestPoseLegsAndFeet) {
    const Drawn d(rest());
    expectLine(d.leg(1), {818, 392}, {832, 441});
    EXPECT_EQ(d.leg(2).to, (Point{824, 530}));  // outer knee
    EXPECT_EQ(d.leg(4).from, (Point{800, 453}));
    EXPECT_EQ(d.leg(4).to, (Point{806, 532}));  // inner knee
    EXPECT_EQ(d.leg(3).to, (Point{819, 621}));  // outer ankle
    EXPECT_EQ(d.leg(5).to, (Point{811, 621}));  // inner ankle
    EXPECT_EQ(d.leg(6).from, (Point{815, 621}));
    EXPECT_EQ(d.leg(32).from, (Point{784, 621}));
    const std::vector<Point> left{{798, 659}, {802, 661}, {807, 665}, {813, 660}, {818, 654}};
    const std::vector<Point> right{{787, 662}, {783, 662}, {776, 665}, {772, 658}, {770, 650}};
    // Every second line is checked: 12, 14 to 20 on the left and 38, 40 to 46 on the right. A line
    // of the right leg stands 26 after its partner on the left, half of the 52.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(d.leg(12 + 2 * i).to, left[i]) << i;
        EXPECT_EQ(d.leg(38 + 2 * i).to, right[i]) << i;
    }
    EXPECT_EQ(d.leg(30).from, (Point{800, 453}));
}

// XOR with the same pen twice gives the old value back: 0x204060 with 0x640000 is 0x444060, and
// once more 0x204060. The background is not black, so that painting black over the figure could
// not pass for restoring it.
TEST(DetailedFigure, DrawingTwiceUnderXorRestoresThePixels) {
    DetailedFigurePose p = rest();
    p.colourFlag = 1;
    quor::testing::TestWorld t;
    platform::Surface s(1200, 900, {0x204060});
    platform::DeviceContext dc(s, nullptr, false);
    const platform::Surface before = s;
    drawDetailedFigure(t.os.console, dc, RasterOp::xorPen, p);
    // Without this check, a figure that draws nothing would pass the test.
    EXPECT_FALSE(std::equal(before.rgb().begin(), before.rgb().end(), s.rgb().begin()));
    drawDetailedFigure(t.os.console, dc, RasterOp::xorPen, p);
    EXPECT_TRUE(std::equal(before.rgb().begin(), before.rgb().end(), s.rgb().begin()));
}

TEST(DetailedFigure, UnreadArgumentsChangeNothing) {
    // Selector 20 prints all the groups, so a field that altered only the report would be caught
    // as well.
    const Drawn base(rest(20));
    DetailedFigurePose p = rest(20);
    p.unused11 = 7;
    p.unused24to26 = {9, 9, 9};
    p.unused34 = 3;
    p.rightThighBaseAngle = 0.2f;
    const Drawn changed(p);
    EXPECT_EQ(changed.strokes, base.strokes);
    EXPECT_EQ(changed.ellipses, base.ellipses);
    EXPECT_EQ(changed.t.log(), base.t.log());
}

TEST(DetailedFigure, HorizontalLimbsAndNonFiniteValuesDrawWhatTheyCan) {
    DetailedFigurePose p = rest();
    p.leftForearmAngle = 0;  // the slope is infinite
    p.spineAngles[0] = std::numeric_limits<float>::infinity();
    const Drawn d(p);
    // The strokes are read directly, as head, arm, leg and trunk numbers no longer hold once lines
    // are left out.
    for (const auto& s : d.strokes) {
        EXPECT_LE(std::abs(s.from.x), 1 << 30);
        EXPECT_LE(std::abs(s.to.y), 1 << 30);
    }
    // Some lines need the values that are not finite and are skipped; the others must still be
    // drawn.
    EXPECT_LT(d.strokes.size(), 160u);
    EXPECT_GT(d.strokes.size(), 0u);
}

// The report: labelled points, "%g" values joined by three blanks, nothing between entries.
TEST(DetailedFigureReport, HeightGroupByteForByte) {
    // The report gives the values before they are cut to whole pixels: the left ankle reads
    // 815.495 and 621.702 here and is drawn at (815, 621).
    const Drawn d(rest(12));
    EXPECT_EQ(d.t.log(),
              "----------身高---------------"
              "脑门点h009(h09x,h09y):800.127   240.7"
              "腚部会阴穴h00(h00x,h00y):800.043   454"
              "左踝关节zt2(zt2x,zt2y):815.495   621.702"
              "右踝关节t2(yt2x,yt2y):784.917   621.173");
}

TEST(DetailedFigureReport, LeftArmGroupPrintsTheShoulderUnderTheElbowLabel) {
    const Drawn d(rest(13));
    const std::string& log = d.t.log();
    // rfind with position 0 looks at the very start alone, so this asks that the log begin with
    // the text. The thumb's 850.428 and 487.191 are the drawn (850, 487).
    EXPECT_EQ(log.rfind("--------左上肢----------- 左肘关节(zj1x,zj1y):836.072   310左腕关节(zj3x,zj3y):843.068   459.702"
                        "母指尖坐标(zs0x,zs0y):850.428   487.191",
                        0),
              0u);
    EXPECT_NE(log.find("小指尖坐标(zs4x,zs4y):835.6   490.703"), std::string::npos);
    // The entry ends exactly where the log ends: nothing is written after the last one, not even a
    // line end.
    EXPECT_EQ(log.find("小指尖坐标(zs4x,zs4y):835.6   490.703") + std::string("小指尖坐标(zs4x,zs4y):835.6   490.703").size(),
              log.size());
}

TEST(DetailedFigureReport, RightLegGroupPrintsTheAnkleTwice) {
    const Drawn d(rest(16));
    EXPECT_NE(d.t.log().find("右漆关节(yt2x,yt2y):784.917   621.173右踝关节(yt2x,yt2y):784.917   621.173"),
              std::string::npos);
}

TEST(DetailedFigureReport, SelectorsChooseGroups) {
    const auto count = [](const std::string& s, const std::string& what) {
        std::size_t n = 0;
        // Steps on by one character, so a run of four blanks would count twice and spoil the
        // total.
        for (std::size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
        return n;
    };
    // 10 and 17 lie just outside the selectors of single groups, 11 to 16, and 21 just past 20,
    // which prints them all.
    for (const int none : {0, 1, 10, 17, 21, -1}) EXPECT_EQ(Drawn(rest(none)).t.log(), "") << none;
    const Drawn all(rest(20));
    const std::string& log = all.t.log();
    // 8, 4, 7, 8, 8 and 8 entries: each value pair is joined by three blanks.
    EXPECT_EQ(count(log, "   "), 43u);
    const std::vector<std::string> headers{"----------头部坐标-------------", "----------身高---------------",
                                           "--------左上肢----------- ", "--------右上肢----------- ",
                                           "--------左下肢----------- ", "--------右下肢----------- "};
    std::size_t at = 0;
    for (const auto& h : headers) {
        // Each search begins after the header before it, so the order is checked as well as the
        // presence.
        const std::size_t found = log.find(h, at);
        ASSERT_NE(found, std::string::npos) << h;
        at = found + h.size();
    }
    for (int selector = 11; selector <= 16; ++selector)
        EXPECT_EQ(Drawn(rest(selector)).t.log().rfind(headers[selector - 11], 0), 0u) << selector;
    // The colon after this label is the full-width one, unlike the other labels tested here.
    EXPECT_NE(Drawn(rest(11)).t.log().find("鼻尖坐标(h4x,h4y)："), std::string::npos);
}

TEST(DetailedFigureReport, NumbersAsTheDefaultStreamFormatWritesThem) {
    DetailedFigurePose p = rest(12);
    p.hipX = 1234567;
    // Six significant digits: a value of seven digits before the point turns to exponent form.
    EXPECT_NE(Drawn(p).t.log().find("腚部会阴穴h00(h00x,h00y):1.23457e+06   454"), std::string::npos);
    p.hipX = -800;
    // The printed point lies 0.043 right of hipX, as in the 800.043 of the height group, so -800
    // gives -799.957.
    EXPECT_NE(Drawn(p).t.log().find("腚部会阴穴h00(h00x,h00y):-799.957   454"), std::string::npos);
}

}  // namespace
}  // namespace quor::drawing
