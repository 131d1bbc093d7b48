// Sense tables for tests that must see which table got which key: every (tag, key) pair
// given gets a handler of its own that only counts its calls, in a spare scene-call slot
// above the registry's scenes, so those counts tell how often each table was sent each
// key. Every other key of every table is missing and prints "no function0:".
#pragma once
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <array>
#include <vector>

#include "lexicon/sense_tables.h"
#include "scenes/scene_names.h"
#include "world/world.h"

namespace quor::testing {

inline constexpr std::size_t probeCapacity = 32;
static_assert(scenes::sceneCount + probeCapacity <= scenes::sceneIdCapacity, "the probes' slots lie above the scenes");

constexpr scenes::SceneId probeSlot(std::size_t i) { return static_cast<scenes::SceneId>(scenes::sceneIdCapacity - 1 - i); }

template <std::size_t I>
void countProbe(World& world) {
    ++world.sceneCalls.counts[static_cast<std::size_t>(probeSlot(I))];
}

template <std::size_t... I>
constexpr std::array<lexicon::SenseFunction, sizeof...(I)> probeCounters(std::index_sequence<I...>) {
    return {&countProbe<I>...};
}

class ProbeTables {
public:
    using Entry = std::pair<std::string, std::string>;  // table tag, key

    ProbeTables(World& world, std::vector<Entry> entries) : world_(world), entries_(std::move(entries)) {
        if (entries_.size() > probeCapacity) throw std::logic_error("more probe entries than probe slots");
        static constexpr auto counters = probeCounters(std::make_index_sequence<probeCapacity>{});
        rows_.resize(lexicon::senseTableCount);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const auto table = static_cast<std::size_t>(*lexicon::findSenseTable(entries_[i].first));
            rows_[table].push_back({entries_[i].second, lexicon::SenseHandler(counters[i], "counts its calls")});
        }
        for (std::size_t t = 0; t < lexicon::senseTableCount; ++t)
            world.senseTables.tables[t] = lexicon::HandlerTable<lexicon::SenseHandler>(rows_[t]);
    }

    // How often the table of `tag` was sent `key`.
    int calls(std::string_view tag, std::string_view key) const {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == tag && entries_[i].second == key)
                return world_.sceneCalls.of(probeSlot(i));
        return -1;
    }

private:
    World& world_;
    std::vector<Entry> entries_;  // never resized once the rows point into it
    std::vector<std::vector<lexicon::SenseRow>> rows_;
};

}  // namespace quor::testing
