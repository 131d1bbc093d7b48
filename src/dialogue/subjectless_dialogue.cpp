// The subjectless block: a statement, command or exclamation of a virtual dialogue with a
// predicate and no subject; the actor 精灵 stands in for the subject, and the sentence is
// stored in the subjectless library.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "dialogue/block_support.h"
#include "dialogue/dialogue_blocks.h"
#include "dialogue/sense_recoding.h"
#include "dialogue/sentence_store.h"
#include "lexicon/sense_tables.h"

namespace quor::dialogue {
namespace {

using analysis::CheckKind;
using Dispatcher = void (*)(World&, std::string_view);

// The table a word is acted through, by the first of its tags that is equal.
struct TagRoute {
    std::string_view tag;
    Dispatcher dispatch;
};
// Serves the words of byTagA and byTagB. Here "n" leads to the scene table, and a tag with no row
// gives no dispatcher.
constexpr std::array<TagRoute, 4> actByTagRoutes{{
    {"n", &lexicon::dispatchSceneTable},
    {"rr", &lexicon::dispatchSenseRr},
    {"adj", &lexicon::dispatchSenseAdj},
    {"m", &lexicon::dispatchSenseM},
}};
// Serves recodedVerbByTag, for the first predicate's tag. It differs from actByTagRoutes in its
// first row, which takes "v" instead of "n".
constexpr std::array<TagRoute, 4> recodedVerbRoutes{{
    {"v", &lexicon::dispatchSenseV},
    {"rr", &lexicon::dispatchSenseRr},
    {"adj", &lexicon::dispatchSenseAdj},
    {"m", &lexicon::dispatchSenseM},
}};

// An unlisted tag gives nullopt, which the callers take as nothing to act, not as an error.
template <std::size_t N>
std::optional<Dispatcher> routeOf(const std::array<TagRoute, N>& routes, std::string_view tag) {
    for (const auto& r : routes)
        if (r.tag == tag) return r.dispatch;
    return std::nullopt;
}

// A word of the sentence with the table its tag flagged.
struct FlaggedWord {
    std::string token;
    std::string tag;
    // Empty until setFlagByTag has run, and afterwards too when the tag has no route; actByFlag
    // then does nothing.
    std::optional<Dispatcher> flag;

