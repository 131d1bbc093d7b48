// The routes held against the real senders: each drive of a route is run with a probe
// word of every tag on a fresh world whose tables count the keys the routes name; what
// else the word is sent as shows as a missing key in the log.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/sense_tables.h"
#include "probe_tables.h"
#include "sense_routes.h"
#include "support/test_world.h"

namespace quor::dialogue::testing {
namespace {

using Entry = quor::testing::ProbeTables::Entry;  // table tag, key

constexpr std::string_view probeWord = "探";

// The tags a probe word is given: every tag of a key in the sense tables and every tag a
// route names.
std::vector<std::string> probeTags() {
    std::vector<std::string> tags;
    const auto addTag = [&](std::string_view tag) {
        if (std::find(tags.begin(), tags.end(), tag) == tags.end()) tags.emplace_back(tag);
    };
    const lexicon::SenseTables tables;
    for (std::size_t i = 0; i < lexicon::senseTableCount; ++i)
        for (const lexicon::SenseRow& row : tables.rowsOf(static_cast<lexicon::SenseTableId>(i)))
            if (const auto parts = partsOf(row.key)) addTag(parts->tag);
    for (const Route& r : senderRoutes())
        for (std::string_view tag : r.tags) addTag(tag);
    return tags;
}

std::string probeOf(const Drive& drive, std::string_view tag) {
    return std::string(probeWord) + "_ss" + std::string(drive.digits) + std::string(tag);
}

// What a route sends when a drive gives it `word`: nullopt when the route does not take
// the word's tag, or no table has its tag.
std::optional<Entry> sentBy(const Route& r, const std::string& word, std::string_view tag) {
    const std::string_view table = r.table.empty() ? tag : r.table;
    if (!takesTag(r, tag) || !lexicon::findSenseTable(table)) return std::nullopt;
    return Entry{std::string(table), r.recoding->apply(word)};
}

bool drivenBy(const Route& r, const Drive* drive) {
    return std::find(r.drives.begin(), r.drives.end(), drive) != r.drives.end();
}

std::string routeName(const Route& r) {
    return std::string(senderName(r.sender)) + " (" + std::string(r.what) + (r.role.empty() ? "" : ", ") +
           std::string(r.role) + ")";
}

template <typename T>
void addOnce(std::vector<T>& list, T item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

// The keys the log says are missing from their tables.
std::vector<std::string> missingKeys(std::string_view log) {
    constexpr std::string_view missing = "no function0:";
    std::vector<std::string> keys;
    for (std::size_t at = log.find(missing); at != std::string_view::npos; at = log.find(missing, at + 1)) {
        const std::size_t from = at + missing.size();
        addOnce(keys, std::string(log.substr(from, log.find('\n', from) - from)));
    }
    return keys;
}

std::string listed(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

class Probes {
public:
    Probes() : tags_(probeTags()) {
        for (const Route& r : senderRoutes())
            for (const Drive* d : r.drives) addOnce(drives_, d);
    }

    std::vector<std::string> faults() {
        for (const Drive* drive : drives_) {
            for (const std::string& tag : tags_) run(*drive, tag, statementType);
            // The placeholders of the other sentence types, with a word of no route's tag.
            if (drive->everyType)
                for (int type : {5, 6, 7}) run(*drive, "d", type);
        }
        std::vector<std::string> faults;
        for (const auto& [drive, keys] : unnamed_)
            faults.push_back(std::string(drive->name) + " sends " + listed(keys) +
                             ", a word that no route of it names in the table it goes to");
        for (const Route& r : senderRoutes()) {
            std::vector<std::string> tags;
            for (const std::string& tag : tags_)
                if (sentBy(r, probeOf(*r.drives.front(), tag), tag) && !sent_.contains({&r, tag})) tags.push_back(tag);
            if (tags.empty()) continue;
            const std::string word = probeOf(*r.drives.front(), tags.front());
            faults.push_back(routeName(r) + " is not taken by a word tagged " + listed(tags) + " (" + word + " in " +
                             std::string(r.drives.front()->name) + " is not sent as " +
                             sentBy(r, word, tags.front())->second + " to the " +
                             sentBy(r, word, tags.front())->first + " table)");
        }
        for (const FixedKeys& fixed : fixedKeys())
            for (const std::string& key : fixed.keys)
                if (!fixedSent_.contains(key))
                    faults.push_back(std::string(senderName(fixed.sender)) + " sends " + std::string(fixed.what) + " " +
                                     key + " to the " + std::string(fixed.table) + " table in none of its sentences");
        return faults;
    }

private:
    void run(const Drive& drive, std::string_view tag, int type) {
        const std::string word = probeOf(drive, tag);
        const Sender sender = senderOf(drive);
        std::vector<Entry> counted;
        for (const Route& r : senderRoutes())
            if (const auto e = sentBy(r, word, tag); e && drivenBy(r, &drive)) addOnce(counted, *e);
        for (const FixedKeys& fixed : fixedKeys())
            if (fixed.sender == sender)
                for (const std::string& key : fixed.keys) addOnce(counted, Entry{std::string(fixed.table), key});

        // A fresh world on the platform of one test world, whose drawing surface is made once.
        World world{shared_.os, shared_.wordTables, shared_.senseTables};
        const quor::testing::ProbeTables probe(world, counted);
        const std::size_t logStart = shared_.log().size();
        drive.send(world, word, type);

        for (const Route& r : senderRoutes())
            if (const auto e = sentBy(r, word, tag); e && drivenBy(r, &drive) && probe.calls(e->first, e->second) > 0)
                sent_.insert({&r, std::string(tag)});
        for (const FixedKeys& fixed : fixedKeys())
            for (const std::string& key : fixed.keys)
                if (fixed.sender == sender && probe.calls(fixed.table, key) > 0) fixedSent_.insert(key);
        // Every key that no probe counts is missing from its table: the probe word or a fixed
        // key there went where no route sends it. (The 把/被 block also looks the bare word
        // up among the persons, which is not a sense key.)
        for (const std::string& key : missingKeys(std::string_view(shared_.log()).substr(logStart)))
            if (key.starts_with(std::string(probeWord) + "_ss") || isFixed(key)) addOnce(unnamed_[&drive], key);
    }

    static Sender senderOf(const Drive& drive) {
        for (const Route& r : senderRoutes())
            if (drivenBy(r, &drive)) return r.sender;
        return Sender::token;
    }
    static bool isFixed(std::string_view key) {
        for (const FixedKeys& fixed : fixedKeys())
            if (std::find(fixed.keys.begin(), fixed.keys.end(), key) != fixed.keys.end()) return true;
        return false;
    }

    std::vector<std::string> tags_;
    std::vector<const Drive*> drives_;
    quor::testing::TestWorld shared_;
    std::set<std::pair<const Route*, std::string>> sent_;
    std::set<std::string> fixedSent_;
    std::map<const Drive*, std::vector<std::string>> unnamed_;
};

}  // namespace

std::vector<std::string> routeFaults() { return Probes().faults(); }

}  // namespace quor::dialogue::testing
