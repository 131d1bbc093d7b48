/*
 * Pins how a HandlerTable takes over its rows on the first lookup and answers from that
 * registration afterwards. On top of it, dispatch passes a found value to a callable or logs the
 * key, and lookup returns a text or "NULL", printing it if the row asks for that.
 */
#include "lexicon/handler_table.h"

#include <gtest/gtest.h>

namespace quor::lexicon {
namespace {

constexpr Row<int> numberRows[] = {{"一", 1}, {"二", 2}, {"fun1", 7}};
// The second row's true makes lookup print the text as well as return it; the first row leaves it
// out and stays silent.
constexpr Row<LookupText> wordRows[] = {{"苹果", {"水果类"}}, {"他", {"人类", true}}};

TEST(HandlerTable, RegistersOnceOnFirstUseWhateverKeyComesFirst) {
    // Rows that change after the first use: a table that registered again would show it.
    Row<int> rows[] = {{"一", 1}, {"二", 2}, {"fun1", 7}};
    HandlerTable<int> table(rows);
    EXPECT_FALSE(table.registered());
    // Even a lookup that finds nothing registers the rows.
    EXPECT_EQ(table.find("absent"), nullptr);
    EXPECT_TRUE(table.registered());
    const int* two = table.find("二");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(*two, 2);
    EXPECT_EQ(*table.find("一"), 1);

    rows[0] = {"三", 3};
    rows[1].value = 20;
    EXPECT_EQ(table.find("三"), nullptr);
    EXPECT_EQ(*table.find("一"), 1);
    // The earlier pointer is still the entry's address, and it still reads 2 although the row now
    // says 20.
    EXPECT_EQ(table.find("二"), two);
    EXPECT_EQ(*two, 2);
    EXPECT_EQ(table.size(), 3u);
}

TEST(HandlerTable, DispatchRunsTheEntryOrReportsTheKeyOnALineOfItsOwn) {
    HandlerTable<int> table(numberRows);
    platform::Console console(platform::ConsoleMode::record);
    int ran = 0;
    const auto run = [&](int v) { ran = v; };
    dispatch(table, console, "fun1", run);
    EXPECT_EQ(ran, 7);
    dispatch(table, console, "fun1$", run);
    dispatch(table, console, "", run);
    // A table without rows reports a key just as a filled table reports an absent one.
    HandlerTable<int> empty;
    dispatch(empty, console, "走_ss00200001v", run);
    EXPECT_EQ(console.recorded(), "no function0:fun1$\nno function0:\nno function0:走_ss00200001v\n");
}

TEST(HandlerTable, LookupGivesTheTextOrNullAndPrintingEntriesPrint) {
    HandlerTable<LookupText> table(wordRows);
    platform::Console console(platform::ConsoleMode::record);
    EXPECT_EQ(lookup(table, console, "苹果"), "水果类");
    EXPECT_EQ(lookup(table, console, "梨"), "NULL");
    EXPECT_EQ(console.recorded(), "");
    EXPECT_EQ(lookup(table, console, "他"), "人类");
    EXPECT_EQ(console.recorded(), "人类\n");
}

}  // namespace
}  // namespace quor::lexicon
