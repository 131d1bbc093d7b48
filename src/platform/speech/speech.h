// Speech: a text read aloud by espeak-ng with a Mandarin voice. The engine is started
// directly (no shell, no script file) with the text, as UTF-8, as its one argument after
// "--", so nothing in the text can act as an option or a command; the call waits until
// the engine ends. Off, speaking is silent; the recording form keeps what would have been
// spoken, for tests. An engine that cannot be started or that fails is said once in the
// notes, and nothing more is spoken in that run.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/notes.h"

namespace quor::platform {

enum class SpeechMode { off, engine, record };

// The longest text one call speaks (the original's 1024-byte buffer and its zero).
inline constexpr std::size_t speechTextLimit = 1023;

// The Mandarin voice that reads Latin letters as pinyin: the plain "cmn" voice reads
// much of its own dictionary as English letters and tone digits.
inline constexpr std::string_view speechVoice = "cmn-latn-pinyin";

// The engine's command line for a UTF-8 text: program, voice, "--", the text.
std::vector<std::string> speechCommand(std::string_view program, std::string_view utf8Text);

class Speech {
public:
    // `program` is looked up on PATH, or used as given when it holds a "/". `notes`: where
    // a failing engine is said (nullptr: nowhere).
    explicit Speech(SpeechMode mode, Notes* notes = nullptr, std::string program = "espeak-ng")
        : mode_(mode), notes_(notes), program_(std::move(program)) {}

    // Speaks a GBK text (cut to speechTextLimit bytes) and waits until it has been said.
    void speak(std::string_view gbk);
    // `before` runs before the engine is waited for (the display shows what is new first).
    void beforeSpeaking(std::function<void()> before) { before_ = std::move(before); }

    // What would have been spoken, as GBK; only in record mode.
    const std::vector<std::string>& recorded() const { return recorded_; }

private:
    SpeechMode mode_;
    Notes* notes_;
    std::string program_;
    std::vector<std::string> recorded_;
    std::function<void()> before_;
};

}  // namespace quor::platform
