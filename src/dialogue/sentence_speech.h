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

// The markers of a sentence outside dialogue (sentence-type digit 0 to 3) that make
// speech case 1 when they fill adverbial slot 1: 把, 被, 让, 叫 as adverbial, 叫 in its
// fifth code. Row X is sentence-type digit X.
inline constexpr std::array<std::array<std::string_view, 5>, 4> baBeiMarkerCodes = {{
    {"把_ss00500000pba", "被_ss00500000pbei", "让_ss00500000v", "叫_ss00500000v", "叫_ss00200000v"},
    {"把_ss00500100pba", "被_ss00500100pbei", "让_ss00500100v", "叫_ss00500100v", "叫_ss00200100pba"},
    {"把_ss00500200pba", "被_ss00500200pbei", "让_ss00500200v", "叫_ss00500200v", "叫_ss00200200v"},
    {"把_ss00500300pba", "被_ss00500300pbei", "让_ss00500300v", "叫_ss00500300v", "叫_ss00200300v"},
}};

// The first case whose condition holds for the current sentence.
SpeechCase chooseSpeechCase(const World& world);

// Runs the gate; speaks, waits and clears as the case asks. True when the sentence is to
// be acted out.
bool speakSentence(World& world);

}  // namespace quor::dialogue
