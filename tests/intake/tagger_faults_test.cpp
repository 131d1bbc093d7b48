// Texts and counts as a tagger of a user's own writes them, made at random from a seed: the
// faults it makes, one to four kinds at a time, each at one to three places, among words whose
// GBK characters hold a second byte that reads as a mark ("_", "@", "\", "|"), which are no
// fault; a word may have a byte lost, added or changed at any place, which puts the bytes after
// it out of step; a token's "$" may be left out, so that its tag runs into the next word; bytes
// no GBK text may follow the last token; a text may run past the read limit, its faults before
// it. Each is mended as a user mends it from the one refusal: the characters or words it names
// as no GBK text put back (a byte after the last token taken away), each "$" it names missing
// written in, and the tokens it names written whole (no removal can guess them), the removals it offers run
// through bash as they are written, and the counts it names set to what was meant, a last count
// without its "," among them, with the one the user miscounted where it says where the
// sentences part; a text past the limit is then given in parts. The next check must take the
// input, the text must be the one meant, every character of its words whole, and the refusal
// names no fault that was not made; only a miscounted count beside counts named may take a
// second round, where the first refusal said so. A fixed sample runs here;
// tests/intake/tagger_faults.sh runs any seed for as long as it is asked
// (QUOR_TAGGER_FAULTS_SEED, QUOR_TAGGER_FAULTS_SECONDS).
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "intake/input_check.h"
#include "platform/text/encoding.h"
#include "support/hang_guard.h"
#include "support/shell_filter.h"

namespace quor::intake {
namespace {

// The words a text is made of (GBK): 塤 89 5F and 乢 81 5F hold a "_", 園 88 40 an "@", 乗
// 81 5C a "\", 亅 81 7C a "|"; 啊 B0 A1 stands before 、 A1 A2, which a byte-wise pattern
// takes for a full-width space; a blank inside a word is part of it, and a word of a
// full-width space alone is a word.
const std::vector<std::string> words = {"我", "他", "拿", "苹果", "苹 果", "苹　果", "啊、", "塤", "乢", "園",
                                        "乗亅", "啊", "。", "　"};
const std::vector<std::string> tags = {"rr", "v", "n", "w", "p", "ry"};

struct Token {
    std::string word;  // GBK
    std::string code;  // eight digits
    std::string tag;
    bool wordOfBlanks() const { return word == "　"; }
    std::string annotation() const { return "_ss" + code + tag; }
};

// The characters of a word: two bytes from a lead byte on, one otherwise.
std::vector<std::string> charactersOf(const std::string& word) {
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < word.size();) {
        const std::size_t n = static_cast<unsigned char>(word[i]) >= 0x81 ? 2 : 1;
        chars.push_back(word.substr(i, n));
        i += n;
    }
    return chars;
}

// Where bytes go into a token: before it, after character i of its word (inside), before its
// "_", or after byte a of its annotation (a from 1 to its length: the last stands before "$").
enum class Site { start, insideWord, beforeMark, inAnnotation };
struct Insertion {
    std::size_t token;
    Site site;
    std::size_t at;  // the character or annotation byte it follows
    std::string bytes;
};

enum class Fault {
    blankBetween, blankBeforeMark, blankInAnnotation, controlByte, zeroByte, notGbk, malformed,  // the text's
    dollarLost, strayByte,  // the text's: a token's "$" left out, a byte no GBK text after the last token
    zeroCount, notANumber, wrongSum, zeroByteInCounts,  // the counts'
    lastCountUnended  // the counts': the last written without its ","
};
const std::vector<Fault> allFaults = {Fault::blankBetween, Fault::blankBeforeMark, Fault::blankInAnnotation,
                                      Fault::controlByte,  Fault::zeroByte,        Fault::notGbk,
                                      Fault::malformed,    Fault::zeroCount,       Fault::notANumber,
                                      Fault::wrongSum,     Fault::zeroByteInCounts,
                                      Fault::lastCountUnended, Fault::dollarLost,  Fault::strayByte};

// One text and its counts: as meant, and as the tagger wrote them, with what was spoiled.
struct Case {
    std::vector<Token> tokens;
    std::vector<long> meantCounts;
    std::vector<Insertion> insertions;
    std::map<std::pair<std::size_t, std::size_t>, std::string> notGbk;  // token, character -> the bytes written
    std::map<std::size_t, std::size_t> malformed;                       // token -> the sense digit spoiled
    std::map<std::size_t, std::string> damagedWords;                    // token -> its word as written
    std::set<std::size_t> dollarsLost;                                  // tokens whose "$" is left out
    std::string trailer;                                                // after the last token: taken
    std::set<std::size_t> strayAt;                                      // bytes of the trailer no GBK text
    std::vector<std::string> countPieces;                               // between the commas, as written
    std::set<std::size_t> namedCounts;                                  // spoiled as zero or no number
    std::optional<std::size_t> miscounted;                              // a number, but not the one meant
    std::optional<std::size_t> countsZeroAt;                            // a zero byte into the counts there
    // The last count written without its ",", and whether what it holds is a number of tokens.
    std::optional<std::string> lastUnended;
    bool lastUnendedANumber = false;
    std::string countsTrailer;

