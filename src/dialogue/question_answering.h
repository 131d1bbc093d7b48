// Answering a virtual question from one line of the question library: the question's
// form, the candidates that this and earlier lines matched, and the answer of the form,
// printed, drawn or handed to a scene.
#pragma once

namespace quor {
struct World;
}

namespace quor::dialogue {

enum class QuestionForm {
    howMany, what, whoIs, who, want, yesNoComplement, howManyApples, howMuchMoney, can, yesNoObject, otherwise
};

// The form of the current question, from its own slot tokens.
QuestionForm questionForm(const World& world);

// Matches line i against the candidates and gives the answer of the form.
void answerQuestion(World& world, long long line);

}  // namespace quor::dialogue
