/*
 * Cuts the token that the book's index points at out of the work text and files its word under
 * sentence components, going by its sense digits. cutToken takes the token's bounds from the text
 * index and fills the current token; recordComponents reads the digits left there, so it has to
 * run after cutToken for the same token. The sentence values carry over from word to word, and the
 * position count grows only for words whose digits fit a single or a compound clause.
 */
#include "intake/token_cutting.h"

#include <string_view>

#include "library_format/token_grammar.h"

namespace quor::intake {
namespace {

// The bytes of the text in [from, to), empty where the range does not lie in the text.
std::string slice(const std::string& text, int from, int to) {
    if (from < 0) from = 0;
    if (to > static_cast<int>(text.size())) to = static_cast<int>(text.size());
    if (from >= to) return {};
    return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

int digitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

constexpr int markBytes = static_cast<int>(library_format::senseMark.size());
constexpr int annotationHead = static_cast<int>(library_format::annotationHead);

}  // namespace

void cutToken(IntakeState& state, SentenceValues& values) {
    TextIndex& text = state.text;
    CurrentToken& cur = state.current;
    const int t = state.book.tokenIndex;
    const int end = text.tokenEndPositions.at(t);
    const int start = text.annotationStartOf(t);
    const int previousEnd = text.tokenEndPositions.at(t - 1);

    // With token ends at 9 and 24 and the annotation starting at 12, the word is bytes 10 and 11
    // and the token bytes 10 to 23; the end byte belongs to neither.
    cur.word = slice(text.workText, previousEnd + 1, start);
    cur.token = slice(text.workText, previousEnd + 1, end);
    cur.annotation = slice(text.workText, start, end);
    cur.tag = slice(text.workText, start + annotationHead, end);
    cur.tagLetter = cur.tag.substr(0, cur.tag.empty() ? 0 : 1);
    const std::string code = slice(text.workText, start + markBytes, start + annotationHead);
    for (std::size_t k = 0; k < cur.digits.size(); ++k) cur.digits[k] = k < code.size() ? digitValue(code[k]) : 0;
    text.tokenEndPositions.finish(t - 1);

    SentenceValues& v = values;
    // A zero digit leaves the value an earlier word set, so one marked word is enough for those
    // after it.
    if (cur.digits[Digit::dialogueMode] != 0) v.dialogueMode = cur.digits[Digit::dialogueMode];
    if (cur.digits[Digit::sentenceType] != 0) v.sentenceType = cur.digits[Digit::sentenceType];
    if (cur.digits[Digit::clauseKind] != 0) v.sentenceClauseKind = cur.digits[Digit::clauseKind];
}

void recordComponents(const CurrentToken& current, ComponentPositions& positions) {
    const auto& d = current.digits;
    const int kind = d[Digit::clauseKind];
    const int clauseCode = d[Digit::clauseComponent];
    const int mainCode = d[Digit::mainComponent];
    const int nestedCode = d[Digit::nestedComponent];
    const int clause = d[Digit::clauseNumber];
    ComponentPositions& c = positions;
    const auto isCode = [](int code) { return code >= Component::subject && code <= Component::complement; };
    const bool singleClause = kind == 0 && clauseCode == 0;
    const bool compound = kind == 1 && mainCode == 0;
    // Other mixes, such as kind 1 with a main code, take no position, and the next word gets the
    // one they would have had.
    if (!singleClause && !compound) return;
    // Past the last position a sentence can hold, a word gets none.
    if (c.positionCount >= maxPositions) return;
    const auto at = static_cast<std::size_t>(c.positionCount);
    // The word fills component `code` at this position: its code, its list and its count.
    const auto place = [&](std::array<int, maxPositions>& componentAt, int code, int firstList, int& wordCount) {
        componentAt[at] = code;
        // Code 2 goes to list 1 as a plain component and to list 7 as a nested one.
        c.lists[static_cast<std::size_t>(firstList + code - 1)].append(c.positionCount);
        ++wordCount;
    };
    constexpr int clauseLists = 0, embeddedLists = 6;

    if (singleClause) {
        if (nestedCode == 0 && isCode(mainCode)) place(c.mainComponentAt, mainCode, clauseLists, c.mainWordCount);
        // A nested word is filed under its nested code alone; its main code need only be above
        // zero.
        if (nestedCode != 0 && mainCode > 0 && isCode(nestedCode))
            place(c.mainNestedComponentAt, nestedCode, embeddedLists, c.mainNestedWordCount);
        // The position is used up even when no component was placed.
        ++c.positionCount;
        return;
    }
    if (nestedCode == 0) {
        if (isCode(clauseCode)) place(c.clauseComponentAt, clauseCode, clauseLists, c.clauseWordCount);
        else c.clauseComponentAt[at] = 0;
    }
    if (nestedCode != 0 && clauseCode > 0 && isCode(nestedCode))
        place(c.clauseNestedComponentAt, nestedCode, embeddedLists, c.clauseNestedWordCount);
    ++c.positionCount;
    // Clause numbers start at 1, so clause 2 adds to entry 1; a number out of range is counted in
    // no clause size.
    if (clause >= 1 && clause <= compoundClauseCount) ++c.clauseSizes[static_cast<std::size_t>(clause - 1)];
}

}  // namespace quor::intake