    // Whether a fault was made: a place drawn for one may take none (a blank beside a word of
    // blanks alone would make it a longer word of blanks).
    bool spoiled() const {
        return !insertions.empty() || !notGbk.empty() || !malformed.empty() || !namedCounts.empty() || miscounted ||
               countsZeroAt || lastUnended || !damagedWords.empty() || !dollarsLost.empty() || !strayAt.empty();
    }

    std::string meantText() const {
        std::string text;
        for (const Token& t : tokens) text += t.word + t.annotation() + "$";
        return text;
    }
};

// The text as written, with where its spoiled characters and tokens stand in it.
struct Written {
    std::string text;
    struct Spoiled {
        std::size_t length;  // the bytes written in its place
        std::string meant;
    };
    std::map<std::size_t, Spoiled> notGbkAt;           // offset -> what stands there, what was meant
    std::map<std::size_t, std::size_t> tokenStarts;    // token -> the byte after the "$" before it
    std::map<std::size_t, std::size_t> malformedAt;    // token -> offset of its spoiled digit
    std::map<std::size_t, std::size_t> dollarAt;       // token whose "$" is left out -> right after its tag
    std::string counts;
};

Written write(const Case& c) {
    Written w;
    const auto insert = [&](std::size_t token, Site site, std::size_t at) {
        for (const Insertion& i : c.insertions)
            if (i.token == token && i.site == site && i.at == at) w.text += i.bytes;
    };
    for (std::size_t k = 0; k < c.tokens.size(); ++k) {
        const Token& t = c.tokens[k];
        // After a "$" left out, the token starts where it goes: what stands after the tag is before it.
        w.tokenStarts[k] = k > 0 && c.dollarsLost.contains(k - 1) ? w.dollarAt.at(k - 1) : w.text.size();
        insert(k, Site::start, 0);
        const auto chars = charactersOf(t.word);
        if (const auto damaged = c.damagedWords.find(k); damaged != c.damagedWords.end()) {
            // What stands between its characters goes before it: they are out of step.
            for (std::size_t ci = 1; ci < chars.size(); ++ci) insert(k, Site::insideWord, ci);
            w.notGbkAt[w.text.size()] = {damaged->second.size(), t.word};
            w.text += damaged->second;
        }
        for (std::size_t ci = 0; ci < chars.size() && !c.damagedWords.contains(k); ++ci) {
            if (ci > 0) insert(k, Site::insideWord, ci);
            if (const auto bad = c.notGbk.find({k, ci}); bad != c.notGbk.end()) {
                w.notGbkAt[w.text.size()] = {bad->second.size(), chars[ci]};
                w.text += bad->second;
            } else {
                w.text += chars[ci];
            }
        }
        insert(k, Site::beforeMark, 0);
        const std::string annotation = t.annotation();
        for (std::size_t a = 0; a < annotation.size(); ++a) {
            if (a > 0) insert(k, Site::inAnnotation, a);
            if (const auto spoiled = c.malformed.find(k); spoiled != c.malformed.end() && a == 3 + spoiled->second) {
                w.malformedAt[k] = w.text.size();
                w.text += 'x';
            } else {
                w.text += annotation[a];
            }
        }
        if (c.dollarsLost.contains(k)) w.dollarAt[k] = w.text.size();
        insert(k, Site::inAnnotation, annotation.size());
        if (!c.dollarsLost.contains(k)) w.text += '$';
    }
    // A byte no GBK text after the last token is no character: nothing goes back in its place.
    for (std::size_t i = 0; i < c.trailer.size(); ++i) {
        if (c.strayAt.contains(i)) w.notGbkAt[w.text.size()] = {1, ""};
        w.text += c.trailer[i];
    }
    for (std::size_t i = 0; i < c.countPieces.size(); ++i) {
        if (c.countsZeroAt == i) w.counts += '\0';
        w.counts += i + 1 == c.countPieces.size() && c.lastUnended ? *c.lastUnended : c.countPieces[i] + ",";
    }
    w.counts += c.countsTrailer;
    return w;
}

class Generator {
public:
    explicit Generator(std::uint64_t seed) : random_(seed) {}

