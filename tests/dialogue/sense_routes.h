// The senders' routes that sense_senders reads keys against, and the sentences (drives)
// that make the real senders take each route, for the probes that hold the two together.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sender_drives.h"
#include "sense_senders.h"

namespace quor::dialogue::testing {

// How a route re-codes the word it takes, and which sense digits (1 to 4) that can change.
struct Recoding {
    std::string_view words;  // for the list: "" when the word goes as it is
    std::string (*apply)(std::string_view);
    std::vector<int> changed;
};

// The components a route's word may not hold: the slots the route's gate needs empty.
using Components = std::vector<int>;
inline constexpr int anyComponent = 0;

struct Route {
    Sender sender;
    std::string_view what;               // the word it takes
    std::string_view role;               // what its re-coding makes of the word; "" for none
    std::string_view table;              // "" for the table of the word's own tag
    std::vector<std::string_view> tags;  // the tags it takes; empty: every tag
    int component;                       // the component the word stands in (anyComponent: one of them)
    const Recoding* recoding;
    Components excluded;
    bool clauseKindZero;                 // the gate needs every word's digit 1 to be 0
    std::string_view digits;             // "" or the only digits the word may have
    std::vector<const Drive*> drives;    // sentences that make the real sender take the route
};

// Fixed keys: placeholders and the words of the 把/被 cases.
struct FixedKeys {
    Sender sender;
    std::string_view what;
    std::string_view table;
    std::vector<std::string> keys;
};

std::span<const Route> senderRoutes();
const std::vector<FixedKeys>& fixedKeys();

bool takesTag(const Route& route, std::string_view tag);

}  // namespace quor::dialogue::testing