    void setFlagByTag() { flag = routeOf(actByTagRoutes, tag); }
    void actByFlag(World& w) const {
        if (flag) (*flag)(w, token);
    }
};

FlaggedWord wordAt(const World& w, int component, int k) { return {tokenOf(w, component, k), tagOf(w, component, k), {}}; }

// How a sentence is acted: by the placeholder's scene alone, by the words whose tags have a route,
// or by the first predicate's recoded token. The placeholder is part of the loop pass in all five.
enum class Acting { placeholderAlone, byTagA, byTagB, recodedVerb, recodedVerbByTag };

// Pairs a condition with a way of acting: `holds` picks the row, and `noActing` then keeps it from
// acting when the checks it reads counted something improper.
struct SubjectlessCase {
    Acting acting;
    bool (*holds)(const World&, bool first);
    bool (*noActing)(const World&);
};

bool set(const World& w, int c, int k) { return isSet(w, c, k); }
bool anyObject(const World& w) {
    return set(w, Component::object, 1) || set(w, Component::object, 2) || set(w, Component::object, 3);
}
int improper(const World& w, CheckKind k) { return mainImproper(w, k); }

using C = Component;
// The first row that holds is taken, and its index also picks its countdown, so rows cannot be
// moved freely. A later sentence with only predicate 1 and adverbial 1 fails the first four rows
// and is taken by the fifth, recodedVerb.
constexpr std::array<SubjectlessCase, subjectlessCaseCount> subjectlessCases{{
        {Acting::byTagA,  // object and attributive
         [](const World& w, bool) { return anyObject(w) && (set(w, C::attributive, 1) || set(w, C::attributive, 2)); },
         [](const World& w) { return improper(w, CheckKind::predObj) >= 1 || improper(w, CheckKind::attrObj) >= 1; }},
        {Acting::placeholderAlone,  // several predicates alone
         [](const World& w, bool) {
             return (set(w, C::predicate, 2) || set(w, C::predicate, 3)) && !set(w, C::object, 1) &&
                    !set(w, C::attributive, 1) && !set(w, C::adverbial, 1) && !set(w, C::complement, 1);
         },
         [](const World&) { return false; }},
        {Acting::byTagB,  // object or predicates
         [](const World& w, bool first) {
             // Holds for each first sentence that gets this far, because runSubjectlessDialogue
             // has already required predicate 1. A later sentence needs an object or both further
             // predicates.
             if (first) return anyObject(w) || set(w, C::predicate, 1) || set(w, C::predicate, 2);
             return anyObject(w) || (set(w, C::predicate, 2) && set(w, C::predicate, 3));
         },
         [](const World& w) { return improper(w, CheckKind::predObj) >= 1; }},
        {Acting::byTagB,  // object, complement and attributive
         [](const World& w, bool) {
             return set(w, C::object, 1) && set(w, C::complement, 1) && set(w, C::attributive, 1);
         },
         [](const World& w) { return improper(w, CheckKind::predObj) >= 1; }},
        {Acting::recodedVerb,  // adverbial alone
         [](const World& w, bool) {
             return !set(w, C::object, 1) && !set(w, C::attributive, 1) && !set(w, C::complement, 1) &&
                    set(w, C::adverbial, 1);
         },
         [](const World& w) { return improper(w, CheckKind::advPred) >= 1; }},
        {Acting::recodedVerbByTag,  // complement alone
         [](const World& w, bool) {
             return (set(w, C::complement, 1) || set(w, C::complement, 2)) && !set(w, C::attributive, 1) &&
                    !set(w, C::object, 1) && !set(w, C::adverbial, 1);
         },
         [](const World& w) { return improper(w, CheckKind::predCompl) >= 1; }},
        {Acting::placeholderAlone,  // adverbial and complement
         [](const World& w, bool) { return set(w, C::adverbial, 1) && set(w, C::complement, 1); },
         [](const World& w) { return improper(w, CheckKind::predCompl) >= 1 || improper(w, CheckKind::advPred) >= 1; }},
}};

// `textLength` is the byte length of the wrap-up's sentenceText, and `countdown` is the one kept
// for this row and for first or later sentences.
void act(World& w, Acting acting, Countdown& countdown, std::size_t textLength) {
    const std::string placeholder = spriteSubjectKey(w.sentence.values.sentenceType);
    // Builds the body of a loop pass: the placeholder's scene, then `more` if there is any. The
    // result holds `w` and `placeholder` by reference, so it must not be kept beyond this call.
    const auto pass = [&](const std::function<void()>& more) {
        return [&w, &placeholder, more] {
            lexicon::dispatchSceneTable(w, placeholder);
            if (more) more();
        };
    };
    switch (acting) {
    case Acting::placeholderAlone:
        runTextLengthLoop(textLength, countdown, nullptr, pass(nullptr));
        break;
    case Acting::byTagA: {
        std::array<FlaggedWord, 4> words{wordAt(w, Component::object, 1), wordAt(w, Component::object, 2),
                                         wordAt(w, Component::attributive, 1), wordAt(w, Component::attributive, 2)};
        // Unlike in byTagB, the words also act before the loop: object 1, object 2, attributive 1,
        // attributive 2, then both attributives again. Within a pass the attributives go ahead of
        // the objects.
        for (auto& word : words) {
            word.setFlagByTag();
            word.actByFlag(w);
        }
        words[2].actByFlag(w);
        words[3].actByFlag(w);
        runTextLengthLoop(textLength, countdown, nullptr, pass([&] {
                              for (std::size_t i : {2u, 3u, 0u, 1u}) words[i].actByFlag(w);
                          }));
        break;
    }
    case Acting::byTagB: {
        std::array<FlaggedWord, 2> words{wordAt(w, Component::object, 1), wordAt(w, Component::object, 2)};
        // The flags are set by the first callback and not before the loop, and a word acts in a
        // pass only once its flag is set.
        runTextLengthLoop(textLength, countdown,
                          [&] {
                              for (auto& word : words) word.setFlagByTag();
                          },
                          pass([&] {
                              for (const auto& word : words) word.actByFlag(w);
                          }));
        break;
    }
    case Acting::recodedVerb:
    case Acting::recodedVerbByTag: {
        const std::string verb = recodeSense(tokenOf(w, Component::predicate, 1), "_s", 3, '0', '0');
        // recodedVerb goes through the verb table whatever the tag. recodedVerbByTag looks the tag
        // up, and one without a row, such as "n", leaves only the placeholder acting.
        const auto route = acting == Acting::recodedVerb
                               ? std::optional<Dispatcher>(&lexicon::dispatchSenseV)
                               : routeOf(recodedVerbRoutes, tagOf(w, Component::predicate, 1));
        runTextLengthLoop(textLength, countdown,
                          [&] {
                              if (route) (*route)(w, verb);
                          },
                          pass(nullptr));
        break;
    }
    }
}

}  // namespace

bool runSubjectlessDialogue(World& w, const SentenceWrapUp& wrapUp) {
    const auto& values = w.sentence.values;
    const int type = values.sentenceType;
    // A sentence that is not for this block is turned down here, before anything is printed, acted
    // or stored.
    if (wrapUp.plus0 >= 5 || values.dialogueMode != 0 || !(type == 4 || type == 6 || type == 7) ||
        isSet(w, Component::subject, 1) || !isSet(w, Component::predicate, 1))
        return false;

    const bool first = w.intake.book.firstSentence;
    w.os.console.write(first ? "----基于---对话--无主句--句型---解决方案------------------"
                             : "----基于---对话--无主句--句型---解决方案-----");
    const auto& cases = subjectlessCases;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (!cases[i].holds(w, first)) continue;
        // A row that holds but may not act still ends the search, so no later row acts in its
        // stead.
        if (!cases[i].noActing(w)) act(w, cases[i].acting, w.dialogue.subjectlessLoops.of(i, first), wrapUp.sentenceText.size());
        break;
    }
    // Reached also when no row held or acting was barred: a sentence the block takes is stored
    // either way. The returned lock is dropped at once, as nothing is read back here.
    storeSentence(w, library_store::LibraryId::subjectless, wrapUp.sentenceText);
    return true;
}

}  // namespace quor::dialogue