    Case next() {
        Case c;
        const std::size_t sentences = pick(1, 4);
        for (std::size_t s = 0; s < sentences; ++s) {
            const std::size_t n = pick(1, 5);
            c.meantCounts.push_back(static_cast<long>(n));
            for (std::size_t i = 0; i < n; ++i) c.tokens.push_back(randomToken());
        }
        // Blanks and line ends around the counts, leading zeros, and a line end after the last
        // token: no fault.
        for (long meant : c.meantCounts)
            c.countPieces.push_back(oneIn(4) ? " " + std::to_string(meant) + "\r\n" : oneIn(5) ? "0" + std::to_string(meant)
                                                                                                : std::to_string(meant));
        if (oneIn(2)) c.trailer = oneIn(2) ? "\r\n" : "\n";
        if (oneIn(2)) c.countsTrailer = "\r\n";
        std::vector<Fault> kinds = allFaults;
        std::shuffle(kinds.begin(), kinds.end(), random_);
        kinds.resize(pick(1, 4));
        for (Fault kind : kinds) {
            const std::size_t places = pick(1, 3);
            for (std::size_t p = 0; p < places; ++p) spoil(c, kind);
        }
        if (oneIn(2))
            for (std::size_t places = pick(1, 3); places > 0; --places) damageAByte(c);
        keepTheUnendedCountShort(c);
        keepTheWordOfBlanksApart(c);
        return c;
    }

private:
    std::size_t pick(std::size_t low, std::size_t high) {
        return std::uniform_int_distribution<std::size_t>(low, high)(random_);
    }
    bool oneIn(std::size_t n) { return pick(1, n) == 1; }
    template <typename T>
    const T& anyOf(const std::vector<T>& items) { return items[pick(0, items.size() - 1)]; }

    Token randomToken() {
        std::string code;
        for (int d = 0; d < 8; ++d) code += static_cast<char>('0' + pick(0, 7));
        return {anyOf(words), code, anyOf(tags)};
    }

    std::string blanks() { return anyOf(std::vector<std::string>{" ", "　", "  ", " 　", "　　"}); }
    std::string controlBytes() { return anyOf(std::vector<std::string>{"\t", "\r", "\n", "\r\n", "\x1a", "\x7f"}); }

    // Any site before the last "$": a zero byte there has text after it.
    Insertion anywhere(const Case& c, std::string bytes) {
        const std::size_t k = pick(0, c.tokens.size() - 1);
        const Token& t = c.tokens[k];
        const std::size_t chars = charactersOf(t.word).size();
        switch (pick(0, 3)) {
        case 0: return {k, Site::start, 0, bytes};
        case 1: if (chars > 1) return {k, Site::insideWord, pick(1, chars - 1), bytes}; [[fallthrough]];
        case 2: return {k, Site::beforeMark, 0, bytes};
        default: return {k, Site::inAnnotation, pick(1, t.annotation().size()), bytes};
        }
    }

