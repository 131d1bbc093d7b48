// The one mechanism behind every lexicon: a table from a GBK key to a handler, filled
// from its rows the first time it is consulted. A table lists each key once: a repeated
// key is a fault of the table (debug builds stop on it when the table is filled, and the
// lexicon tests look at every table). Dispatch tables run the handler or print
// "no function0:" and the key; lookup tables give the handler's text or "NULL".
#pragma once
#include <cassert>
#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/console/console.h"

namespace quor::lexicon {

template <typename Value>
struct Row {
    std::string_view key;
    Value value;
};

template <typename Value>
class HandlerTable {
public:
    using Rows = std::span<const Row<Value>>;

    HandlerTable() = default;
    explicit HandlerTable(Rows rows) : rows_(rows) {}

    // The entry of `key`, or nullptr; registers the table on its first use.
    const Value* find(std::string_view key) {
        registerOnce();
        const auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }

    bool registered() const { return registered_; }
    // Distinct keys once registered.
    std::size_t size() {
        registerOnce();
        return entries_.size();
    }
    // Rows the registration assigns.
    std::size_t registrations() const { return rows_.size(); }

private:
    void registerOnce() {
        if (registered_) return;
        registered_ = true;
        for (const auto& row : rows_) {
            [[maybe_unused]] const bool first = entries_.emplace(row.key, row.value).second;
            assert(first && "a table lists a key twice");
        }
    }

    Rows rows_;
    std::map<std::string, Value, std::less<>> entries_;
    bool registered_ = false;
};

// The line a dispatch prints for a key its table lacks.
inline void reportMissingKey(platform::Console& console, std::string_view key) {
    console.write("no function0:");
    console.writeLine(key);
}

// Dispatch convention: runs `run(value)` for the key's entry, or reports the key.
template <typename Value, typename Run>
void dispatch(HandlerTable<Value>& table, platform::Console& console, std::string_view key, Run&& run) {
    if (const Value* value = table.find(key)) run(*value);
    else reportMissingKey(console, key);
}

// A lookup entry: its constant text, and whether consulting it prints that text first.
struct LookupText {
    std::string_view text;
    bool prints = false;
};

inline constexpr std::string_view nullText = "NULL";

// Lookup convention: the key's text, or "NULL".
inline std::string_view lookup(HandlerTable<LookupText>& table, platform::Console& console, std::string_view key) {
    const LookupText* entry = table.find(key);
    if (!entry) return nullText;
    if (entry->prints) console.writeLine(entry->text);
    return entry->text;
}

}  // namespace quor::lexicon
