// What the steps before the dialogue blocks leave for them: `plus0`, the script cursors
// the acting totalled, and `sentenceText`, the tagged text up to this sentence's last
// token as the fragment completion recorded it.
#pragma once
#include <string_view>

namespace quor::dialogue {

struct SentenceWrapUp {
    int plus0 = 0;
    std::string_view sentenceText;
};

}  // namespace quor::dialogue