    void spoil(Case& c, Fault kind) {
        const std::size_t k = pick(0, c.tokens.size() - 1);
        const Token& t = c.tokens[k];
        const std::size_t s = pick(0, c.meantCounts.size() - 1);
        switch (kind) {
        // A blank beside a word of blanks alone would make it a longer word of blanks.
        case Fault::blankBetween:
            if (!t.wordOfBlanks()) c.insertions.push_back({k, Site::start, 0, blanks()});
            break;
        case Fault::blankBeforeMark:
            if (!t.wordOfBlanks() && !c.damagedWords.contains(k)) c.insertions.push_back({k, Site::beforeMark, 0, blanks()});
            break;
        case Fault::blankInAnnotation:
            c.insertions.push_back({k, Site::inAnnotation, pick(1, t.annotation().size()), blanks()});
            break;
        case Fault::controlByte: c.insertions.push_back(anywhere(c, controlBytes())); break;
        case Fault::zeroByte: c.insertions.push_back(anywhere(c, std::string(1, '\0'))); break;
        case Fault::notGbk: {
            const auto chars = charactersOf(t.word);
            const std::size_t ci = pick(0, chars.size() - 1);
            if (chars[ci].size() == 2 && chars[ci] != "　")
                c.notGbk[{k, ci}] = anyOf(std::vector<std::string>{"\x80", "\xff", "\xa2\xa0", "\xff\xff"});
            break;
        }
        case Fault::malformed: c.malformed[k] = pick(0, 7); break;
        case Fault::zeroCount:
            c.countPieces[s] = oneIn(2) ? "0" : "00";
            c.namedCounts.insert(s);
            break;
        case Fault::notANumber: {
            const std::string meant = std::to_string(c.meantCounts[s]);
            c.countPieces[s] = anyOf(std::vector<std::string>{"x", meant + "x", "+" + meant, meant + " " + meant, "",
                                                              "四", meant + "\v"});
            c.namedCounts.insert(s);
            break;
        }
        case Fault::wrongSum:
            if (!c.namedCounts.contains(s) && !c.miscounted) {
                c.countPieces[s] = std::to_string(c.meantCounts[s] + (c.meantCounts[s] > 1 && oneIn(2) ? -1 : 1));
                c.miscounted = s;
            }
            break;
        case Fault::zeroByteInCounts: c.countsZeroAt = s; break;
        case Fault::lastCountUnended: leaveTheLastCountUnended(c); break;
        // Never the last token's: a text that ends without its "$" is cut, which is another fault.
        case Fault::dollarLost:
            if (k + 1 < c.tokens.size()) c.dollarsLost.insert(k);
            break;
        case Fault::strayByte: {
            const std::size_t at = pick(0, c.trailer.size());
            c.trailer.insert(at, 1, oneIn(2) ? '\x80' : '\xff');
            std::set<std::size_t> shifted;
            for (std::size_t i : c.strayAt) shifted.insert(i < at ? i : i + 1);
            shifted.insert(at);
            c.strayAt = shifted;
            break;
        }
        }
    }

    // The last count without its ",": the number meant, a number with letters, or letters alone.
    void leaveTheLastCountUnended(Case& c) {
        const std::size_t last = c.meantCounts.size() - 1;
        const std::string meant = std::to_string(c.meantCounts[last]);
        const std::size_t form = pick(0, 2);
        c.lastUnended = std::vector<std::string>{meant, meant + "x", "x"}[form];
        c.lastUnendedANumber = form == 0;
        c.namedCounts.insert(last);
        if (c.miscounted == last) c.miscounted.reset();
    }

    // What follows the last "," is read only where the counts before it fall short: a count
    // miscounted one up that makes the others add up to the text leaves the last one unread
    // and the text cut where it was not meant, unseen, which no check can tell. None is made.
    static void keepTheUnendedCountShort(Case& c) {
        if (!c.lastUnended || !c.miscounted) return;
        long read = 0, meant = 0;
        for (std::size_t s = 0; s < c.meantCounts.size(); ++s) {
            meant += c.meantCounts[s];
            if (!c.namedCounts.contains(s)) read += std::stol(c.countPieces[s]);
        }
        if (read >= meant) {
            c.countPieces[*c.miscounted] = std::to_string(c.meantCounts[*c.miscounted]);
            c.miscounted.reset();
        }
    }

    // Blanks after a tag whose "$" is left out, before a word of blanks alone, would make it a
    // longer word of blanks, which no check can tell from the one meant: the "$" stays.
    static void keepTheWordOfBlanksApart(Case& c) {
        std::erase_if(c.dollarsLost, [&c](std::size_t k) {
            return c.tokens[k + 1].wordOfBlanks() &&
                   std::any_of(c.insertions.begin(), c.insertions.end(), [&](const Insertion& i) {
                       return i.token == k && i.site == Site::inAnnotation && i.at == c.tokens[k].annotation().size() &&
                              (i.bytes.find(' ') != std::string::npos || i.bytes.find("\xa1\xa1") != std::string::npos);
                   });
        });
    }

    // ---- The bytes of a word: one lost, added or changed at any place of it. ----

