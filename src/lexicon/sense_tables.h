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

inline void dispatchSceneTable(World& world, std::string_view key) { dispatchSense(world, senseTable("n"), key); }
inline void dispatchSenseNr(World& world, std::string_view key) { dispatchSense(world, senseTable("nr"), key); }
inline void dispatchSenseT(World& world, std::string_view key) { dispatchSense(world, senseTable("t"), key); }
inline void dispatchSenseV(World& world, std::string_view key) { dispatchSense(world, senseTable("v"), key); }
inline void dispatchSenseVd(World& world, std::string_view key) { dispatchSense(world, senseTable("vd"), key); }
inline void dispatchSenseVshi(World& world, std::string_view key) { dispatchSense(world, senseTable("vshi"), key); }
inline void dispatchSenseVf(World& world, std::string_view key) { dispatchSense(world, senseTable("vf"), key); }
inline void dispatchSenseVi(World& world, std::string_view key) { dispatchSense(world, senseTable("vi"), key); }
inline void dispatchSenseA(World& world, std::string_view key) { dispatchSense(world, senseTable("a"), key); }
inline void dispatchSenseAd(World& world, std::string_view key) { dispatchSense(world, senseTable("ad"), key); }
inline void dispatchSenseR(World& world, std::string_view key) { dispatchSense(world, senseTable("r"), key); }
inline void dispatchSenseRr(World& world, std::string_view key) { dispatchSense(world, senseTable("rr"), key); }
inline void dispatchSenseRz(World& world, std::string_view key) { dispatchSense(world, senseTable("rz"), key); }
inline void dispatchSenseRy(World& world, std::string_view key) { dispatchSense(world, senseTable("ry"), key); }
inline void dispatchSenseRg(World& world, std::string_view key) { dispatchSense(world, senseTable("rg"), key); }
inline void dispatchSenseM(World& world, std::string_view key) { dispatchSense(world, senseTable("m"), key); }
inline void dispatchSenseMq(World& world, std::string_view key) { dispatchSense(world, senseTable("mq"), key); }
inline void dispatchSenseQ(World& world, std::string_view key) { dispatchSense(world, senseTable("q"), key); }
inline void dispatchSenseQt(World& world, std::string_view key) { dispatchSense(world, senseTable("qt"), key); }
inline void dispatchSenseD(World& world, std::string_view key) { dispatchSense(world, senseTable("d"), key); }
inline void dispatchSensePba(World& world, std::string_view key) { dispatchSense(world, senseTable("pba"), key); }
inline void dispatchSensePbei(World& world, std::string_view key) { dispatchSense(world, senseTable("pbei"), key); }
inline void dispatchSenseCc(World& world, std::string_view key) { dispatchSense(world, senseTable("cc"), key); }
inline void dispatchSenseUle(World& world, std::string_view key) { dispatchSense(world, senseTable("ule"), key); }
inline void dispatchSenseUde1(World& world, std::string_view key) { dispatchSense(world, senseTable("ude1"), key); }
inline void dispatchSenseY(World& world, std::string_view key) { dispatchSense(world, senseTable("y"), key); }
inline void dispatchSenseUrl(World& world, std::string_view key) { dispatchSense(world, senseTable("URL"), key); }
inline void dispatchSenseWj(World& world, std::string_view key) { dispatchSense(world, senseTable("wj"), key); }
inline void dispatchSenseWw(World& world, std::string_view key) { dispatchSense(world, senseTable("ww"), key); }
inline void dispatchSenseWt(World& world, std::string_view key) { dispatchSense(world, senseTable("wt"), key); }
inline void dispatchSenseWm(World& world, std::string_view key) { dispatchSense(world, senseTable("wm"), key); }
inline void dispatchSenseAdj(World& world, std::string_view key) { dispatchSense(world, senseTable("adj"), key); }

}  // namespace quor::lexicon
