#include "analysis/compound_sentence_step.h"

#include "analysis/collocation_check.h"
#include "analysis/compound_clause_checks.h"
#include "analysis/compound_split.h"
#include "analysis/sub_clause_report.h"
#include "world/world.h"

namespace quor::analysis {
namespace {

constexpr Banner stepOpens{"--复句语法搭配开始--open--", "--open--复句语法搭配开始--open--"};
constexpr Banner firstCategoryEnds{"--------分句（1大类）结束----------", "-----分句（1大类）结束------"};
// Clause 6's last total line, printed whether clause 6 was checked or not.
constexpr TotalLine lastClauseTotal{"---wfj5------", "----"};
constexpr int lastClauseRow = 9;

// The checks' gate: a compound sentence with clause words and no sub-clause words.
bool isPlainCompoundSentence(const World& world) {
    const auto& c = world.sentence.components;
    return c.positionCount > 0 && c.mainWordCount == 0 && c.clauseWordCount > 0 && c.clauseNestedWordCount == 0;
}

}  // namespace

void runCompoundSentenceStep(World& world) {
    auto& console = world.os.console;
    const bool first = world.intake.book.firstSentence;
    console.write(first ? stepOpens.first : stepOpens.later);
    if (isPlainCompoundSentence(world)) {
        console.write("该复句的分句不包函从附附句。");
        const CompoundSplit split = splitCompoundClauses(console, world.sentence.components, world.sentence.slots);
        // The counting scenes size their rows by clause 1 until the next split.
        auto& counting = world.scene.nature.counting;
        counting.clause1SubjectCount = split.clause(1).countOf(intake::Component::subject);
        counting.clause1ObjectCount = split.clause(1).countOf(intake::Component::object);
        checkCompoundClauses(world, split);
    }
    console.write(lastClauseTotal.before);
    console.printf("%d", world.sentence.counters.improperCollocationCount[static_cast<std::size_t>(
                             improperCountEntry(lastClauseRow))]);
    console.write(lastClauseTotal.after);
    console.write(first ? firstCategoryEnds.first : firstCategoryEnds.later);
    reportSubClauseGroups(world);
}

}  // namespace quor::analysis