    // A byte lost, added (0x80, 0xFF, or a first byte, which pairs with the byte after it) or
    // changed (to 0x80 or 0xFF) at a place of the word of a token drawn. A word that still reads
    // as GBK characters holds others that no one can tell from those meant, and one beside a
    // full-width space before its "_ss" may pair with it: neither is made.
    void damageAByte(Case& c) {
        const std::size_t k = pick(0, c.tokens.size() - 1);
        const Token& t = c.tokens[k];
        if (t.wordOfBlanks() || c.damagedWords.contains(k) || hasFullWidthBeforeMark(c, k)) return;
        std::string word = t.word;
        const std::vector<std::string> added = {"\x80", "\xff", "\xc6", "\x89", std::string(1, word[0])};
        switch (pick(0, 2)) {
        case 0: word.erase(pick(0, word.size() - 1), 1); break;
        case 1: word.insert(pick(0, word.size()), anyOf(added)); break;
        default: word[pick(0, word.size() - 1)] = oneIn(2) ? '\x80' : '\xff'; break;
        }
        if (!readsAsGbk(word)) c.damagedWords[k] = word;
    }

    static bool hasFullWidthBeforeMark(const Case& c, std::size_t k) {
        return std::any_of(c.insertions.begin(), c.insertions.end(), [k](const Insertion& i) {
            return i.token == k && i.site == Site::beforeMark && i.bytes.find("\xa1\xa1") != std::string::npos;
        });
    }

    // Whether iconv takes the bytes as GBK characters, each whole.
    static bool readsAsGbk(const std::string& bytes) {
        const iconv_t cd = iconv_open("UTF-8", "GBK");
        std::string in = bytes, out(bytes.size() * 4 + 4, '\0');
        char* src = in.data();
        char* dst = out.data();
        std::size_t srcLeft = in.size(), dstLeft = out.size();
        const bool whole = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1) && srcLeft == 0;
        iconv_close(cd);
        return whole;
    }

    std::mt19937_64 random_;
};

// The bytes, printable ASCII as it is and every other byte as \xNN.
std::string bytesOf(const std::string& text) {
    std::string shown;
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x20 && b < 0x7f && b != '\\') {
            shown += ch;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            shown += hex;
        }
    }
    return shown;
}

// The numbers of a list as a message writes it: "2", "2 and 4", "2, 4 and 5".
std::set<std::size_t> numbersListed(const std::string& list) {
    std::set<std::size_t> numbers;
    static const std::regex number("[0-9]+");
    for (std::sregex_iterator i(list.begin(), list.end(), number), end; i != end; ++i)
        numbers.insert(std::stoul(i->str()));
    return numbers;
}

// The command a part of a refusal offers after ", for instance with ", up to its note.
std::string offered(const std::string& part, const std::string& noteStart) {
    const std::string offer = ", for instance with ";
    const std::size_t start = part.find(offer);
    if (start == std::string::npos) return "";
    const std::size_t end = part.find(noteStart, start);
    return end == std::string::npos ? "" : part.substr(start + offer.size(), end - start - offer.size());
}

// What a refusal says of a last count without its ",".
const std::string lacksItsComma = ", lacks the \",\" that ends every count, so it was not read";

// The last count without its "," is named as it stands: a number as it is, anything else
// quoted and said to be no number; one with its "," is not named so.
std::string unendedCountSaid(const Case& c, const std::string& countsPart) {
    if (!c.lastUnended)
        return countsPart.find(lacksItsComma) == std::string::npos ? ""
                                                                   : "; a count is named without its \",\", but none is";
    const std::string said = c.lastUnendedANumber
                                 ? ", " + *c.lastUnended + lacksItsComma
                                 : ", \"" + *c.lastUnended + "\"" + lacksItsComma + ", and it is not a number of tokens";
    return countsPart.find(said) == std::string::npos ? "; the counts part does not say: " + said : "";
}

// The counts with the counts `named` (from 1) set to what was meant, and the last one where
// it is named without its ",", as the user sets them.
std::string countsSet(const Case& c, const std::string& counts, const std::set<std::size_t>& named, bool lastNamed) {
    std::string mended;
    std::size_t from = 0, index = 0;
    for (std::size_t comma = counts.find(','); comma != std::string::npos; comma = counts.find(',', from)) {
        ++index;
        mended += (named.contains(index) ? std::to_string(c.meantCounts[index - 1]) : counts.substr(from, comma - from)) + ",";
        from = comma + 1;
    }
    if (lastNamed && index < c.meantCounts.size()) return mended + std::to_string(c.meantCounts[index]) + ",";
    return mended + counts.substr(from);
}

