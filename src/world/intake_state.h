// The state of the sentence intake: the indexed input text, the sentence bookkeeping,
// the token being cut, the per-sentence values carried from token to token, and the
// component positions of the current sentence.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace quor::intake {

// Limits of the input, as the buffers of the program hold it.
inline constexpr std::size_t signalBytes = 99;        // signal text read
inline constexpr std::size_t taggedTextBytes = 999;   // tagged text read
inline constexpr std::size_t paramsTextBytes = 199;   // token counts read
inline constexpr std::size_t tokenEndLimit = 800;     // every token ends before this byte
inline constexpr std::size_t maxTokens = 400;
inline constexpr std::size_t maxSentences = 200;
inline constexpr int maxPositions = 100;              // positioned words per sentence
inline constexpr int positionListCapacity = 52;
inline constexpr int componentListCount = 12;
inline constexpr int compoundClauseCount = 6;

// Component codes of the sense digits.
struct Component {
    static constexpr int none = 0, subject = 1, predicate = 2, object = 3, attributive = 4,
                         adverbial = 5, complement = 6;
};

// Character positions in the text of every token's "$" and "_". Entry -1 of the ends is
// a sentinel; a finished token's end is overwritten with -1 once the next one is cut.
class TokenEnds {
public:
    void assign(std::vector<int> ends) { ends_ = std::move(ends); sentinel_ = -1; }
    // Reading an index outside the text gives -1, as a finished token does.
    int at(int k) const;
    void finish(int k);
    int size() const { return static_cast<int>(ends_.size()); }

private:
    std::vector<int> ends_;
    int sentinel_ = -1;
};

struct TextIndex {
    std::string taggedText;
    std::string sentenceParamsText;
    std::string workText;
    std::array<int, maxSentences> sentenceWordCounts{};
    int sentenceCount = 0;
    TokenEnds tokenEndPositions;
    std::vector<int> annotationStartPositions;
    std::array<int, maxTokens> tokenEndPositionsCopy{};
    std::vector<int> annotationLengths;
    std::string maskedText;

    int wordCountOf(int sentence) const {
        return sentence >= 0 && sentence < static_cast<int>(maxSentences) ? sentenceWordCounts[sentence] : 0;
    }
    int annotationStartOf(int token) const {
        return token >= 0 && token < static_cast<int>(annotationStartPositions.size())
                   ? annotationStartPositions[token] : -1;
    }
};

struct SentenceBookkeeping {
    int textIndex = 0;
    int sentenceIndex = 0;
    int tokenIndex = 0;
    int sentenceLastToken = 0;
    int previousLastToken = 0;
    bool firstSentence = true;  // the first sentence is analysed from the outer pass
};

// Indexes of digits 1 to 8 of a sense code.
struct Digit {
    static constexpr std::size_t clauseKind = 0, clauseComponent = 1, mainComponent = 2,
                                 nestedComponent = 3, dialogueMode = 4, sentenceType = 5,
                                 clauseNumber = 6, senseOrder = 7;
};

struct CurrentToken {
    std::string token;       // the sense key: the token without its "$"
    std::string word;
    std::string tag;
    std::string tagLetter;
    std::string annotation;  // "_ss", eight digits and the tag
    std::array<int, 8> digits{};
};

// Values carried from token to token through one sentence.
struct SentenceValues {
    int dialogueMode = 0;
    int sentenceType = 0;
    int sentenceClauseKind = 0;
    void reset() { *this = {}; }
    bool operator==(const SentenceValues&) const = default;
};

struct PositionList {
    std::array<int, positionListCapacity> positions{};
    int count = 0;
    // False when the list is full; the position is then dropped.
    bool append(int position);
    bool operator==(const PositionList&) const = default;
};

struct ComponentPositions {
    int positionCount = 0;
    std::array<int, maxPositions> mainComponentAt{};
    std::array<int, maxPositions> mainNestedComponentAt{};
    std::array<int, maxPositions> clauseComponentAt{};
    std::array<int, maxPositions> clauseNestedComponentAt{};
    int mainWordCount = 0;
    int mainNestedWordCount = 0;
    int clauseWordCount = 0;
    int clauseNestedWordCount = 0;
    // Lists 0-5: clause-level positions of codes 1-6; lists 6-11: embedded-level ones.
    std::array<PositionList, componentListCount> lists{};
    std::array<int, compoundClauseCount> clauseSizes{};

    void zeroListCounts() { for (auto& l : lists) l.count = 0; }
    // The end of a sentence: the arrays are cleared below positionCount before it is reset.
    void reset();
    bool operator==(const ComponentPositions&) const = default;
};

struct IntakeState {
    TextIndex text;
    SentenceBookkeeping book;
    CurrentToken current;
};

}  // namespace quor::intake
