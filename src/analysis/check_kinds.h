// What each check kind consults: its collocation table, its follow-up tables and the
// event flag its plain follow-up sets.
#pragma once
#include <string_view>

#include "analysis/collocation_check.h"

namespace quor::analysis {

struct KindBinding {
    std::string_view (*lookup)(World&, std::string_view phrase);
    void (*taggedFollowUp)(World&, std::string_view taggedPhrase);  // modifier kinds only
    void (*plainFollowUp)(World&, std::string_view phrase);         // where the kind has one
    int (*event)(const World&);                                     // the flag the plain follow-up sets
};

const KindBinding& bindingOf(CheckKind kind);

}  // namespace quor::analysis
