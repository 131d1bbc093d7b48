// Feeds tagged tokens through the token loop's first steps, as a sentence would.
#pragma once
#include <string>

#include "analysis/word_classification.h"
#include "intake/input_files.h"
#include "intake/token_cutting.h"
#include "world/world.h"

namespace quor::testing {

// Indexes `tagged` as one sentence of `tokens` tokens and runs `step` after cutting each.
template <typename Step>
void forEachToken(World& world, const std::string& tagged, int tokens, Step&& step) {
    auto& in = world.intake;
    in.text.taggedText = tagged;
    in.text.sentenceParamsText = std::to_string(tokens) + ",";
    platform::Console quiet(platform::ConsoleMode::record);
    intake::parseSentenceWordCounts(in.text, quiet);
    intake::indexTaggedText(in.text);
    in.book.sentenceLastToken = tokens - 1;
    for (int t = 0; t < tokens; ++t) {
        intake::cutToken(in, world.sentence.values);
        step();
        ++in.book.tokenIndex;
    }
}

// Cuts, classifies and positions every token.
inline void classifyTokens(World& world, const std::string& tagged, int tokens) {
    forEachToken(world, tagged, tokens, [&] {
        analysis::classifyWord(world);
        intake::recordComponents(world.intake.current, world.sentence.components);
    });
}

}  // namespace quor::testing