// The text mended as the tagged text's part of a refusal says: the characters named as no GBK
// text put back, the tokens named as without an eight-digit sense code written whole, from the
// last byte back, and the removal offered run as it is written. What it names that was not
// spoiled goes into `problems`.
std::string textMended(const Case& c, const Written& w, const std::string& textPart, std::string& problems) {
    // The generator spoils no token but its sense digits: no other fault of a token is there.
    for (const char* notMade : {"lacks \"_ss\"", "lack \"_ss\"", "no word before", "no part-of-speech tag",
                                "does not end with"})
        if (textPart.find(notMade) != std::string::npos) problems += "; it names a token that " + std::string(notMade);
    std::set<std::size_t> notGbkNamed;
    std::smatch found;
    if (std::regex_search(textPart, found, std::regex("bytes? ([0-9, and]+) (is|are) not GBK text")))
        notGbkNamed = numbersListed(found[1]);
    // offset -> the bytes written there and those meant
    std::map<std::size_t, Written::Spoiled, std::greater<>> putBack;
    // A place spoiled (a character, or a word with a byte lost, added or changed, whose bytes
    // are out of step) is named by any of its bytes: what was meant goes back over it.
    for (std::size_t named : notGbkNamed) {
        const auto place = std::find_if(w.notGbkAt.begin(), w.notGbkAt.end(), [named](const auto& spoiled) {
            return named >= spoiled.first && named < spoiled.first + spoiled.second.length;
        });
        if (place == w.notGbkAt.end())
            problems += "; byte " + std::to_string(named) + " is named as no GBK text, but nothing was spoiled there";
        else putBack.insert(*place);
    }
    std::string noCode;
    if (std::regex_search(textPart, found, std::regex("tokens? ([^;]*) ha(s|ve) no eight-digit sense code")))
        noCode = found[1];
    for (const auto& [token, at] : w.malformedAt)
        if (noCode.find(std::to_string(token + 1) + " (byte " + std::to_string(w.tokenStarts.at(token)) + ")") !=
            std::string::npos)
            putBack[at] = {1, c.tokens[token].code.substr(c.malformed.at(token), 1)};
    // Each "$" named missing is written where it is named, after what goes back at that byte.
    std::set<std::size_t, std::greater<>> dollars;
    if (std::regex_search(textPart, found, std::regex("the \"\\$\" of tokens? [0-9, and]+ is missing at bytes? ([0-9, and]+),")))
        for (std::size_t at : numbersListed(found[1])) dollars.insert(at);
    std::set<std::size_t, std::greater<>> lost;
    for (const auto& [token, at] : w.dollarAt) lost.insert(at);
    if (dollars != lost) {
        const auto bytes = [](const std::set<std::size_t, std::greater<>>& places) {
            std::string listed;
            for (std::size_t at : places) listed += " " + std::to_string(at);
            return listed;
        };
        problems += "; the \"$\" named missing, at" + bytes(dollars) + ", are not those left out, right after the tags, at" +
                    bytes(lost);
    }
    std::string text = w.text;
    auto dollar = dollars.begin();
    for (const auto& [at, spoiled] : putBack) {
        for (; dollar != dollars.end() && *dollar > at; ++dollar) text.insert(*dollar, "$");
        text.replace(at, spoiled.length, spoiled.meant);
    }
    for (; dollar != dollars.end(); ++dollar) text.insert(*dollar, "$");
    // The removal offered, as written.
    if (const std::string removal = offered(textPart, " (every control byte").empty()
                                        ? offered(textPart, " (only the spaces")
                                        : offered(textPart, " (every control byte");
        !removal.empty())
        text = testing::filtered(removal, text);
    return text;
}

