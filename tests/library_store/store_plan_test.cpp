// The list walked is the list run: a step planted into a store's plan, before its append, is
// checked with every other before the store's first change, and run in its place in the list;
// what it writes is what the next store finds. The step planted is a restart's new text,
// which an ordinary store of the question library never writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "library_store/store_steps.h"
#include "library_store/store_survey.h"
#include "support/file_faults.h"
#include "support/library_test_support.h"
#include "support/store_fixtures.h"

namespace quor::library_store {
namespace {

using namespace quor::testing;

const Files threeRecordsBefore = {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}};

// The survey of a store in the question library, with `planted` put into its plan right
// before the first `before`.
Survey surveyPlanting(const TestStore& t, Step planted, Step before) {
    Survey survey = surveyOf(t.os.files, question, 0);
    auto& steps = survey.plan.steps;
    steps.insert(std::find(steps.begin(), steps.end(), before), planted);
    return survey;
}

// Stores "s" by the plan surveyed.
int storeByPlan(TestStore& t, const Survey& survey) {
    library_format::LibraryRecord record;
    record.storedText = "s";
    int last = 0;
    return runStorePlan(t.os.files, t.os.notes, question, survey, record, last);
}

// The number of the first call that is not a look, or past the last where every one is.
std::size_t firstChange(const std::vector<FileCall>& calls) {
    return static_cast<std::size_t>(std::find_if(calls.begin(), calls.end(),
                                                 [](const FileCall& call) { return !onlyLooks(call); }) -
                                    calls.begin()) + 1;
}

// The number of the first call on `file`; 0 where none is.
std::size_t firstCallOn(const std::vector<FileCall>& calls, const std::string& file) {
    const auto found = std::find_if(calls.begin(), calls.end(), [&](const FileCall& call) { return call.file == file; });
    return found == calls.end() ? 0 : static_cast<std::size_t>(found - calls.begin()) + 1;
}

TEST(StorePlan, AStepPlantedBeforeTheAppendIsCheckedThenRunInItsPlace) {
    struct Row {
        Step before;
        std::vector<FileCall> writtenInOrder;  // the planted step's text among the store's writes
    };
    const Row rows[] = {
        {Step::appendRecord, {{"pwrite", "data00.txt.new"}, {"pwrite", "quor00k.txt.new"}, {"write", "quor00k.txt"}}},
        {Step::writeCountText, {{"pwrite", "quor00k.txt.new"}, {"pwrite", "data00.txt.new"}, {"write", "quor00k.txt"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.writtenInOrder.front()));
        TestStore t;
        writeFiles(t, threeRecordsBefore);
        const Survey survey = surveyPlanting(t, Step::writeRestartText, row.before);
        std::vector<FileCall> calls;
        {
            const FileCallFaults counting;
            EXPECT_EQ(storeByPlan(t, survey), 3);
            calls = counting.calls();
        }
        // Looked at by the walk before anything is changed.
        const std::size_t looked = firstCallOn(calls, "quor00k.txt.new");
        ASSERT_NE(looked, 0U);
        EXPECT_TRUE(onlyLooks(calls[looked - 1])) << ::testing::PrintToString(calls[looked - 1]);
        EXPECT_LT(looked, firstChange(calls));
        // Run where the list puts it.
        int previous = 0;
        for (const FileCall& write : row.writtenInOrder) {
            const int at = callNumber(calls, write);
            EXPECT_GT(at, previous) << ::testing::PrintToString(write);
            previous = at;
        }
        EXPECT_EQ(workFile(t, "quor00k.txt.new"), hw);
        // What it left is a restart's leftover to the next store, which drops it.
        LaterRun next(t);
        store(next, LibraryId::question, "n");
        EXPECT_EQ(workDirectoryFiles(t), (Files{{"quor00k.txt", twoRecords + record("s", 3) + record("n", 4)},
                                                {"data00.txt", "4"},
                                                {"quor00k.txt.lock", ""}}));
    }
}

// What stands in the way of the planted step alone refuses the store, with nothing changed.
TEST(StorePlan, WhatStandsInTheWayOfAPlantedStepRefusesTheStore) {
    TestStore t;
    Files before = threeRecordsBefore;
    before["quor00k.txt.new"] = aDirectory;
    writeFiles(t, before);
    try {
        storeByPlan(t, surveyPlanting(t, Step::writeRestartText, Step::appendRecord));
        ADD_FAILURE() << "stored";
    } catch (const LibraryError& e) {
        EXPECT_NE(std::string(e.what()).find(wholePathOf(t, "quor00k.txt.new") + " is a directory"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(workDirectoryFiles(t), before);
    // Without it, the directory of the user's is passed over.
    EXPECT_EQ(storeByPlan(t, surveyOf(t.os.files, question, 0)), 3);
}

}  // namespace
}  // namespace quor::library_store
