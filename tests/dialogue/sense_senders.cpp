/*
 * Works out which senders of the dialogue can look a given key up in a given sense table, and
 * renders the same knowledge as a list in words. It rests on two data sets: a table of routes,
 * each with the gate a word must pass and the re-coding it then gets, and a list of fixed keys
 * sent as they stand. A query splits the key into word, digits and tag, asks the token and acting
 * rules, matches the fixed keys, then runs each route backwards by trying the words that could
 * have been re-coded into the key. The route table and the fixed keys are also handed to the
 * probes, which hold them against the real senders, so a change to a row changes both the answers
 * here and what the probes expect.
 */
#include "sense_senders.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "analysis/word_actions.h"
#include "dialogue/acting.h"
#include "dialogue/block_support.h"
#include "dialogue/completion_words.h"
#include "dialogue/sense_recoding.h"
#include "lexicon/sense_tables.h"
#include "platform/text/gbk_replace.h"
#include "sense_routes.h"
#include "world/intake_state.h"
#include "world/word_slots.h"

namespace quor::dialogue::testing {
namespace {

using C = intake::Component;

// A key as a word that can be re-coded: its parts, the digits changeable.
struct Key {
    // The digits string has exactly eight characters when it comes from `of`; `holds` and `fits`
    // index it without checking, so a Key should not be built by hand with fewer.
    std::string word, digits, tag;