// One case mended as the refusal says; an empty result, or what went wrong.
std::string mendedAsSaid(const Case& c) {
    const Written w = write(c);
    const auto refusal = checkInput(w.text, w.counts);
    if (!refusal) return c.spoiled() ? "taken as written" : "";
    const std::size_t countsStart = std::min(refusal->find("token counts: "), refusal->size());
    const std::string textPart = refusal->substr(0, countsStart);
    const std::string countsPart = refusal->substr(countsStart);
    std::string problems;

    std::string text = textMended(c, w, textPart, problems);
    std::smatch found;

    // The counts: their removal, then every count named set to what was meant, the last one
    // without its "," too, and the one miscounted where the refusal says where the sentences
    // part.
    std::string counts = w.counts;
    if (const std::string removal = offered(countsPart, " (every zero byte)"); !removal.empty())
        counts = testing::filtered(removal, counts);
    std::set<std::size_t> named;
    if (std::regex_search(countsPart, found, std::regex("sentences? ([0-9, and]+) ha(s|ve) no tokens")))
        named.merge(numbersListed(found[1]));
    if (std::regex_search(countsPart, found,
                          std::regex("counts? ([0-9, and]+), .*, (is|are) not (a number|numbers) of tokens")))
        named.merge(numbersListed(found[1]));
    long total = 0, others = 0;
    for (std::size_t s = 0; s < c.meantCounts.size(); ++s) {
        total += c.meantCounts[s];
        if (!c.namedCounts.contains(s)) others += std::stol(c.countPieces[s]);
    }
    problems += unendedCountSaid(c, countsPart);
    const bool lastNamed = countsPart.find(lacksItsComma) != std::string::npos;
    // A number without its "," named alone: where it makes up the tokens, nothing more is said.
    const bool onlyANumberUnended = c.lastUnendedANumber && c.namedCounts.size() == 1;
    const auto tokens = [](long n) { return std::to_string(n) + (n == 1 ? " token" : " tokens"); };
    if (!c.namedCounts.empty() && !onlyANumberUnended) {
        const std::string sum = c.namedCounts.size() == c.meantCounts.size()
                                    ? "the tagged text holds " + tokens(total)
                                    : "the other counts add up to " + tokens(others) + ", the tagged text holds " +
                                          std::to_string(total);
        if (countsPart.find(sum) == std::string::npos) problems += "; the counts part does not say: " + sum;
    } else if (const std::string sum = "adds up to " + tokens(others) + ", the tagged text holds " + std::to_string(total);
               c.miscounted && countsPart.find(sum) == std::string::npos) {
        problems += "; the counts part does not say: " + sum;
    }
    for (std::size_t n : named)
        if (!c.namedCounts.contains(n - 1)) problems += "; count " + std::to_string(n) + " is named, but it was written right";
    // Without counts whose numbers are unknown, the refusal says where the sentences part.
    const bool placed = c.miscounted && (c.namedCounts.empty() || onlyANumberUnended);
    if (placed) named.insert(*c.miscounted + 1);
    std::string mendedCounts = countsSet(c, counts, named, lastNamed);

    // The next check takes it, and the text is the one meant up to its last "$". A count
    // miscounted beside counts named is placed only once they are set: a second round, which
    // the first refusal foretells, and whose refusal says only where the sentences part.
    auto again = checkInput(text, mendedCounts);
    if (again && c.miscounted && !placed) {
        if (countsPart.find("a count not named is wrong too, which quor can place only once") == std::string::npos)
            problems += "; the first refusal does not say that a count not named may be wrong too";
        if (!again->starts_with("token counts: ") || again->find(" adds up to ") == std::string::npos ||
            again->find(';') != std::string::npos)
            problems += "; the second refusal says more than where the sentences part: " + *again;
        mendedCounts = countsSet(c, mendedCounts, {*c.miscounted + 1}, false);
        again = checkInput(text, mendedCounts);
    }
    if (again) problems += "; mended, it is refused again: " + *again;
    const std::string meant = c.meantText();
    if (text.substr(0, text.rfind('$') + 1) != meant)
        problems += "; mended, the text is " + bytesOf(text) + ", not the one meant, " + bytesOf(meant);
    if (problems.empty()) return "";
    return "written " + bytesOf(w.text) + " with counts " + bytesOf(w.counts) + "; refused: " + *refusal + problems +
           "; mended counts " + bytesOf(mendedCounts);
}

std::uint64_t fromEnv(const char* name, std::uint64_t otherwise) {
    const char* given = std::getenv(name);
    return given && *given ? std::strtoull(given, nullptr, 10) : otherwise;
}

// Cases made from the seed QUOR_TAGGER_FAULTS_SEED for QUOR_TAGGER_FAULTS_SECONDS, or `sample`
// of them; each is judged and says what went wrong with it, or nothing. How many were judged
// is said.
void runCases(std::size_t sample, const std::function<std::string(Generator&)>& oneCase) {
    const std::uint64_t seed = fromEnv("QUOR_TAGGER_FAULTS_SEED", 99);
    const std::uint64_t seconds = fromEnv("QUOR_TAGGER_FAULTS_SECONDS", 0);
    const long long until = testing::monotonicMillis() + static_cast<long long>(seconds) * 1000;
    Generator generator(seed);
    std::size_t failures = 0, judged = 0;
    for (; seconds > 0 ? testing::monotonicMillis() < until : judged < sample; ++judged)
        if (const std::string problem = oneCase(generator); !problem.empty()) {
            ADD_FAILURE() << "seed " << seed << ", case " << judged << ": " << problem;
            if (++failures == 5) break;
        }
    std::printf("seed %llu: %zu cases judged\n", static_cast<unsigned long long>(seed), judged);
}

