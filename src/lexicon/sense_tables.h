// The sense tables: one per part-of-speech tag (the 96 tags in their fixed order, then
// adj), each from a word's sense key to its handler, filled from its rows on first use.
// One engine dispatches them all by table; the tables that callers name have an entry point.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "intake/pos_tags.h"
#include "lexicon/handler_table.h"
#include "lexicon/sense_handler.h"

namespace quor {
struct World;
}

namespace quor::lexicon {

inline constexpr std::size_t senseTableCount = intake::posTagList.size() + 1;

// The tag of each table, in the order of SenseTableId: the tag list, then adj.
inline constexpr std::array<std::string_view, senseTableCount> senseTableTags = [] {
    std::array<std::string_view, senseTableCount> tags{};
    for (std::size_t i = 0; i < intake::posTagList.size(); ++i) tags[i] = intake::posTagList[i];
    tags.back() = "adj";
    return tags;
}();

enum class SenseTableId : std::uint8_t {};

constexpr std::optional<SenseTableId> findSenseTable(std::string_view tag) {
    for (std::size_t i = 0; i < senseTableCount; ++i)
        if (senseTableTags[i] == tag) return static_cast<SenseTableId>(i);
    return std::nullopt;
}

// The table of a tag, checked while compiling.
consteval SenseTableId senseTable(std::string_view tag) {
    const auto id = findSenseTable(tag);
    if (!id) throw "no sense table of that tag";
    return *id;
}

// The rows one table registers, in their order.
struct TableRows {
    SenseTableId table;
    std::span<const SenseRow> rows;
};

struct SenseTables {
    SenseTables();

    HandlerTable<SenseHandler>& of(SenseTableId id) { return tables[static_cast<std::size_t>(id)]; }
    std::span<const SenseRow> rowsOf(SenseTableId id) const { return rows[static_cast<std::size_t>(id)]; }

    std::array<HandlerTable<SenseHandler>, senseTableCount> tables;
    std::array<std::span<const SenseRow>, senseTableCount> rows;
};

// Runs the key's handler in the table, or prints "no function0:" and the key.
void dispatchSense(World& world, SenseTableId table, std::string_view key);

// The tables that the dialogue blocks and the acting name.
inline void dispatchSceneTable(World& world, std::string_view key) { dispatchSense(world, senseTable("n"), key); }
inline void dispatchSenseV(World& world, std::string_view key) { dispatchSense(world, senseTable("v"), key); }
inline void dispatchSenseVf(World& world, std::string_view key) { dispatchSense(world, senseTable("vf"), key); }
inline void dispatchSenseRr(World& world, std::string_view key) { dispatchSense(world, senseTable("rr"), key); }
inline void dispatchSenseM(World& world, std::string_view key) { dispatchSense(world, senseTable("m"), key); }
inline void dispatchSensePba(World& world, std::string_view key) { dispatchSense(world, senseTable("pba"), key); }
inline void dispatchSenseAdj(World& world, std::string_view key) { dispatchSense(world, senseTable("adj"), key); }

}  // namespace quor::lexicon
