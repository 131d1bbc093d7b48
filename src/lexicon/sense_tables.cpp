/*
 * Collects the rows of the table families into one handler table per tag when SenseTables is
 * constructed, then sends a key through its table to a function, a scene or the script writer.
 */
#include "lexicon/sense_tables.h"

#include "lexicon/sense_families.h"
#include "registry/scene_registry.h"
#include "world/world.h"

namespace quor::lexicon {
namespace {

constexpr std::span<const TableRows> (*families[])() = {
    verbSenseTables,      lesserVerbSenseTables, pronounSenseTables, sceneSenseTables,
    nounClassSenseTables, numeralSenseTables,    adverbSenseTables,  particleSenseTables,
};

}  // namespace

SenseTables::SenseTables() {
    for (auto family : families)
        for (const TableRows& table : family()) {
            const auto index = static_cast<std::size_t>(table.table);
            // Rows are assigned, not appended, so of two entries for the same table the later one
            // in family order would stand alone.
            rows[index] = table.rows;
            tables[index] = HandlerTable<SenseHandler>(table.rows);
        }
}

void dispatchSense(World& world, SenseTableId table, std::string_view key) {
    dispatch(world.senseTables.of(table), world.os.console, key,
             [&world](const SenseHandler& handler) { runSenseHandler(world, handler); });
}

void runSenseHandler(World& world, const SenseHandler& handler) {
    switch (handler.kind) {
        case SenseHandler::Kind::function:
            // A default-constructed handler has a null function and runs as nothing.
            if (handler.function) handler.function(world);
            break;
        case SenseHandler::Kind::scene: scenes::playScene(world, handler.scene); break;
        case SenseHandler::Kind::script: writeScript(world, *handler.script); break;
    }
}

}  // namespace quor::lexicon
