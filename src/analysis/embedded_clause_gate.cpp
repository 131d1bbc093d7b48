/*
 * Screens a sentence for embedded clauses and hands it to the analysis for its number of groups.
 * The nested component lists are added up first, and a sum of zero ends the work after the opening
 * console line. Otherwise the group count and the role counts go into world.sentence.embedded
 * before the dispatch; analyseOneGroup reads the group count back from there.
 */
#include "analysis/embedded_clause_gate.h"

#include <span>

#include "analysis/group_analyses.h"
#include "analysis/position_lists.h"
#include "world/world.h"

namespace quor::analysis {
namespace {

int clauseLevelWords(const World& world, int component) {
    int n = 0;
    for (const auto& slot : world.sentence.slots.of(component).slots) n += slot.word.empty() ? 0 : 1;
    return n;
}

}  // namespace

void analyseEmbeddedClauses(World& world) {
    auto& console = world.os.console;
    console.write("-----open--从附句语法搭配--open------");
    const auto& positions = world.sentence.components;
    int nested = 0;
    for (int k = 6; k < intake::componentListCount; ++k) nested += positions.lists[static_cast<std::size_t>(k)].count;
    if (nested == 0) return;

    EmbeddedClauses& e = world.sentence.embedded;
    e.runLengths = {};
    positiveRunLengths(std::span<const int>(positions.mainNestedComponentAt).first(markedPositionLimit), e.runLengths);
    e.embeddedGroupCount = 0;
    for (int length : e.runLengths) e.embeddedGroupCount += length > 0 ? 1 : 0;
    if (e.embeddedGroupCount > 3) console.write("-语句中包含超过3个从附句将不作从附句标注。");

    for (std::size_t i = 0; i < embeddedRoleComponents.size(); ++i) {
        const int c = embeddedRoleComponents[i];
        // Filled clause-level slots beyond the words in the component's own list: 3 object slots
        // against a list count of 1 give 2.
        e.embeddedRoleCounts[i] = clauseLevelWords(world, c) - positions.lists[static_cast<std::size_t>(c - 1)].count;
    }
    switch (e.embeddedGroupCount) {
    case 1: analyseOneGroup(world); break;
    case 2: analyseTwoGroups(world); break;
    case 3: analyseThreeGroups(world); break;
    // A count of 0 or above 3 runs no group analysis.
    default: break;
    }
}

}  // namespace quor::analysis
