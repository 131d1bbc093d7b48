// X errors that are no fault of the run. SDL wakes its wait for events by sending an event to
// a window over a second connection to the X server; when that window was destroyed in the
// meantime (closing it is what ended the wait), the server answers BadWindow, and Xlib's
// default handler would end the run with status 1 as it closes. Such an error is passed over;
// every other one goes to the handler that stood before. Installed before SDL starts, so that
// SDL chains to it and puts it back, not the default, as it closes its connections.
#pragma once

namespace quor::platform {

// Installs the handler, once a run; nothing where libX11 cannot be loaded.
void passOverSendsToGoneWindows();

}  // namespace quor::platform
