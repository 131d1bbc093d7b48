// The sense tables: one per part-of-speech tag (the 96 tags in their fixed order, then
// adj), each from a word's sense key to its handler, filled from its rows on first use.
// One engine dispatches them all; every table keeps its own named entry point.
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
inline void dispatchSenseNr1(World& world, std::string_view key) { dispatchSense(world, senseTable("nr1"), key); }
inline void dispatchSenseNr2(World& world, std::string_view key) { dispatchSense(world, senseTable("nr2"), key); }
inline void dispatchSenseNrj(World& world, std::string_view key) { dispatchSense(world, senseTable("nrj"), key); }
inline void dispatchSenseNrf(World& world, std::string_view key) { dispatchSense(world, senseTable("nrf"), key); }
inline void dispatchSenseNs(World& world, std::string_view key) { dispatchSense(world, senseTable("ns"), key); }
inline void dispatchSenseNsf(World& world, std::string_view key) { dispatchSense(world, senseTable("nsf"), key); }
inline void dispatchSenseNt(World& world, std::string_view key) { dispatchSense(world, senseTable("nt"), key); }
inline void dispatchSenseNz(World& world, std::string_view key) { dispatchSense(world, senseTable("nz"), key); }
inline void dispatchSenseNl(World& world, std::string_view key) { dispatchSense(world, senseTable("nl"), key); }
inline void dispatchSenseNg(World& world, std::string_view key) { dispatchSense(world, senseTable("ng"), key); }
inline void dispatchSenseNw(World& world, std::string_view key) { dispatchSense(world, senseTable("nw"), key); }
inline void dispatchSenseT(World& world, std::string_view key) { dispatchSense(world, senseTable("t"), key); }
inline void dispatchSenseTg(World& world, std::string_view key) { dispatchSense(world, senseTable("tg"), key); }
inline void dispatchSenseS(World& world, std::string_view key) { dispatchSense(world, senseTable("s"), key); }
inline void dispatchSenseF(World& world, std::string_view key) { dispatchSense(world, senseTable("f"), key); }
inline void dispatchSenseV(World& world, std::string_view key) { dispatchSense(world, senseTable("v"), key); }
inline void dispatchSenseVd(World& world, std::string_view key) { dispatchSense(world, senseTable("vd"), key); }
inline void dispatchSenseVn(World& world, std::string_view key) { dispatchSense(world, senseTable("vn"), key); }
inline void dispatchSenseVshi(World& world, std::string_view key) { dispatchSense(world, senseTable("vshi"), key); }
inline void dispatchSenseVyou(World& world, std::string_view key) { dispatchSense(world, senseTable("vyou"), key); }
inline void dispatchSenseVf(World& world, std::string_view key) { dispatchSense(world, senseTable("vf"), key); }
inline void dispatchSenseVx(World& world, std::string_view key) { dispatchSense(world, senseTable("vx"), key); }
inline void dispatchSenseVi(World& world, std::string_view key) { dispatchSense(world, senseTable("vi"), key); }
inline void dispatchSenseVl(World& world, std::string_view key) { dispatchSense(world, senseTable("vl"), key); }
inline void dispatchSenseVg(World& world, std::string_view key) { dispatchSense(world, senseTable("vg"), key); }
inline void dispatchSenseA(World& world, std::string_view key) { dispatchSense(world, senseTable("a"), key); }
inline void dispatchSenseAd(World& world, std::string_view key) { dispatchSense(world, senseTable("ad"), key); }
inline void dispatchSenseAn(World& world, std::string_view key) { dispatchSense(world, senseTable("an"), key); }
inline void dispatchSenseAg(World& world, std::string_view key) { dispatchSense(world, senseTable("ag"), key); }
inline void dispatchSenseAl(World& world, std::string_view key) { dispatchSense(world, senseTable("al"), key); }
inline void dispatchSenseB(World& world, std::string_view key) { dispatchSense(world, senseTable("b"), key); }
inline void dispatchSenseBl(World& world, std::string_view key) { dispatchSense(world, senseTable("bl"), key); }
inline void dispatchSenseZ(World& world, std::string_view key) { dispatchSense(world, senseTable("z"), key); }
inline void dispatchSenseR(World& world, std::string_view key) { dispatchSense(world, senseTable("r"), key); }
inline void dispatchSenseRr(World& world, std::string_view key) { dispatchSense(world, senseTable("rr"), key); }
inline void dispatchSenseRz(World& world, std::string_view key) { dispatchSense(world, senseTable("rz"), key); }
inline void dispatchSenseRzt(World& world, std::string_view key) { dispatchSense(world, senseTable("rzt"), key); }
inline void dispatchSenseRzs(World& world, std::string_view key) { dispatchSense(world, senseTable("rzs"), key); }
inline void dispatchSenseRzv(World& world, std::string_view key) { dispatchSense(world, senseTable("rzv"), key); }
inline void dispatchSenseRy(World& world, std::string_view key) { dispatchSense(world, senseTable("ry"), key); }
inline void dispatchSenseRyt(World& world, std::string_view key) { dispatchSense(world, senseTable("ryt"), key); }
inline void dispatchSenseRys(World& world, std::string_view key) { dispatchSense(world, senseTable("rys"), key); }
inline void dispatchSenseRyv(World& world, std::string_view key) { dispatchSense(world, senseTable("ryv"), key); }
inline void dispatchSenseRg(World& world, std::string_view key) { dispatchSense(world, senseTable("rg"), key); }
inline void dispatchSenseM(World& world, std::string_view key) { dispatchSense(world, senseTable("m"), key); }
inline void dispatchSenseMq(World& world, std::string_view key) { dispatchSense(world, senseTable("mq"), key); }
inline void dispatchSenseQ(World& world, std::string_view key) { dispatchSense(world, senseTable("q"), key); }
inline void dispatchSenseQv(World& world, std::string_view key) { dispatchSense(world, senseTable("qv"), key); }
inline void dispatchSenseQt(World& world, std::string_view key) { dispatchSense(world, senseTable("qt"), key); }
inline void dispatchSenseD(World& world, std::string_view key) { dispatchSense(world, senseTable("d"), key); }
inline void dispatchSenseP(World& world, std::string_view key) { dispatchSense(world, senseTable("p"), key); }
inline void dispatchSensePba(World& world, std::string_view key) { dispatchSense(world, senseTable("pba"), key); }
inline void dispatchSensePbei(World& world, std::string_view key) { dispatchSense(world, senseTable("pbei"), key); }
inline void dispatchSenseC(World& world, std::string_view key) { dispatchSense(world, senseTable("c"), key); }
inline void dispatchSenseCc(World& world, std::string_view key) { dispatchSense(world, senseTable("cc"), key); }
inline void dispatchSenseU(World& world, std::string_view key) { dispatchSense(world, senseTable("u"), key); }
inline void dispatchSenseUzhe(World& world, std::string_view key) { dispatchSense(world, senseTable("uzhe"), key); }
inline void dispatchSenseUle(World& world, std::string_view key) { dispatchSense(world, senseTable("ule"), key); }
inline void dispatchSenseUguo(World& world, std::string_view key) { dispatchSense(world, senseTable("uguo"), key); }
inline void dispatchSenseUde1(World& world, std::string_view key) { dispatchSense(world, senseTable("ude1"), key); }
inline void dispatchSenseUde2(World& world, std::string_view key) { dispatchSense(world, senseTable("ude2"), key); }
inline void dispatchSenseUde3(World& world, std::string_view key) { dispatchSense(world, senseTable("ude3"), key); }
inline void dispatchSenseUsuo(World& world, std::string_view key) { dispatchSense(world, senseTable("usuo"), key); }
inline void dispatchSenseUdeng(World& world, std::string_view key) { dispatchSense(world, senseTable("udeng"), key); }
inline void dispatchSenseUyy(World& world, std::string_view key) { dispatchSense(world, senseTable("uyy"), key); }
inline void dispatchSenseUdh(World& world, std::string_view key) { dispatchSense(world, senseTable("udh"), key); }
inline void dispatchSenseUls(World& world, std::string_view key) { dispatchSense(world, senseTable("uls"), key); }
inline void dispatchSenseUzhi(World& world, std::string_view key) { dispatchSense(world, senseTable("uzhi"), key); }
inline void dispatchSenseUlian(World& world, std::string_view key) { dispatchSense(world, senseTable("ulian"), key); }
inline void dispatchSenseE(World& world, std::string_view key) { dispatchSense(world, senseTable("e"), key); }
inline void dispatchSenseY(World& world, std::string_view key) { dispatchSense(world, senseTable("y"), key); }
inline void dispatchSenseO(World& world, std::string_view key) { dispatchSense(world, senseTable("o"), key); }
inline void dispatchSenseH(World& world, std::string_view key) { dispatchSense(world, senseTable("h"), key); }
inline void dispatchSenseK(World& world, std::string_view key) { dispatchSense(world, senseTable("k"), key); }
inline void dispatchSenseX(World& world, std::string_view key) { dispatchSense(world, senseTable("x"), key); }
inline void dispatchSenseXx(World& world, std::string_view key) { dispatchSense(world, senseTable("xx"), key); }
inline void dispatchSenseXu(World& world, std::string_view key) { dispatchSense(world, senseTable("xu"), key); }
inline void dispatchSenseUrl(World& world, std::string_view key) { dispatchSense(world, senseTable("URL"), key); }
inline void dispatchSenseW(World& world, std::string_view key) { dispatchSense(world, senseTable("w"), key); }
inline void dispatchSenseWkz(World& world, std::string_view key) { dispatchSense(world, senseTable("wkz"), key); }
inline void dispatchSenseWky(World& world, std::string_view key) { dispatchSense(world, senseTable("wky"), key); }
inline void dispatchSenseWyz(World& world, std::string_view key) { dispatchSense(world, senseTable("wyz"), key); }
inline void dispatchSenseWyy(World& world, std::string_view key) { dispatchSense(world, senseTable("wyy"), key); }
inline void dispatchSenseWj(World& world, std::string_view key) { dispatchSense(world, senseTable("wj"), key); }
inline void dispatchSenseWw(World& world, std::string_view key) { dispatchSense(world, senseTable("ww"), key); }
inline void dispatchSenseWt(World& world, std::string_view key) { dispatchSense(world, senseTable("wt"), key); }
inline void dispatchSenseWd(World& world, std::string_view key) { dispatchSense(world, senseTable("wd"), key); }
inline void dispatchSenseWf(World& world, std::string_view key) { dispatchSense(world, senseTable("wf"), key); }
inline void dispatchSenseWn(World& world, std::string_view key) { dispatchSense(world, senseTable("wn"), key); }
inline void dispatchSenseWm(World& world, std::string_view key) { dispatchSense(world, senseTable("wm"), key); }
inline void dispatchSenseWs(World& world, std::string_view key) { dispatchSense(world, senseTable("ws"), key); }
inline void dispatchSenseWp(World& world, std::string_view key) { dispatchSense(world, senseTable("wp"), key); }
inline void dispatchSenseWb(World& world, std::string_view key) { dispatchSense(world, senseTable("wb"), key); }
inline void dispatchSenseWh(World& world, std::string_view key) { dispatchSense(world, senseTable("wh"), key); }
inline void dispatchSenseAdj(World& world, std::string_view key) { dispatchSense(world, senseTable("adj"), key); }

}  // namespace quor::lexicon
