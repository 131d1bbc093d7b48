// The word slots of the current sentence: up to 8 words per sentence component, each
// with its token, annotation, word and category at the clause level or inside an
// embedded clause, plus the tags of every word that entered the component. A token, word
// or category text is held to a token's bytes (library_format::tokenByteLimit).
#pragma once
#include <array>
#include <string>

#include "library_format/record_layout.h"

namespace quor::analysis {

inline constexpr int slotsPerComponent = 8;
inline constexpr int tagRowsPerComponent = 20;
inline constexpr std::size_t annotationLimit = 199;
inline constexpr std::size_t tagRowLimit = 19;
inline constexpr int componentCount = 6;           // subject .. complement, codes 1 to 6

// A record of a sentence library holds every slot of every component: a group of slots each.
static_assert(library_format::recordGroupSlots == slotsPerComponent);
static_assert(static_cast<int>(library_format::recordGroups) == componentCount);

struct WordSlot {
    std::string token;           // the sense key
    std::string annotation;      // kept across sentences until overwritten
    std::string word;            // clause-level word
    std::string nestedWord;      // word inside an embedded clause
    std::string category;        // category of the clause-level word
    std::string nestedCategory;  // category of the nested word
    bool operator==(const WordSlot&) const = default;
};

struct ComponentSlots {
    int count = 0;  // words that entered the component, also those past slot 8
    std::array<WordSlot, slotsPerComponent> slots{};
    // Subject and object only: the sense key again, kept across sentences.
    std::array<std::string, slotsPerComponent> secondTokens{};
    // Tags of the first 20 words that entered; rows past `count` hold older tags.
    std::array<std::string, tagRowsPerComponent> tags{};
    std::array<std::string, tagRowsPerComponent> tagLetters{};
    bool operator==(const ComponentSlots&) const = default;
};

struct WordSlots {
    // Indexed by component code; entry 0 is unused.
    std::array<ComponentSlots, componentCount + 1> components{};

    ComponentSlots& of(int component) { return components[static_cast<std::size_t>(component)]; }
    const ComponentSlots& of(int component) const { return components[static_cast<std::size_t>(component)]; }
    // Slot k (1 to 8) of a component.
    WordSlot& slot(int component, int k) { return of(component).slots[static_cast<std::size_t>(k - 1)]; }
    const WordSlot& slot(int component, int k) const { return of(component).slots[static_cast<std::size_t>(k - 1)]; }

    // The end of a sentence: tokens, words and categories are emptied, counts zeroed;
    // second token copies, annotations and tag rows stay until overwritten.
    void reset();
    bool operator==(const WordSlots&) const = default;
};

}  // namespace quor::analysis
