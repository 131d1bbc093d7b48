// Sense tables for tests that must see which table got which key: every (tag, key) pair
// given plays a scene of its own, so the scene call counts tell how often each table was
// sent each key. Every other key of every table is missing and prints "no function0:".
#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/sense_tables.h"
#include "world/world.h"

namespace quor::testing {

class ProbeTables {
public:
    using Entry = std::pair<std::string, std::string>;  // table tag, key

    ProbeTables(World& world, std::vector<Entry> entries) : world_(world), entries_(std::move(entries)) {
        rows_.resize(lexicon::senseTableCount);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const auto table = static_cast<std::size_t>(*lexicon::findSenseTable(entries_[i].first));
            rows_[table].push_back({entries_[i].second, lexicon::SenseHandler(static_cast<scenes::SceneId>(i))});
        }
        for (std::size_t t = 0; t < lexicon::senseTableCount; ++t)
            world.senseTables.tables[t] = lexicon::HandlerTable<lexicon::SenseHandler>(rows_[t]);
    }

    // How often the table of `tag` was sent `key`.
    int calls(std::string_view tag, std::string_view key) const {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == tag && entries_[i].second == key)
                return world_.sceneCalls.of(static_cast<scenes::SceneId>(i));
        return -1;
    }

private:
    World& world_;
    std::vector<Entry> entries_;  // never resized once the rows point into it
    std::vector<std::vector<lexicon::SenseRow>> rows_;
};

}  // namespace quor::testing
