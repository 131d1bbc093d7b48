/*
 * Checks that the improper-collocation counters are added into improperTotal and reported in the
 * log. The first sentence and later ones print different heads and figures, and the error line
 * appears when the total is not zero. The counters are written directly, so no collocation check
 * has to run before the summary.
 */
#include "dialogue/collocation_summary.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace quor::dialogue {
namespace {

using testing::TestWorld;

const std::string errorLine = "  有语法错误！  是否屏蔽语法错误？  NO！！！  ";

TEST(CollocationSummary, TotalsEveryCounterEntryAndReportsErrors) {
    struct Case {
        bool first;
        std::vector<std::pair<int, int>> counts;  // entry, value
        int total;
        std::string report;
    };
    const std::string firstHead = "----分句（2大类）结束----------end---复句语法搭配结束----end---------语法搭配有关参考数据------open--------   病句(plus)信息输出：-------病句plus：         ";
    const std::string laterHead = "-----分句（2大类）结束---------------end----复句语法搭配结束------end---------------语法搭配有关参考数据------open--------   病句(plus)信息输出：-------病句plus：         ";
    const std::string tail = "------病句plus信息结束。   ";
    // In a first sentence wdj shows entry 0 alone and wyy the whole sum: 2, 1 and 3 give wdj 2 and
    // wyy 6. With just entry 1 set, wdj is 0 but the error line still comes, because it depends on
    // the total. Later sentences print the total alone.
    const Case cases[] = {
        {true, {}, 0, firstHead + "----wdj：0----------wyy：0" + tail},
        {true, {{0, 2}, {5, 1}, {14, 3}}, 6, firstHead + "----wdj：2----------wyy：6" + errorLine + tail},
        {true, {{1, 1}}, 1, firstHead + "----wdj：0----------wyy：1" + errorLine + tail},
        {false, {}, 0, laterHead + "0" + tail},
        {false, {{0, 1}, {4, 1}}, 2, laterHead + "2" + errorLine + tail},
    };
    for (const auto& c : cases) {
        TestWorld t;
        t.world.intake.book.firstSentence = c.first;
        for (const auto& [entry, value] : c.counts)
            t.world.sentence.counters.improperCollocationCount[static_cast<std::size_t>(entry)] = value;
        summarizeImproperCollocations(t.world);
        EXPECT_EQ(t.world.sentence.counters.improperTotal, c.total);
        EXPECT_EQ(t.log(), c.report);
    }
}

}  // namespace
}  // namespace quor::dialogue
