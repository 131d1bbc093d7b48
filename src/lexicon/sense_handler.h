// What a sense table holds for a key: a function of the world with the words that say
// what it does, a scene by its registry name, or a script row for the one script writer.
// Tables are arrays of rows in their listed order; rows of script data with several keys
// become one row per key.
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

#include "lexicon/handler_table.h"
#include "lexicon/script_row.h"
#include "lexicon/sense_effect.h"
#include "scenes/scene_names.h"

namespace quor::lexicon {

struct SenseHandler {
    enum class Kind : std::uint8_t { function, scene, script };

    constexpr SenseHandler() = default;
    constexpr SenseHandler(SenseEffect effect) : function(effect.run), what(effect.what) {}
    constexpr SenseHandler(SenseFunction f, std::string_view words) : SenseHandler(SenseEffect{f, words}) {}
    constexpr SenseHandler(scenes::SceneId id) : kind(Kind::scene), scene(id) {}
    constexpr explicit SenseHandler(const ScriptRow* row) : kind(Kind::script), script(row) {}

    Kind kind = Kind::function;
    SenseFunction function = nullptr;
    std::string_view what;  // what the function does, in words
    scenes::SceneId scene{};
    const ScriptRow* script = nullptr;
};

using SenseRow = Row<SenseHandler>;

// Runs the handler once: calls the function, plays the scene or writes the script.
void runSenseHandler(World& world, const SenseHandler& handler);

// A scene handler by its registry name, checked while compiling.
consteval SenseHandler scene(std::string_view name) { return SenseHandler(scenes::sceneNamed(name)); }

// A script row that tables register under keys of their own.
constexpr SenseHandler script(const ScriptRow& row) { return SenseHandler(&row); }

template <std::size_t N>
constexpr std::size_t keyCount(const ScriptRow (&scripts)[N]) {
    std::size_t count = 0;
    for (const ScriptRow& row : scripts) count += row.keys.size();
    return count;
}

// One sense row per key of the script rows, in their order.
template <const auto& scripts>
constexpr auto keyedRows() {
    std::array<SenseRow, keyCount(scripts)> rows{};
    std::size_t next = 0;
    for (const ScriptRow& script : scripts)
        for (std::string_view key : script.keys) rows[next++] = {key, SenseHandler(&script)};
    return rows;
}

// The parts of one table, one after another.
template <std::size_t... N>
constexpr std::array<SenseRow, (N + ...)> joinRows(const std::array<SenseRow, N>&... parts) {
    std::array<SenseRow, (N + ...)> rows{};
    std::size_t next = 0;
    ([&] { for (const SenseRow& row : parts) rows[next++] = row; }(), ...);
    return rows;
}

}  // namespace quor::lexicon
