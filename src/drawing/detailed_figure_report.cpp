// The coordinate report of the detailed figure.
#include <initializer_list>

#include "drawing/detailed_figure_parts.h"

namespace quor::drawing::detailed {
namespace {

// The coordinate report: groups of labelled points, each value as "%g" prints it.
struct ReportEntry {
    const char* label;
    // Null in the entries for digits. Each entry sets either this or the digits member, and the
    // report chooses by testing digits, not the finger index.
    P Figure::*point;
    int finger = -1;  // >= 0: a fingertip or toe tip of the digits below instead
    std::array<Finger, 5> Figure::*digits = nullptr;
};
struct ReportGroup {
    int selector;
    const char* header;
    // The list only refers to its array. That array lives as long as the table because the groups
    // are brace-initialised inside a namespace-scope object; a group given a constructor, or
    // copied out of a temporary, would be left with a dangling list.
    std::initializer_list<ReportEntry> entries;
};

// Must stay different from the selectors of the groups, or asking for that one group would print
// them all.
constexpr int reportAll = 20;

// Groups and entries are printed in table order. The size is part of the type, so a seventh group
// needs the 6 raised as well. A digit entry names its index, 0 for the thumb or big toe up to 4,
// and the array it belongs to.
const std::array<ReportGroup, 6> reportGroups{{
    {11, "----------头部坐标-------------",
     {{"鼻尖坐标(h4x,h4y)：", &Figure::h4}, {"左眼坐标(h5x,h5y)：", &Figure::h5}, {"右眼坐标(h6x,h6y)：", &Figure::h6},
      {"左耳孔坐标(h11x,h11y)：", &Figure::h11}, {"右耳孔坐标(h10x,h10y)：", &Figure::h10},
      {"眉尖中点坐标(h16x,h16y)：", &Figure::h16}, {"嘴巴椭圆坐标(h18x,h18y)：", &Figure::h18},
      {"嘴巴椭圆坐标(h19x,h19y)：", &Figure::h19}}},
    {12, "----------身高---------------",
     {{"脑门点h009(h09x,h09y):", &Figure::h09}, {"腚部会阴穴h00(h00x,h00y):", &Figure::h00},
      {"左踝关节zt2(zt2x,zt2y):", &Figure::zt2}, {"右踝关节t2(yt2x,yt2y):", &Figure::yt2}}},
    {13, "--------左上肢----------- ",
     {{"左肘关节(zj1x,zj1y):", &Figure::zj1}, {"左腕关节(zj3x,zj3y):", &Figure::zj3},
      {"母指尖坐标(zs0x,zs0y):", nullptr, 0, &Figure::leftFingers}, {"2指尖坐标(zs1x,zs1y):", nullptr, 1, &Figure::leftFingers},
      {"中指尖坐标(zs2x,zs2y):", nullptr, 2, &Figure::leftFingers}, {"无名指尖坐标(zs3x,zs3y):", nullptr, 3, &Figure::leftFingers},
      {"小指尖坐标(zs4x,zs4y):", nullptr, 4, &Figure::leftFingers}}},
    {14, "--------右上肢----------- ",
     {{"右肩关节(yj1x,yj1y):", &Figure::yj1}, {"右肘关节(yj2x,yj2y):", &Figure::yj2}, {"右腕关节(yj3x,yj3y):", &Figure::yj3},
      {"母指尖坐标(ys0x,ys0y):", nullptr, 0, &Figure::rightFingers}, {"2指尖坐标(ys1x,ys1y):", nullptr, 1, &Figure::rightFingers},
      {"中指尖坐标(ys2x,ys2y):", nullptr, 2, &Figure::rightFingers}, {"无名指尖坐标(ys3x,ys3y):", nullptr, 3, &Figure::rightFingers},
      {"小指尖坐标(ys4x,ys4y):", nullptr, 4, &Figure::rightFingers}}},
    {15, "--------左下肢----------- ",
     {{"左胯关节(zt0x,zt0y):", &Figure::zt0}, {"左漆关节(zt1x,zt1y):", &Figure::zt1}, {"左踝关节(zt2x,zt2y):", &Figure::zt2},
      {"左足母指尖坐标(zu0x,zu0y):", nullptr, 0, &Figure::leftToes}, {"左足2指尖坐标(zu1x,zu1y):", nullptr, 1, &Figure::leftToes},
      {"左足中指尖坐标(zu2x,zu2y):", nullptr, 2, &Figure::leftToes}, {"左足无名指尖坐标(zu3x,zs3y):", nullptr, 3, &Figure::leftToes},
      {"左足小指尖坐标(zu4x,zu4y):", nullptr, 4, &Figure::leftToes}}},
    {16, "--------右下肢----------- ",
     {{"右胯关节(yt0x,yt0y):", &Figure::yt0}, {"右漆关节(yt2x,yt2y):", &Figure::yt2}, {"右踝关节(yt2x,yt2y):", &Figure::yt2},
      {"右足母指尖坐标(yu0x,yu0y):", nullptr, 0, &Figure::rightToes}, {"右足2指尖坐标(yu1x,yu1y):", nullptr, 1, &Figure::rightToes},
      {"右足中指尖坐标(yu2x,yu2y):", nullptr, 2, &Figure::rightToes}, {"右足无名指尖坐标(yu3x,yu3y):", nullptr, 3, &Figure::rightToes},
      {"右足小指尖坐标(yu4x,yu4y):", nullptr, 4, &Figure::rightToes}}},
}};

}  // namespace

void reportCoordinates(platform::Console& console, int selector, const Figure& f) {
    for (const ReportGroup& g : reportGroups) {
        // Selector 13 passes only its own group, 20 passes each one, and a value such as 0 skips
        // them all, so nothing is written.
        if (selector != reportAll && selector != g.selector) continue;
        console.write(g.header);
        for (const ReportEntry& e : g.entries) {
            // Digit tips are held in double precision and rounded here, so they print with the
            // same precision as the other points.
            const P p = e.digits ? rounded((f.*e.digits)[e.finger].tip) : f.*e.point;
            // %g keeps six significant digits, so 1234.567 appears as 1234.57. The label goes in
            // as an argument, so a percent sign in it would print as it is.
            console.printf("%s%g   %g", e.label, static_cast<double>(p.x), static_cast<double>(p.y));
        }
    }
}

}  // namespace quor::drawing::detailed
