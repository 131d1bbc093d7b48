/*
 * Prints the closing banners of a sentence's checks, then totals the improper collocations and
 * reports the total.
 */
#include "dialogue/collocation_summary.h"

#include <numeric>

#include "world/world.h"

namespace quor::dialogue {

void summarizeImproperCollocations(World& world) {
    auto& console = world.os.console;
    auto& counters = world.sentence.counters;
    const bool first = world.intake.book.firstSentence;

    if (first) {
        console.write("----分句（2大类）结束-----");
        console.write("-----end---复句语法搭配结束----end--");
    } else {
        console.write("-----分句（2大类）结束--------");
        console.write("-------end----复句语法搭配结束------end--------");
    }
    console.write("-------语法搭配有关参考数据------open--------");

    const auto& counts = counters.improperCollocationCount;
    // Assigned, not added to, so a second run does not count anything twice.
    counters.improperTotal = std::accumulate(counts.begin(), counts.end(), 0);

    console.write("   病句(plus)信息输出：-------病句plus：         ");
    if (first) console.printf("----wdj：%d----------wyy：%d", counts[0], counters.improperTotal);
    else console.printf("%d", counters.improperTotal);
    // The question is only printed: no answer is read, and the total stays as it is.
    if (counters.improperTotal >= 1) console.write("  有语法错误！  是否屏蔽语法错误？  NO！！！  ");
    console.write("------病句plus信息结束。   ");
}

}  // namespace quor::dialogue
