// Mutations of fuzz inputs: one engine over a table of byte-level and structural
// mutations, and structured inputs built from the lexicon's own sense keys, with the
// further files a run reads now and then beside them.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fuzz_input.h"

namespace quor::fuzz {

struct Mutator {
    std::mt19937_64 rng;
    std::vector<std::string> dictionary;  // marks, tricky characters, whole tokens, part heads
    std::vector<std::string> senseKeys;   // tokens without their "$"

    explicit Mutator(std::uint64_t seed, std::vector<std::string> keys);

    std::size_t below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); }
    bool oneIn(std::size_t n) { return below(n) == 0; }

    // A few mutations of `input`; `other` is a second corpus entry to splice from.
    std::string mutate(std::string input, const std::string& other);
    // A well-formed input of one to four sentences of lexicon tokens, sometimes with a
    // sense digit changed or counts that do not add up, and some further files.
    std::string structuredInput();

private:
    std::string senseWord();
    std::vector<FurtherFile> furtherFiles();
};

}  // namespace quor::fuzz
