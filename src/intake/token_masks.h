// The masks of the tagged text: every "@" (the mask of the token cutting) is read as "0",
// as the intake reads the text.
#pragma once
#include <string>

namespace quor::intake {

// The tagged text as the program reads it: every "@" turned into "0" before anything else, in
// a word, a sense code or a tag alike.
std::string& readMasksAsZero(std::string& text);

}  // namespace quor::intake
