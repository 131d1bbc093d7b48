// The rows of the messages that docs/running.md, docs/settings.md and docs/display.md quote:
// the run command's own lines, the log that cannot be written whole, the wait for the signal,
// the settings said back, the shell's requests and the snapshots.
#include <cerrno>
#include <string>

#include "docs/quote_rows.h"
#include "platform/text/encoding.h"

namespace quor::testing {
namespace {

// A statement and a question of four tokens each (GBK), both taken.
const std::string statement = "你_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$";
const std::string question = "你_ss00100500rr$拿_ss00200500v$什么_ss00300500ry$？_ss00000500w$";
// Two sentences that play the video scene.
const std::string watching = "我_ss00100400rr$看_ss00200400v$视频_ss00300400n$。_ss00000400w$我_ss00100400rr$"
                             "播放_ss00200400v$视频_ss00300400n$视频_ss00300400n$。_ss00000400w$";

// What quor said of the input staged in a home of its own, run as `run` says.
Said runSays(const std::string& tagged, const std::string& counts, const QuorRun& run = {}) {
    const Home home;
    stage(home, tagged, counts);
    return quorSays(home, run);
}

QuorRun withTheLog(LogGoes goes) {
    QuorRun run;
    run.log = goes;
    return run;
}

}  // namespace

std::vector<QuoteRow> runQuoteRows() {
    return {
        {"docs/running.md", "quor ended with status 0",
         [] { return runCommandSays(platform::gbkToUtf8(statement) + "\n", "4,"); }},
        // One sentence a line: the line end between them is refused, and the run command gives
        // the mend of the example's file.
        {"docs/running.md", "the tagged text that quor refused",
         [] { return runCommandSays(platform::gbkToUtf8(statement + "\n" + question) + "\n", "4,4,"); }},
        // A full-width space between two tokens and CR LF after each sentence: both kinds named,
        // and one removal of them all.
        {"docs/running.md", "quor: the input cannot be analysed: tagged text: a full-width space",
         [] {
             return runCommandSays(platform::gbkToUtf8("我_ss00100400rr$　拿_ss00200400v$苹果_ss00300400n$。_ss00000400w$"
                                                       "\r\n他_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$。"
                                                       "_ss00000400w$\r\n"),
                                   "4,4,");
         }},
        // A byte added before a word of the second sentence, which is no UTF-8; a zero byte
        // between the sentences, and counts 4,0,x, with a zero byte before the 0 (printf %b).
        {{{"docs/running.md", "stage-example.sh: /home/u/quor/examples/my-sentence/tagged.txt: byte"},
          {"docs/running.md", "the same removal on the example's counts file:"}},
         [] {
             return runCommandSays(platform::gbkToUtf8(statement) + "\\0" +
                                       platform::gbkToUtf8("他_ss00100400rr$拿_ss00200400v$") + "\\xff" +
                                       platform::gbkToUtf8("苹果_ss00300400n$。_ss00000400w$") + "\\n",
                                   "4,\\00000,x,");
         }},
        {"docs/running.md", "quor: standard output: the log could not be written whole (Broken pipe)",
         [] { return runSays(statement, "4,", withTheLog(LogGoes::intoAClosedPipe)); }},
        {"docs/running.md", "quor: standard output: the log could not be written whole (No space left on device)",
         [] { return runSays(statement, "4,", withTheLog(LogGoes::ontoAFullDisk)); }},
        {"docs/running.md", "quor: waiting for the signal file /home/u/d\\nx/",
         [] {
             const Home home;
             std::filesystem::create_directory(home.path() / "d\nx");
             return waitSays(home, home.path() / "d\nx");
         }},
        {{{"docs/running.md", "quor: the input cannot be analysed: …"}, {"docs/running.md", "quor: "}},
         [] { return runSays(statement, "3x,"); }},
        // quor's removal of the blanks, which the run command's mend writes the same.
        {"docs/running.md", "LC_ALL=C sed -E '", [] { return runSays("我_ss00100400r r$", "1,"); }},
        {"docs/settings.md", "quor: QUOR_SPEECH=OFF",
         [] {
             const Home home;
             return settingsSay(home, {{"QUOR_SPEECH", "OFF"}});
         }},
        {"docs/settings.md", "quor: /home/u/quor/run/d/Wildlife.WMV: not opened (headless)",
         [] {
             const Home home;
             home.plant("d:\\Wildlife.WMV", "a video");
             stage(home, watching, "4,5,");
             return quorSays(home);
         }},
        {"docs/settings.md", "quor: /home/u/quor/run/d/Wildlife.WMV: not opened (no regular file",
         [] { return runSays(watching, "4,5,"); }},
        // The disk found full as the picture's bytes are flushed to it; the one word's scene
        // step is the run's one picture.
        {"docs/display.md", "quor: QUOR_SNAPSHOTS:",
         [] {
             QuorRun run;
             run.snapshots = "shots";
             const auto make = [](const Home& home) { stage(home, "苹果_ss00300400n$", "1,"); };
             const int flushed = callAfter(make, run, {}, {"fflush", "scene-00001.png"});
             const Home home;
             make(home);
             const FileCallFaults failing(AtFileCall::failing(flushed, ENOSPC));
             return quorSays(home, run);
         }},
    };
}

}  // namespace quor::testing
