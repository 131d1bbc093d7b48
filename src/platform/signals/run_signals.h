// The signals a run sets, all in one place. The program's main routine sets them once, first:
// - SIGINT and SIGTERM end the run at its next safe point (interruption.h);
// - SIGXFSZ and SIGPIPE are ignored, so that a write past a limit on the size of files
//   (ulimit -f) or into a pipe whose reader has gone (a pager quit early) fails (EFBIG,
//   EPIPE) instead of killing the process: the file is cut back and the failure said as on
//   a full disk, or the log is said as cut short and the run goes on to write its libraries;
// - SIGCHLD is at its default whatever the parent left: ignored, the system would take the
//   programs quor starts away as they end, and no wait for the speech engine could see it end.
// The programs quor starts have every signal at its default again (shell/spawn.h).
#pragma once

namespace quor::platform {

void setRunSignals();

}  // namespace quor::platform
