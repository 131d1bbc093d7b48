// The one check of the peer's input, right after the handshake. Input that fails it is
// not analysed at all: the caller reports the message and ends the run.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quor::intake {

// A message saying what is wrong and where, or nullopt for input the program can take.
std::optional<std::string> checkInput(std::string_view taggedText, std::string_view countsText);

}  // namespace quor::intake
