// Sense tables for tests that must see which table got which key: every (tag, key) pair
// given plays a scene of its own, one that is not built and so only counts its calls, so
// the scene call counts tell how often each table was sent each key. Every other key of
// every table is missing and prints "no function0:".
#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/sense_tables.h"
#include "scenes/scene_registry.h"
#include "world/world.h"

namespace quor::testing {

class ProbeTables {
public:
    using Entry = std::pair<std::string, std::string>;  // table tag, key

    ProbeTables(World& world, std::vector<Entry> entries) : world_(world), entries_(std::move(entries)) {
        for (std::size_t id = 0; id < scenes::sceneCount; ++id)
            if (scenes::sceneRegistry[id].body == &scenes::sceneNotBuiltYet) counters_.push_back(static_cast<scenes::SceneId>(id));
        if (counters_.size() < entries_.size()) throw std::logic_error("more probe entries than counting scenes");
        rows_.resize(lexicon::senseTableCount);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const auto table = static_cast<std::size_t>(*lexicon::findSenseTable(entries_[i].first));
            rows_[table].push_back({entries_[i].second, lexicon::SenseHandler(counters_[i])});
        }
        for (std::size_t t = 0; t < lexicon::senseTableCount; ++t)
            world.senseTables.tables[t] = lexicon::HandlerTable<lexicon::SenseHandler>(rows_[t]);
    }

    // How often the table of `tag` was sent `key`.
    int calls(std::string_view tag, std::string_view key) const {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == tag && entries_[i].second == key)
                return world_.sceneCalls.of(counters_[i]);
        return -1;
    }

private:
    World& world_;
    std::vector<Entry> entries_;  // never resized once the rows point into it
    std::vector<scenes::SceneId> counters_;  // the scenes that only count, in registry order
    std::vector<std::vector<lexicon::SenseRow>> rows_;
};

}  // namespace quor::testing
