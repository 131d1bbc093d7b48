/*
 * Copies the current token into the word slots of the components its digits name. Each component
 * is tried once, in routing order, and a token may enter several. The tag letter picks the
 * category table, and the digits decide whether the word lands in the clause-level or the nested
 * fields of the slot. Slots fill in order of arrival through a running count per component.
 */
#include "analysis/word_classification.h"

#include <array>
#include <string_view>

#include "lexicon/word_tables.h"
#include "library_format/token_grammar.h"
#include "world/world.h"

namespace quor::analysis {
namespace {

// Which category table a component consults for a tag letter; an empty letter matches any.
struct CategoryRoute {
    std::string_view letter;
    CategoryLookup lookup;
};

// Unused routes keep a null lookup, which marks the end of the list.
struct ComponentRouting {
    int component;
    std::array<CategoryRoute, 5> routes;
};

using intake::Component;
using namespace lexicon;

// In the order the components take a token.
constexpr std::array<ComponentRouting, 6> routing = {{
    {Component::subject, {{{"n", &lookupCategorySubjectN}, {"v", &lookupCategorySubjectV},
                           {"r", &lookupCategorySubjectR}, {"a", &lookupCategorySubjectA},
                           {"", &lookupCategorySubjectOther}}}},
    {Component::object, {{{"n", &lookupCategoryObjectN}, {"r", &lookupCategoryObjectR},
                          {"", &lookupCategoryObjectOther}}}},
    {Component::attributive, {{{"a", &lookupCategoryAttributiveA}, {"", &lookupCategoryAttributiveOther}}}},
    {Component::adverbial, {{{"d", &lookupCategoryAdverbialD}, {"", &lookupCategoryAdverbialOther}}}},
    {Component::complement, {{{"v", &lookupCategoryComplementA}, {"a", &lookupCategoryComplementA},
                              {"", &lookupCategoryComplementOther}}}},
    {Component::predicate, {{{"v", &lookupCategoryPredicateV}, {"a", &lookupCategoryPredicateA},
                             {"", &lookupCategoryPredicateOther}}}},
}};

// The limit counts bytes, not characters; shorter text is copied whole.
std::string bounded(std::string_view text, std::size_t limit) { return std::string(text.substr(0, limit)); }

CategoryLookup lookupOf(const ComponentRouting& r, std::string_view tagLetter) {
    for (const auto& route : r.routes) {
        if (!route.lookup) break;
        // The first fit wins, so the route with the empty letter has to stay last. For the object,
        // "n" and "r" have their own tables and "v" falls through to the open one.
        if (route.letter.empty() || route.letter == tagLetter) return route.lookup;
    }
    return nullptr;
}

std::string_view categoryOf(World& world, const ComponentRouting& r, std::string_view tagLetter, std::string_view word) {
    const CategoryLookup lookup = lookupOf(r, tagLetter);
    return lookup ? lookup(world, word) : lexicon::nullText;
}

void enterComponent(World& world, const ComponentRouting& r) {
    auto& in = world.intake;
    const auto& cur = in.current;
    const auto& d = cur.digits;
    const int c = r.component;
    // One matching digit is enough, and a component named by two digits still takes the token only
    // once.
    if (d[intake::Digit::mainComponent] != c && d[intake::Digit::nestedComponent] != c &&
        d[intake::Digit::clauseComponent] != c)
        return;
    // Runs before the slot limits, so a predicate word that gets no slot still sets these values,
    // and the last predicate word decides them.
    if (c == Component::predicate) {
        world.sentence.values.dialogueMode = d[intake::Digit::dialogueMode];
        world.sentence.values.sentenceType = d[intake::Digit::sentenceType];
    }
    ComponentSlots& slots = world.sentence.slots.of(c);
    // The count goes on rising past the arrays' ends, so code that loops up to it must also stop
    // at the slot limit.
    const int n = ++slots.count;
    // Tag rows have a limit of their own, separate from that of the slots.
    if (n <= tagRowsPerComponent) {
        slots.tags[static_cast<std::size_t>(n - 1)] = bounded(cur.tag, tagRowLimit);
        slots.tagLetters[static_cast<std::size_t>(n - 1)] = bounded(cur.tagLetter, tagRowLimit);
    }
    if (n > slotsPerComponent) return;

    WordSlot& slot = world.sentence.slots.slot(c, n);
    slot.token = bounded(cur.token, library_format::tokenByteLimit);
    if (c == Component::subject || c == Component::object) slots.secondTokens[static_cast<std::size_t>(n - 1)] = slot.token;
    slot.annotation = bounded(cur.annotation, annotationLimit);
    // Clause level wins when the nested digit names the same component too: the word then goes to
    // the plain fields and the nested ones are left alone.
    const bool clauseLevel = d[intake::Digit::mainComponent] == c || d[intake::Digit::clauseComponent] == c;
    const std::string_view category = categoryOf(world, r, cur.tagLetter, cur.word);
    if (clauseLevel) {
        slot.word = bounded(cur.word, library_format::tokenByteLimit);
        slot.category = bounded(category, library_format::tokenByteLimit);
    } else {
        slot.nestedWord = bounded(cur.word, library_format::tokenByteLimit);
        slot.nestedCategory = bounded(category, library_format::tokenByteLimit);
    }
    // The subject's first word is shown to the subject-noun table once more, whatever its tag.
    if (c == Component::subject && n == 1) lookupCategorySubjectN(world, cur.word);
}

}  // namespace

CategoryLookup categoryLookupOf(int component, std::string_view tagLetter) {
    // Uses the same routing as classification, so both give the same table for a component and
    // letter.
    for (const auto& r : routing)
        if (r.component == component) return lookupOf(r, tagLetter);
    return nullptr;
}

void classifyWord(World& world) {
    for (const auto& r : routing) enterComponent(world, r);
}

}  // namespace quor::analysis
