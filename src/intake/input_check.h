// The one check of the peer's input, right after the handshake. Input that fails it is
// not analysed at all: the caller reports the message and ends the run. Both files are judged
// in one pass, whatever either holds, so that one round of mending meets every fault. Marks
// are found character by character: the second byte of a GBK character is never a mark.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "intake/input_files.h"

namespace quor::intake {

// A message saying what is wrong and where, or nullopt for input the program can take. The
// messages are UTF-8: the GBK text they quote is converted where it is quoted. `names` are
// the files as the message names them.
std::optional<std::string> checkInput(std::string_view taggedText, std::string_view countsText,
                                      const InputNames& names = {});

// The same for the input as read: also a file that could not be read, input past the read
// limit, and a signal that could not be acknowledged are refused (a file's fault, the other
// file's and the signal's all said; a file that could not be read whole is not judged further,
// and of a text past its read limit what was read up to its last whole token is judged, its
// counts without their sum). Once the signal was acknowledged, a refusal also says
// that the signal must be given again: it ends with signalUsed.
std::optional<std::string> checkTakenInput(const InputRead& input);

// What every refusal made once the signal was taken ends with, the input's or a library's:
// "; the signal file <path> was used (it reads 0 now): write 2 into it again once the files
// are mended".
std::string signalUsed(const InputNames& names);

}  // namespace quor::intake
