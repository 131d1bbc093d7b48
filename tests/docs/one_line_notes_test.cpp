// Every note stays one line whatever it holds. The documents' quotes are made in a home whose
// name holds control bytes (document_quotes_test.cpp); here, the notes whose own words hold
// such bytes, or that no document quotes, each said in such a home: the token counts quoted,
// a setting's value said back, a library's last line given its line end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "docs/quor_runs.h"
#include "platform/text/encoding.h"
#include "support/store_fixtures.h"

namespace quor::testing {
namespace {

TEST(OneLineNotes, SayWhatTheyHoldWithItsControlBytesEscaped) {
    struct Case {
        const char* what;
        std::function<Said()> said;
        std::string line;  // GBK, as the source is
    };
    const Case cases[] = {
        {"token counts that hold a line end, a refusal's words, ESC, CR and DEL",
         [] {
             const Home home;
             stage(home, "我_ss00100400rr$", "4\nquor: the input cannot be analysed: tagged text: fake\x1b[2J\r\x7f,");
             return quorSays(home);
         },
         "quor: the input cannot be analysed: token counts: count 1, \"4\\nquor: the input cannot be analysed: tagged "
         "text: fake\\x1b[2J\\r\\x7f\", is not a number of tokens; the tagged text holds 1 token; the signal file "
         "/home/u/quor/run/d/应答信号d.txt was used (it reads 0 now): write 2 into it again once the files are mended"},
        {"a setting's value with a line end, ESC and U+009B",
         [] {
             const Home home;
             return settingsSay(home, {{"QUOR_DELAY_SCALE", "1\nquor: x\x1b[2J\xc2\x9b"}});
         },
         "quor: QUOR_DELAY_SCALE=1\\nquor: x\\x1b[2J\\xc2\\x9b is not a number of nanoseconds from 0 to 1000; the "
         "default 1 is used"},
        {"a library whose last line, a note, has no line end",
         [] {
             const Home home;
             home.plant("把被句库.txt", record("one", 1) + "a note");
             home.plant("data_00.txt", "1");
             stage(home, "我_ss00100400rr$吃_ss00200400v$。_ss00000400w$把_ss00500400pba$", "4,");
             return quorSays(home);
         },
         "quor: /home/u/quor/run/把被句库.txt ended in text without a line end: one was added after it, so that the "
         "record numbered 2 stands on lines of its own"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.said(), Said{platform::gbkToUtf8(c.line)}) << c.what;
}

}  // namespace
}  // namespace quor::testing
