// Whether a sentence is spoken: four guarded cases tried in order. A spoken sentence is
// shown on the drawing device context and read aloud; only the fourth case, a faultless
// statement, command or exclamation, goes on to be acted out.
#pragma once
#include <array>
#include <string_view>

namespace quor {
struct World;
}

namespace quor::dialogue {

enum class SpeechCase { none = 0, marker = 1, noSubjectOutsideDialogue = 2, noSubject = 3, faultless = 4 };

// The first case whose condition holds for the current sentence.
SpeechCase chooseSpeechCase(const World& world);

// Runs the gate; speaks, waits and clears as the case asks. True when the sentence is to
// be acted out.
bool speakSentence(World& world);

}  // namespace quor::dialogue