TEST(TaggerFaults, EveryFaultIsNamedInOneRoundAndTheMendsTheRefusalGivesMakeTheTextMeant) {
    runCases(40, [](Generator& generator) { return mendedAsSaid(generator.next()); });
}

// ---- A text past the read limit, with faults before it. ----

constexpr std::size_t taggedReadLimit = 999;

// The case with its faults of the text alone, but for bytes after its last token, lengthened
// with sentences of whole tokens past the read limit, its counts those meant: the tokens past the limit are not read, so what the
// counts add up to is not judged, and the faults of the text before the limit are all named.
Case pastTheReadLimit(Case c) {
    // What follows the last token lies past the limit, unread: no byte no GBK text is left there.
    std::string trailer;
    for (std::size_t i = 0; i < c.trailer.size(); ++i)
        if (!c.strayAt.contains(i)) trailer += c.trailer[i];
    c.trailer = trailer;
    c.strayAt.clear();
    c.namedCounts.clear();
    c.miscounted.reset();
    c.countsZeroAt.reset();
    c.countsTrailer.clear();
    while (c.meantText().size() < taggedReadLimit + 200) {
        for (int t = 0; t < 4; ++t) c.tokens.push_back({"我", "00100400", "rr"});
        c.meantCounts.push_back(4);
    }
    c.countPieces.clear();
    for (long n : c.meantCounts) c.countPieces.push_back(std::to_string(n));
    return c;
}

// The mended text given as the user splits it, in parts of whole sentences whose tokens end
// before byte 800, each with its counts; what each part's check says.
std::string splitAndChecked(const std::string& text, const std::vector<long>& counts) {
    std::string said, part, partCounts;
    std::size_t at = 0;
    const auto check = [&] {
        if (const auto refusal = checkInput(part, partCounts)) said += "; a part is refused: " + *refusal;
        part.clear();
        partCounts.clear();
    };
    for (long n : counts) {
        std::size_t end = at;
        for (long t = 0; t < n && end != std::string::npos; ++t) end = text.find('$', end) + 1;
        const std::string sentence = text.substr(at, end - at);
        if (part.size() + sentence.size() > 800) check();
        part += sentence;
        partCounts += std::to_string(n) + ",";
        at = end;
    }
    check();
    return said;
}

// One long case mended as the refusal says; an empty result, or what went wrong.
std::string longTextMendedAsSaid(const Case& c) {
    const Written w = write(c);
    std::size_t unread = taggedReadLimit;
    while (unread < w.text.size() && (w.text[unread] == '\0' || std::isspace(static_cast<unsigned char>(w.text[unread]))))
        ++unread;
    const InputNames names{"/d/counts.txt", "/d/signal.txt", "/d/tagged.txt"};
    const auto refusal = checkTakenInput(InputRead{
        InputText{w.text.substr(0, taggedReadLimit), platform::OpenFailure::none, unread},
        InputText{w.counts, platform::OpenFailure::none, std::nullopt}, true, "", names});
    if (!refusal) return "taken as written";
    std::string problems;
    const std::string limit = "tagged text: byte " + std::to_string(unread) + " lies past the first 999 bytes";
    if (!refusal->starts_with(limit)) problems += "; it does not start with: " + limit;
    if (refusal->find("token counts: ") != std::string::npos) problems += "; it names the counts";
    const std::string text = textMended(c, w, *refusal, problems);
    const std::string meant = c.meantText();
    if (text.substr(0, text.rfind('$') + 1) != meant)
        problems += "; mended, the text is " + bytesOf(text) + ", not the one meant, " + bytesOf(meant);
    else problems += splitAndChecked(text, c.meantCounts);
    if (problems.empty()) return "";
    return "written " + bytesOf(w.text) + "; refused: " + *refusal + problems;
}

TEST(TaggerFaults, WhatWasReadOfATextPastTheReadLimitIsJudgedInTheSameRound) {
    runCases(8, [](Generator& generator) {
        // Only the faults before the limit are met in this round: cases are drawn until one
        // leaves room before it.
        Case made = generator.next();
        while (write(made).text.size() > taggedReadLimit - 100) made = generator.next();
        return longTextMendedAsSaid(pastTheReadLimit(made));
    });
}

}  // namespace
}  // namespace quor::intake
