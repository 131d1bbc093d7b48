// The current sentence stored in its library: its record made of its word slots and its
// text, and the number it was stored as printed.
#include "dialogue/sentence_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/dialogue_test_support.h"
#include "support/library_test_support.h"

namespace quor::dialogue {
namespace {

using namespace quor::testing;
using intake::Component;
using library_store::LibraryId;

TEST(SentenceStore, TheFirstStoreWritesOneRecordCountsItAndPrintsItsNumber) {
    TestWorld t;
    putWords(t.world, Component::predicate, {"吃_ss00200400v"});
    putWords(t.world, Component::subject, {"我_ss00100400rr"});
    putWords(t.world, Component::adverbial, {"把_ss00500400pba", "苹果_ss00500400n"});
    storeSentence(t.world, LibraryId::baBei, "我_ss00100400rr$把_ss00500400pba");
    const std::string file = workFile(t, baBei.library);
    EXPECT_EQ(file, baSentenceRecord("我_ss00100400rr$把_ss00500400pba", 1));
    // One record: its opening line, 6 groups of 8 word lines, its text, the reserved text and
    // 3 reserved numbers, its number.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 55);
    EXPECT_EQ(workFile(t, baBei.count), "1");  // the missing count file was an empty library
    EXPECT_EQ(t.log(), "1");
    EXPECT_EQ(t.world.store.library(LibraryId::baBei).recordCount, 1);
}

TEST(SentenceStore, ControlBytesNeverReachARecord) {
    TestWorld t;
    putWords(t.world, Component::subject, {"苹\n果_ss00100400n"});
    storeSentence(t.world, LibraryId::baBei, "a\r\nb\tc\x7f");
    const std::string file = workFile(t, baBei.library);
    EXPECT_EQ(file, recordText({{1, "苹果_ss00100400n"}}, "abc", 1));
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 55);
}

}  // namespace
}  // namespace quor::dialogue
