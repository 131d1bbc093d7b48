/*
 * Prints one closing message for a sentence. With plus0 at 5 or more, printVerdict writes the save
 * line and stops; otherwise it walks verdictRows from the top and prints the first row whose test
 * holds, in its wording for a first or a later sentence. The last row's test asks for nothing, so
 * the walk always ends in a printed row.
 */
#include "dialogue/verdict_banner.h"

#include <array>

#include "dialogue/block_support.h"
#include "dialogue/marker_codes.h"

namespace quor::dialogue {
namespace {

enum class Test { markers0To3, markers4To7, noSubjectOutsideDialogue, noSubjectInDialogue, type4, type6, type7, type5, none };

// One row: its test and the texts it prints for the first and for a later sentence.
struct VerdictRow {
    Test test;
    // Up to two texts, printed in order; a null one is skipped.
    const char* first[2];
    const char* later[2];
};

constexpr const char* robotLine = "机器人：看到听到，我才能言听计从！----------";

// Rows 1-8 need a real dialogue; every row needs plus0 below 5.
constexpr std::array<VerdictRow, 9> verdictRows{{
    {Test::markers0To3, {"-----把--被语句标注重构-------------------", robotLine}, {"-----把--被语句标注重构---------", robotLine}},
    {Test::markers4To7, {"----基于对话的-把--被语句标注重构-------------------", robotLine}, {"----基于对话的-把--被语句标注重构-----------", robotLine}},
    {Test::noSubjectOutsideDialogue, {"----基于非对话--无主句--句型---解决方案------------------", robotLine}, {"----基于非对话--无主句--句型---解决方案--------", "机器人：看到听到，我才能言听计从！-------"}},
    {Test::noSubjectInDialogue, {"----基于---对话--无主句--句型---解决方案------------------", robotLine}, {"----基于---对话--无主句--句型---解决方案-------", "机器人：看到听到，我才能言听计从！-----"}},
    {Test::type4, {"---------现实对话--陈述句-----现实---陈述句-------------------", robotLine}, {"---------现实对话--陈述句-----现实---陈述句-------", robotLine}},
    {Test::type6, {"-----现实对话--祈使句-----现实---祈使句-----------", robotLine}, {"-----现实对话--祈使句-----现实---祈使句------", "机器人：看到听到，我才能言听计从！-----"}},
    {Test::type7, {"-----现实对话---感叹句----现实---感叹句------------------", robotLine}, {"-----现实对话---感叹句----现实---感叹句------", "机器人：看到听到，我才能言听计从！------"}},
    {Test::type5, {"-----现实对话---疑问句----现实---疑问句------------------", robotLine}, {"-----现实对话---疑问句----现实---疑问句-----", "机器人：看到听到，我才能言听计从！-------"}},
    {Test::none, {"---病句---plus-------------------", nullptr}, {"--------错误提示：--------语法错误！----------", "---病句---plus-----病句---plus-----------"}},
}};

bool holds(const World& w, Test test) {
    const int type = w.sentence.values.sentenceType;
    const std::string& adverbial = tokenOf(w, Component::adverbial, 1);
    const bool noSubject = !isSet(w, Component::subject, 1);
    switch (test) {
    case Test::markers0To3: return isMarker(adverbial, std::array{0, 1, 2, 3});
    case Test::markers4To7: return isMarker(adverbial, std::array{4, 5, 6, 7});
    case Test::noSubjectOutsideDialogue: return type >= 0 && type <= 3 && noSubject;
    case Test::noSubjectInDialogue: return type >= 4 && type <= 7 && noSubject;
    // The subject tests stand before the type tests in verdictRows, so the type rows are left with
    // sentences that have a subject: type 5 without one is caught by noSubjectInDialogue.
    case Test::type4: return type == 4;
    case Test::type6: return type == 6;
    case Test::type7: return type == 7;
    case Test::type5: return type == 5;
    case Test::none: return true;
    }
    return false;
}

}  // namespace

void printVerdict(World& w, const SentenceWrapUp& wrapUp) {
    const bool first = w.intake.book.firstSentence;
    auto& console = w.os.console;
    if (wrapUp.plus0 >= 5) {
        console.write(first ? "------------保存数据文件-------------" : "-----保存数据文件-------");
        return;
    }
    const bool realDialogue = w.sentence.values.dialogueMode == 1;
    for (const auto& row : verdictRows) {
        // Outside a real dialogue only the last row can match, so mode 0 prints its texts whatever
        // the type. In a real one, type 2 with a subject and no marker falls through to it as
        // well.
        if (row.test != Test::none && (!realDialogue || !holds(w, row.test))) continue;
        for (const char* text : first ? row.first : row.later)
            if (text) console.write(text);
        // A sentence can meet several tests, for example a marker and a type; returning here keeps
        // it to the first row.
        return;
    }
}

}  // namespace quor::dialogue