    // Copies the parts, so the Key may outlive the text it was read from, and its digits can be
    // overwritten freely while routes are tried.
    static std::optional<Key> of(std::string_view key) {
        const auto parts = partsOf(key);
        if (!parts) return std::nullopt;
        return Key{std::string(parts->word), std::string(parts->digits), std::string(parts->tag)};
    }
    // The inverse of `partsOf`: putting the three parts together again gives the key that was
    // split, which lets `reaches` compare whole texts.
    std::string text() const { return word + "_ss" + digits + tag; }
    // The components whose word slots the word enters: digits 2, 3 and 4.
    bool holds(int component) const {
        // Index 0 is digit 1, the clause kind, and is left out on purpose: 20100000 has a 2 in
        // front but does not stand in component 2 for that. One word can hold up to three
        // components, as 00250000 holds both 2 and 5.
        for (std::size_t d = 1; d <= 3; ++d)
            if (digits[d] - '0' == component) return true;
        return false;
    }
    bool holdsAny() const {
        // Relies on the component codes running without a gap from subject to complement; a digit
        // 0 matches none of them.
        for (int c = C::subject; c <= C::complement; ++c)
            if (holds(c)) return true;
        return false;
    }
};

std::string asIs(std::string_view w) { return std::string(w); }
// Replaces the pattern wherever it occurs, so the callers below begin theirs with the "s" that
// stands right before digit 1. Without it, 005 made 003 would turn 00500500 into 00300300 instead
// of 00300500.
std::string replaced(std::string_view w, std::string_view from, std::string_view to) {
    std::string text(w);
    return platform::replaceAll(text, from, to);
}

// In each Recoding below, the last member must list every digit the function can change. `reaches`
// varies only those digits, so one left out would hide the words that differ from the key there.
const Recoding unchanged{"", asIs, {}};
// Only a word starting 201 is changed, as 20100400 to 00100400; one that already starts 001, or
// has another digit in front, goes through as it is.
const Recoding oneWordSubject{"digit 1 made 0", [](std::string_view w) { return replaced(w, "s201", "s001"); }, {1}};
const Recoding leading00{"digits 1-2 made 00", [](std::string_view w) { return withLeadingDigits(w, "00"); }, {1, 2}};
const Recoding leading002{"digits 1-3 made 002", [](std::string_view w) { return withLeadingDigits(w, "002"); }, {1, 2, 3}};
const Recoding leading001{"digits 1-3 made 001", [](std::string_view w) { return withLeadingDigits(w, "001"); }, {1, 2, 3}};
// The place counts from the "_" of "_ss", so digit 1 is at 3 and place 4 overwrites digits 2 and
// 3: 00100400 becomes 00300400. Unlike the replacements, this writes the digits whatever stood
// there before.
const Recoding objectForm{"digits 2-3 made 03", [](std::string_view w) { return recodeSense(w, "_s", 4, '0', '3'); },
                          {2, 3}};
const Recoding clauseForm{"digits 3-4 made 31", [](std::string_view w) { return recodeSense(w, "_s", 5, '3', '1'); },
                          {3, 4}};
const Recoding subjectForm{"digits 2-3 made 01", [](std::string_view w) { return recodeSense(w, "_s", 4, '0', '1'); },
                           {2, 3}};
// Conditional, unlike `clauseForm`: 00100400 becomes 00310400, but a word whose digits do not
// begin 0010 keeps them.
const Recoding clauseRewritten{"0010 made 0031", [](std::string_view w) { return replaced(w, "s0010", "s0031"); }, {3, 4}};
const Recoding predicateClause{"0020 made 0032", [](std::string_view w) { return replaced(w, "s0020", "s0032"); }, {3, 4}};
const Recoding adverbialAsObject{"005 made 003", [](std::string_view w) { return replaced(w, "s005", "s003"); }, {3}};

// In a row that names no table, an rr word goes to the rr table and an n word to the n table; a
// row that names one sends both there, so an n word can be looked up among the rr keys.
const std::vector<std::string_view> personTags{"rr", "n"};
constexpr std::string_view simplePredicate = "as a simple sentence's predicate";

// Read from the senders in src/dialogue: fragment_completion.cpp, subjectless_dialogue.cpp,
// ba_bei_dialogue.cpp and question_answering.cpp. Each route names the sentences that make
// its sender take it, and sender_probes.cpp holds the rows to what the senders then send.
const Route routeTable[] = {
    // The completion: a one-word sentence (exactly one of the six components set)...
    {Sender::completion, "a one-word subject", "as a simple sentence's subject", "", personTags, C::subject,
     &oneWordSubject, {C::predicate, C::object, C::attributive, C::adverbial, C::complement}, false, "", {&drives::oneWordSubject}},
    {Sender::completion, "a one-word predicate", simplePredicate, "", {"v", "vf"}, C::predicate, &leading00,
     {C::subject, C::object, C::attributive, C::adverbial, C::complement}, false, "", {&drives::oneWordPredicate}},
    {Sender::completion, "a one-word adverbial", "as a predicate", "", {"adj", "vf"}, C::adverbial, &leading002,
     {C::subject, C::predicate, C::object, C::attributive, C::complement}, false, "", {&drives::oneWordAdverbial}},
    {Sender::completion, "a one-word attributive", "as a subject", "", personTags, C::attributive, &leading001,
     {C::subject, C::predicate, C::object, C::adverbial, C::complement}, false, "", {&drives::oneWordAttributive}},
    {Sender::completion, "a one-word attributive", "as a predicate", "", {"mq", "adj"}, C::attributive, &leading002,
     {C::subject, C::predicate, C::object, C::adverbial, C::complement}, false, "", {&drives::oneWordAttributive}},
    {Sender::completion, "a one-word object", "as a simple sentence's object", "", personTags, C::object, &leading00,
     {C::subject, C::predicate, C::attributive, C::adverbial, C::complement}, false, "", {&drives::oneWordObject}},
    // ... and a phrase sentence (clause kind 0): its words as they are.
    {Sender::completion, "a subject beside an attributive", "", "", personTags, C::subject, &unchanged,
     {C::predicate, C::object, C::adverbial, C::complement}, true, "", {&drives::subjectBesideAttributive}},
    {Sender::completion, "an object beside an attributive", "", "", personTags, C::object, &unchanged,
     {C::subject, C::predicate, C::adverbial, C::complement}, true, "", {&drives::objectBesideAttributive}},
    {Sender::completion, "one of two attributives", "", "", {"mq", "adj", "q", "m", "rr", "n"}, C::attributive,
     &unchanged, {C::subject, C::object, C::adverbial, C::complement}, true, "", {&drives::firstOfTwoAttributives, &drives::secondOfTwoAttributives}},
    {Sender::completion, "one of two adverbials", "", "", {"mq", "adj", "f", "p", "rr", "n"}, C::adverbial, &unchanged,
     {C::subject, C::object, C::attributive, C::complement}, true, "", {&drives::firstOfTwoAdverbials, &drives::secondOfTwoAdverbials}},
    {Sender::completion, "one of two predicates", "", "", {"v"}, C::predicate, &unchanged,
     {C::subject, C::object, C::attributive, C::adverbial, C::complement}, true, "", {&drives::firstOfTwoPredicates, &drives::secondOfTwoPredicates}},
    {Sender::completion, "a predicate with a complement", "", "", {"v", "rr", "adj", "m"}, C::predicate, &unchanged,
     {C::subject, C::object, C::attributive, C::adverbial}, true, "", {&drives::predicateWithComplement}},

    // The subjectless block (no subject word).
    {Sender::subjectless, "an object", "", "", {"n", "rr", "adj", "m"}, C::object, &unchanged, {C::subject}, false, "", {&drives::subjectlessObject}},
    {Sender::subjectless, "an attributive", "", "", {"n", "rr", "adj", "m"}, C::attributive, &unchanged, {C::subject},
     false, "", {&drives::subjectlessAttributive}},
    {Sender::subjectless, "its predicate beside an adverbial", simplePredicate, "v", {}, C::predicate, &leading00,
     {C::subject, C::object, C::attributive, C::complement}, false, "", {&drives::subjectlessPredicateBesideAdverbial}},
    {Sender::subjectless, "its predicate beside a complement", simplePredicate, "", {"v", "rr", "adj", "m"}, C::predicate,
     &leading00, {C::subject, C::object, C::attributive, C::adverbial}, false, "", {&drives::subjectlessPredicateBesideComplement}},

    // The 把/被 block, by the case its marker and slot words choose.
    {Sender::baBei, "its subject", "as the subject of an object clause", "", personTags, C::subject, &clauseForm,
     {C::adverbial, C::object}, false, "", {&drives::calledOverSubject}},
    {Sender::baBei, "its subject", "as the subject of an object clause", "rr", {}, C::subject, &clauseForm,
     {C::adverbial}, false, "", {&drives::firstCalledOverSubject}},
    {Sender::baBei, "its subject", "as the subject of an object clause", "", personTags, C::subject, &clauseRewritten,
     {C::adverbial}, false, "", {&drives::calledOverByMarkerSubject}},
    {Sender::baBei, "its subject", "as the object", "", personTags, C::subject, &objectForm, {C::adverbial, C::object},
     false, "", {&drives::beiSubject}},
    {Sender::baBei, "its subject", "as the object", "n", {}, C::subject, &objectForm, {C::adverbial}, false, "", {&drives::beiCommandSubject}},
    {Sender::baBei, "its subject", "", "", personTags, C::subject, &unchanged, {C::object}, false, "", {&drives::baSubject}},
    {Sender::baBei, "its predicate", "as the predicate of an object clause", "vf", {"vf"}, C::predicate,
     &predicateClause, {}, false, "00200401", {&drives::calledOverByMarkerPredicate}},
    {Sender::baBei, "the word after the marker", "as the subject", "rr", personTags, C::adverbial, &subjectForm, {},
     false, "00500400", {&drives::wordAfterRang}},
    {Sender::baBei, "the word after the marker", "as the subject", "rr", personTags, C::adverbial, &subjectForm, {},
     false, "00500700", {&drives::wordAfterRangInAnExclamation}},
    {Sender::baBei, "the word after the marker", "as the object", "n", {"n"}, C::adverbial, &adverbialAsObject,
     {C::object}, false, "", {&drives::wordAfterBa}},
    {Sender::baBei, "the word after the marker", "as the object", "n", {"n"}, C::adverbial, &adverbialAsObject,
     {C::subject}, false, "", {&drives::wordAfterBaWithoutSubject}},
    {Sender::baBei, "the word after the marker", "as the object", "rr", {"v"}, C::adverbial, &adverbialAsObject,
     {C::object}, false, "", {&drives::wordAfterBa}},

    // The answers: the object (what, how many) or the subject (who) of the stored record that
    // answers, as it was stored, and a want-question's own subject.
    {Sender::answers, "a stored object", "", "n", {}, C::object, &unchanged, {}, false, "", {&drives::whatAnswer}},
    {Sender::answers, "a stored subject", "", "rr", {}, C::subject, &unchanged, {}, false, "", {&drives::whoAnswer}},
    {Sender::answers, "a want-question's subject", "", "rr", {}, C::subject, &unchanged, {}, false, "", {&drives::wantQuestionSubject}},
    {Sender::answers, "a want-question's subject", "", "n", {}, C::subject, &unchanged, {}, false, "", {&drives::wantQuestionSubject}},
};

// Asks for the key of each sentence type from 4 to 7 and leaves out the types that have none, so
// the result may be shorter than four.
std::vector<std::string> typed(std::optional<std::string> (*key)(int)) {
    std::vector<std::string> keys;
    for (int type = 4; type <= 7; ++type)
        if (auto k = key(type)) keys.push_back(*k);
    return keys;
}

}  // namespace

// Built once, on the first call, and then shared. A key listed here is expected by the probes to
// be sent by some drive of its sender, and is reported if none does, so add a key together with a
// sentence that sends it.
const std::vector<FixedKeys>& fixedKeys() {
    static const std::vector<FixedKeys> keys = [] {
        std::vector<std::string> sprites;
        // Type 5 is not among the sentence types whose actor key is listed.
        for (int type : {4, 6, 7}) sprites.push_back(spriteSubjectKey(type));
        return std::vector<FixedKeys>{
            {Sender::completion, "a placeholder", "v", typed(predicatePlaceholder)},
            {Sender::completion, "a placeholder", "n", typed(subjectPlaceholder)},
            {Sender::completion, "a placeholder", "n", typed(spiritSubject)},
            {Sender::completion, "a placeholder", "n", {std::string(spiritObject)}},
            {Sender::subjectless, "the placeholder actor", "n", sprites},
            {Sender::baBei, "the placeholder actor", "n", sprites},
            {Sender::baBei, "a verb of its case", "v",
             {"叫_ss00200700v", "过来_ss00320701v", "叫_ss00200400v", "过来_ss00200401v"}},
            {Sender::baBei, "the marker 把", "pba", {"把_ss00500600pba"}},
        };
    }();
    return keys;
}

// Hands out the table itself and not a copy: the probes remember which routes were taken by the
// address of the Route, which must be the same on each call.
std::span<const Route> senderRoutes() { return routeTable; }

// Tags are compared whole, so a row listing "v" does not take "vf" or "vn"; each must be listed
// for itself.
bool takesTag(const Route& r, std::string_view tag) {
    return r.tags.empty() || std::find(r.tags.begin(), r.tags.end(), tag) != r.tags.end();
}

namespace {

// Tests the word as it is before the re-coding, since that is what the sender's gate sees. The tag
// can be taken from the key because the search changes only digits.
bool fits(const Route& r, const Key& word) {
    if (!takesTag(r, word.tag)) return false;
    if (r.component == anyComponent ? !word.holdsAny() : !word.holds(r.component)) return false;
    // A word that also holds an excluded component would itself fill a slot the gate needs empty.
    // So 00250000, in both the predicate and the adverbial, is no one-word predicate.
    for (int c : r.excluded)
        if (word.holds(c)) return false;
    if (r.clauseKindZero && word.digits[0] != '0') return false;
    // Here the whole set of eight digits must agree: the route for 00500400 refuses 00500700,
    // which has a row of its own.
    return r.digits.empty() || word.digits == r.digits;
}

// Whether some word that fits the route re-codes to `key`, and whether the word had to be
// re-coded: the words tried are the key with the digits the re-coding can change set every way.
enum class Reach { none, asItIs, recoded };

// Runs the route forwards on each candidate instead of inverting the re-coding, which may map many
// words to one key. For 00300000n and the route that makes 005 into 003, ten words are tried with
// digit 3 from 0 to 9; only 00500000 stands in the adverbial and comes out as the key, so the
// answer is `recoded`.
Reach reaches(const Route& r, const Key& key) {
    const std::vector<int>& changed = r.recoding->changed;
    // Ten to the power of the changeable digits: 1 for an unchanged word, where only the key
    // itself is tried, and 1000 for three digits.
    int combinations = 1;
    for (std::size_t i = 0; i < changed.size(); ++i) combinations *= 10;
    const std::string target = key.text();
    Reach reach = Reach::none;
    for (int n = 0; n < combinations; ++n) {
        Key word = key;
        int rest = n;
        // Reads n as a decimal number, its last digit going to the first listed sense digit. Sense
        // digits count from 1, string places from 0.
        for (int d : changed) {
            word.digits[static_cast<std::size_t>(d - 1)] = static_cast<char>('0' + rest % 10);
            rest /= 10;
        }
        // The whole text must match, not just the digits, because `recodeSense` can also drop an
        // "s" from the tag, as vshi becomes vhi.
        if (!fits(r, word) || r.recoding->apply(word.text()) != target) continue;
        // A word that passes unaltered settles the matter, while a re-coded one does not: the key
        // itself may still come up in a later combination, and it takes precedence.
        if (word.digits == key.digits) return Reach::asItIs;
        reach = Reach::recoded;
    }
    return reach;
}

// Paired by index with `actedCodes` below, so both must keep the same order and length. The
// attributive is in neither, so holding it gives a key no acting route.
constexpr std::array<ActedComponent, 5> actedComponents{ActedComponent::predicate, ActedComponent::adverbial,
                                                        ActedComponent::complement, ActedComponent::subject,
                                                        ActedComponent::object};
constexpr std::array<int, 5> actedCodes{C::predicate, C::adverbial, C::complement, C::subject, C::object};

// A token goes only to the table of its own tag, and only if the tag routing picks that table. The
// one-letter prefix exists because `partsOf` refuses a key without a tag.
bool tokenReaches(std::string_view table, const Key& key) {
    const auto routed = analysis::routeByPosTag(std::string_view(key.tag).substr(0, 1), key.tag);
    return table == key.tag && routed && lexicon::senseTableTags[static_cast<std::size_t>(*routed)] == table;
}

bool actingReaches(std::string_view table, const Key& key) {
    // A later sentence's predicate of an unknown v tag hands on its last token to the vn table.
    if (table == unroutedVerbFallback.table && key.tag == unroutedVerbFallback.lastTokenTag) return true;
    for (std::size_t i = 0; i < actedComponents.size(); ++i) {
        if (!key.holds(actedCodes[i])) continue;
        // A key tells which component its word stands in but not which of the component's slots it
        // fills, so one slot that routes to the table is enough.
        for (int k = 1; k <= analysis::slotsPerComponent; ++k)
            if (actingRoute(actedComponents[i], k, std::string_view(key.tag).substr(0, 1), key.tag) == table) return true;
    }
    return false;
}

// Several rows can describe the same route in the same words, differing only in their gates; the
// first is kept and the order of finding is preserved for the sort in `routesTo`.
void add(std::vector<SenderRoute>& found, Sender sender, std::string_view what) {
    for (const auto& f : found)
        if (f.sender == sender && f.what == what) return;
    found.push_back({sender, std::string(what)});
}

}  // namespace

// Searched character by character, since "_" may be the second byte of a GBK character.
std::optional<KeyParts> partsOf(std::string_view key) {
    constexpr std::string_view marker = "_ss";
    // A byte from 0x81 up starts a two-byte character and is skipped with its second byte, as 89
    // 5F, whose 5F would otherwise read as "_". If a lone lead byte ends the text, the step passes
    // the end and the loop stops before `substr` is called.
    for (std::size_t at = 0; at < key.size(); at += static_cast<unsigned char>(key[at]) >= 0x81 ? 2 : 1) {
        if (!key.substr(at).starts_with(marker)) continue;
        const std::string_view rest = key.substr(at + marker.size());
        // The first marker decides; a malformed key is not searched for another. The word and the
        // tag must both be non-empty, and the length is tested first so that the eight digits can
        // be read without passing the end. 叫_ss00200700v gives 叫, 00200700 and v.
        if (at == 0 || rest.size() <= 8 ||
            !std::all_of(rest.begin(), rest.begin() + 8, [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        // The parts are views into the caller's text and are valid only as long as it is.
        return KeyParts{key.substr(0, at), rest.substr(0, 8), rest.substr(8)};
    }
    return std::nullopt;
}

std::string_view senderName(Sender sender) {
    // Indexed by the value of the enum, so the names must stand in the order of its enumerators
    // and a new sender needs its name here.
    constexpr std::array<std::string_view, 6> names{"a token",         "the acting",           "the completion",
                                                    "the 把/被 block", "the subjectless block", "the answers"};
    return names[static_cast<std::size_t>(sender)];
}

// Gives the routes by which `text` can be looked up in `table`, without repeats and grouped by
// sender; an empty result means that no rule, fixed key or row leads there.
std::vector<SenderRoute> routesTo(std::string_view table, std::string_view text) {
    std::vector<SenderRoute> found;
    const auto key = Key::of(text);
    if (key) {
        if (tokenReaches(table, *key)) add(found, Sender::token, "");
        if (actingReaches(table, *key)) add(found, Sender::acting, "");
    }
    // Matched by exact text, so this also works for a text that does not split into a key.
    for (const auto& fixed : fixedKeys())
        if (fixed.table == table && std::find(fixed.keys.begin(), fixed.keys.end(), text) != fixed.keys.end())
            add(found, fixed.sender, fixed.what);
    if (key)
        for (const Route& r : routeTable) {
            // A row without a table sends a word to the table of its tag, so there the key's tag
            // must name the table asked about; otherwise only the row's own table counts and the
            // tag is left to `fits`.
            if (r.table.empty() ? key->tag != table : r.table != table) continue;
            const Reach reach = reaches(r, *key);
            // The role tells what the re-coding made of the word, so it is added only when the
            // word had to change to become the key.
            if (reach == Reach::asItIs || (reach == Reach::recoded && r.role.empty())) add(found, r.sender, r.what);
            if (reach == Reach::recoded && !r.role.empty())
                add(found, r.sender, std::string(r.what) + ", " + std::string(r.role));
        }
    // Stable, so that within one sender the fixed keys stay ahead of the rows and the rows keep
    // the order of the table.
    std::stable_sort(found.begin(), found.end(),
                     [](const SenderRoute& a, const SenderRoute& b) { return a.sender < b.sender; });
    return found;
}

std::string routesInWords() {
    std::string text;
    // The token and the acting are left out because they have neither rows nor fixed keys; their
    // routes are computed by rules.
    for (auto sender : {Sender::completion, Sender::baBei, Sender::subjectless, Sender::answers}) {
        text += "- " + std::string(senderName(sender)) + ":\n";
        std::vector<std::string> items;
        // Rows that differ only in excluded components or drives, which are not printed, give the
        // same words: the two rows that send an n word after the marker to the n table become one
        // item.
        const auto item = [&](const std::string& words) {
            if (std::find(items.begin(), items.end(), words) == items.end()) items.push_back(words);
        };
        for (const auto& fixed : fixedKeys()) {
            if (fixed.sender != sender) continue;
            std::string keys;
            for (const auto& k : fixed.keys) keys += (keys.empty() ? "`" : ", `") + k + "`";
            item(std::string(fixed.what) + " (" + keys + ") to the " + std::string(fixed.table) + " table");
        }
        for (const Route& r : routeTable) {
            if (r.sender != sender) continue;
            std::string tags;
            for (auto t : r.tags) tags += std::string(tags.empty() ? "" : ", ") + std::string(t);
            // Builds one item from the row, for instance "a one-word predicate, tag v, vf, digits
            // 1-2 made 00 (as a simple sentence's predicate), to the table of its tag".
            std::string words = std::string(r.what);
            if (!r.digits.empty()) words += " with the digits " + std::string(r.digits);
            words += tags.empty() ? ", any tag" : ", tag " + tags;
            if (!r.recoding->words.empty())
                words += ", " + std::string(r.recoding->words) + " (" + std::string(r.role) + ")";
            words += r.table.empty() ? ", to the table of its tag" : ", to the " + std::string(r.table) + " table";
            item(words);
        }
        // Punctuation waits until the items are complete, since only then is it known which one is
        // last and takes the full stop.
        for (std::size_t i = 0; i < items.size(); ++i) text += "  - " + items[i] + (i + 1 < items.size() ? ";\n" : ".\n");
    }
    return text;
}

}  // namespace quor::dialogue::testing
