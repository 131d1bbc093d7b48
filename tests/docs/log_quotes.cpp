// The rows of the log's texts that README.md, docs/log.md, docs/questions.md and
// docs/libraries.md quote: the sentences staged, or an example of examples/ as the run command
// stages it, and quor's log, line by line.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "docs/quote_rows.h"
#include "platform/text/encoding.h"
#include "support/store_fixtures.h"

namespace quor::testing {
namespace {

// The log of quor's run on the sentences (GBK) and counts staged in a home of its own that
// holds the files.
Said logOf(const std::string& tagged, const std::string& counts, const Files& files = {}) {
    const Home home;
    for (const auto& [name, bytes] : files) home.plant(name, bytes);
    stage(home, tagged, counts);
    return quorLogs(home);
}

std::string textOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    while (text.ends_with('\n')) text.pop_back();
    return text;
}

// The log of an example, staged as the run command stages it: its text in GBK, without the
// line ends that end its files.
Said exampleLog(const char* example) {
    const std::filesystem::path folder = std::filesystem::path(QUOR_SOURCE_DIR) / "examples" / example;
    return logOf(platform::utf8ToGbk(textOf(folder / "tagged.txt")).value(), textOf(folder / "counts.txt"));
}

}  // namespace

std::vector<QuoteRow> logQuoteRows() {
    // 谁拿苹果？, a who-question of a virtual dialogue (GBK).
    const std::string whoQuestion = "谁_ss00100500ry$拿_ss00200500v$苹果_ss00300500n$？_ss00000500w$";
    return {
        // The sentence of step 3 of "A sentence of your own".
        {{{"README.md", "----------p001-----------4-------n036------1-------str000-------你_ss00100400rr$"}},
         [] { return logOf("你_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$", "4,"); }},
        // Texts of the log, sentence by sentence: the tube figure's walk to its apple and its
        // reach (first, as the figure stands at the start), a proper phrase with and without its
        // head tag, 车 as an object, 筋斗.
        {{{"docs/log.md", "no function0:。"},
          {"docs/log.md", "no function0:一个苹果"},
          {"docs/log.md", "no function0:举右手"},
          {"docs/log.md", "no function0:车"},
          {"docs/log.md", "----定语-宾语"},
          {"docs/log.md", "=====posXb= "},
          {"docs/log.md", "====posX0 1="},
          {"docs/log.md", "posX0 1"},
          {"docs/log.md", "=======66 acos"},
          {"docs/log.md", "66 "},
          {"docs/log.md", "=====pX0 3="},
          {"docs/log.md", "pX0 "}},
         [] {
             return logOf("纸筒人_ss00100400n$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$"
                          "我_ss00100400rr$拿_ss00200400v$一个_ss00400400mq$苹果_ss00300400n$。_ss00000400w$"
                          "我_ss00100400rr$举_ss00200400v$右手_ss00300400n$。_ss00000400w$"
                          "我_ss00100400rr$拿_ss00200400v$车_ss00300400n$。_ss00000400w$"
                          "筋斗_ss00300400n$",
                          "4,5,4,4,1,");
         }},
        // A how-many question, whose subject 我 is no person, and no second subject.
        {{{"docs/log.md", "no function0:我"},
          {"docs/log.md", "no function0:"},
          {"docs/questions.md", "no function0:苹果_ss00300000n"},
          {"docs/questions.md", "no function0:个"},
          {"docs/questions.md", "no function0:？"}},
         [] { return exampleLog("question-how-many"); }},
        {{{"README.md", "oooooorrooooooo他"}, {"docs/questions.md", "no function0:他_ss00100000rr"}},
         [] { return exampleLog("question-who"); }},
        {"docs/questions.md", "no function0:他_ss00100500rr", [] { return exampleLog("question-want"); }},
        {"docs/questions.md", "no function0:，", [] { return exampleLog("question-how-much-money"); }},
        // A who-question that names 他, stored as the question library's record 1000, then one
        // that restarts the library: it names nobody, the subject it reads standing past the new
        // library's one line.
        {"docs/libraries.md", "00-t1000oooooorr",
         [whoQuestion] {
             const std::string fact = recordText(
                 {{0, "拿_ss00200000v"}, {1, "他_ss00100000rr"}, {2, "苹果_ss00300000n"}}, "他拿苹果？", 1);
             return logOf(whoQuestion + whoQuestion, "4,4,", {{"quor00k.txt", fact}, {"data00.txt", "999"}});
         }},
    };
}

}  // namespace quor::testing
