/*
 * Makes new fuzz inputs in two ways: by changing an existing buffer at random places, and by
 * composing sentences and further files from sense keys. Both draw from the one random engine in
 * Mutator, so the result depends on the seed and on the order of the calls before it. Byte-level
 * changes pay no heed to part borders and may break or create parts; composed inputs go through
 * joinInput.
 */
#include "fuzz_mutator.h"

#include <algorithm>
#include <cstdint>

#include "library_store/sentence_library.h"
#include "library_format/record_writer.h"
#include "scenes/scene_files.h"

namespace quor::fuzz {
namespace {

// Bytes that mean something to the intake: marks, digits, white space, zero, GBK lead
// bytes and second bytes that look like marks.
constexpr std::string_view interestingBytes{"$_@,0129s \n\r\t\0\x81\x88\x89\xfe\x40\x5f\x7f\x80\xff", 24};

std::vector<std::string> baseDictionary() {
    // Strings holding zero bytes are built by count, because a plain literal would end at the
    // first zero.
    std::vector<std::string> words = {
        "$", "_ss", "_", "@", ",", "1,", "2,", "12,", "0,", std::string(1, '\0'), "\r\n",
        "\x88\x40",                        // a character whose second byte is "@"
        "\x89\x5f",                        // ... whose second byte is "_"
        "\x88\x40_ss00100400n$", "\x89\x5f_ss00100400n$",
        "\xe8\xb5\xb0_ss00200400v$",       // a token saved as UTF-8
        "_ss00000000w$", "_ss00100400rr$", "_ss00200400v$", "_ss00300400n$", "_ss10200400v$",
        std::string(300, ' '), std::string(1000, ' '), std::string(100, '\0'), "4294967298", "-1,",
        "999", "1000", "1001", "2147483647", std::string(library_format::restartText)};
    // The head of a further file's part, of a directory in its place and of links.
    for (const std::string& name : furtherFileNames()) {
        // Each head begins with the separator, so inserting one ends the part it lands in, and the
        // rest of that part becomes the new file's content.
        words.push_back(std::string(partSeparator) + name + "\n");
        words.push_back(std::string(partSeparator) + name + "/\n");
        words.push_back(std::string(partSeparator) + name + "=\n");
        words.push_back(std::string(partSeparator) + name + "@\n");
    }
    return words;
}

// A picture of 2 x 2 pixels, as a BMP file (the picture loader reads it whatever the name says).
std::string tinyPicture() {
    std::string bmp;
    const auto put = [&](std::uint32_t value, int bytes) {
        // Lowest byte first, as BMP needs: put(70, 4) appends 46 00 00 00 in hex.
        for (int i = 0; i < bytes; ++i) bmp += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    // A row of two 24-bit pixels takes 6 bytes and is padded to 8, since BMP rows are multiples of
    // 4. Two rows make 16 bytes, and with 54 bytes of headers the file has 70.
    constexpr std::uint32_t headers = 14 + 40, rowBytes = 8, pixels = 2 * rowBytes;
    bmp += "BM";
    put(headers + pixels, 4), put(0, 4), put(headers, 4);
    put(40, 4), put(2, 4), put(2, 4), put(1, 2), put(24, 2), put(0, 4), put(pixels, 4), put(2835, 4), put(2835, 4),
        put(0, 4), put(0, 4);
    for (std::uint32_t i = 0; i < pixels; ++i) bmp += static_cast<char>((0x25 * i) & 0xff);
    return bmp;
}

using Mutation = void (*)(Mutator&, std::string&, const std::string&);

struct NamedMutation {
    const char* name;
    Mutation apply;
};

// One more than the size, so that the end is a possible place and an empty string gives 0.
std::size_t pickPosition(Mutator& m, const std::string& s) { return m.below(s.size() + 1); }

const NamedMutation mutations[] = {
    {"flip a bit", [](Mutator& m, std::string& s, const std::string&) {
         if (!s.empty()) s[m.below(s.size())] ^= static_cast<char>(1u << m.below(8));
     }},
    {"set a random byte", [](Mutator& m, std::string& s, const std::string&) {
         if (!s.empty()) s[m.below(s.size())] = static_cast<char>(m.below(256));
     }},
    {"set an interesting byte", [](Mutator& m, std::string& s, const std::string&) {
         if (!s.empty()) s[m.below(s.size())] = interestingBytes[m.below(interestingBytes.size())];
     }},
    {"insert random bytes", [](Mutator& m, std::string& s, const std::string&) {
         std::string bytes(1 + m.below(8), '\0');
         for (char& c : bytes) c = static_cast<char>(m.below(256));
         s.insert(pickPosition(m, s), bytes);
     }},
    {"delete a range", [](Mutator& m, std::string& s, const std::string&) {
         if (s.empty()) return;
         const std::size_t at = m.below(s.size());
         // Removes 1 to 32 bytes and never more than are left; the position lies inside the
         // string, so at least one byte is there.
         s.erase(at, 1 + m.below(std::min<std::size_t>(s.size() - at, 32)));
     }},
    {"copy a range elsewhere", [](Mutator& m, std::string& s, const std::string&) {
         if (s.empty()) return;
         const std::size_t at = m.below(s.size());
         // Copied out before the insertion changes the string; substr shortens the piece at the
         // end of the input.
         const std::string piece = s.substr(at, 1 + m.below(64));
         s.insert(pickPosition(m, s), piece);
     }},
    {"insert a dictionary word", [](Mutator& m, std::string& s, const std::string&) {
         s.insert(pickPosition(m, s), m.dictionary[m.below(m.dictionary.size())]);
     }},
    {"insert a sense key", [](Mutator& m, std::string& s, const std::string&) {
         // The keys are stored without their closing "$", so it is added to make a whole token.
         if (!m.senseKeys.empty()) s.insert(pickPosition(m, s), m.senseKeys[m.below(m.senseKeys.size())] + "$");
     }},
    {"change a digit", [](Mutator& m, std::string& s, const std::string&) {
         // Looks at up to 16 random places instead of searching for a digit, so an input with few
         // digits often stays as it is. The new digit can equal the old one.
         for (int tries = 0; tries < 16 && !s.empty(); ++tries) {
             char& c = s[m.below(s.size())];
             if (c >= '0' && c <= '9') {
                 c = static_cast<char>('0' + m.below(10));
                 return;
             }
         }
     }},
    {"splice with another input", [](Mutator& m, std::string& s, const std::string& other) {
         // Keeps a head of this input and a tail of the other. With "abcd" cut at 2 and "wxyz"
         // taken from 3, the result is "abz".
         const std::size_t cut = pickPosition(m, s);
         const std::size_t from = m.below(other.size() + 1);
         s = s.substr(0, cut) + other.substr(from);
     }},
};

}  // namespace

Mutator::Mutator(std::uint64_t seed, std::vector<std::string> keys)
    : rng(seed), dictionary(baseDictionary()), senseKeys(std::move(keys)) {}

std::string Mutator::mutate(std::string input, const std::string& other) {
    // One to four changes, each working on the result of the one before; the same mutation may
    // come up twice.
    const std::size_t count = 1 + below(4);
    for (std::size_t i = 0; i < count; ++i) mutations[below(std::size(mutations))].apply(*this, input, other);
    // Splices and copies could make entries grow without end, so the tail beyond 16384 bytes is
    // cut off, even in the middle of a part.
    constexpr std::size_t maxInput = 1 << 14;
    if (input.size() > maxInput) input.resize(maxInput);
    return input;
}

// The text before "_ss": "a_ss00000000w" gives "a". A key without that mark is used whole, because
// substr then gets npos as its length.
std::string Mutator::senseWord() {
    if (senseKeys.empty()) return "a";
    const std::string& key = senseKeys[below(senseKeys.size())];
    return key.substr(0, key.find("_ss"));
}

std::vector<FurtherFile> Mutator::furtherFiles() {
    std::vector<FurtherFile> files;
    const auto position = [&] {
        // Ranges from -200 to 2199 across and from -100 to 1099 down, so some points have negative
        // coordinates. The numbers are made signed before the subtraction, which would wrap in
        // size_t.
        return std::to_string(static_cast<int>(below(2400)) - 200) + "," + std::to_string(static_cast<int>(below(1200)) - 100) + ",";
    };
    if (!oneIn(3)) files.push_back({std::string(scenes::subjectPositionPath), position()});
    if (!oneIn(3)) files.push_back({std::string(scenes::objectPositionPath), position()});
    for (const auto& library : library_store::libraryFiles) {
        if (!oneIn(3)) continue;
        const int counts[] = {0, 1, 2, 999, 1000, 1001, static_cast<int>(below(3000))};
        const int count = counts[below(std::size(counts))];
        // The last few records: the program reads the count and the library's end.
        std::string text = oneIn(4) ? std::string(library_format::restartText) + "\n" : std::string();
        // Writes the last one to three records, numbered up to the count: a count of 1000 may give
        // 998, 999 and 1000. For a count of 0 the loop starts at 1 and writes none.
        for (int n = std::max(1, count - static_cast<int>(below(3))); n <= count; ++n) {
            library_format::LibraryRecord record;
            for (auto& word : record.words)
                if (oneIn(4)) word = senseWord();
            record.storedText = senseWord() + senseWord() + "\xa1\xa3";  // and a full stop
            record.recordNumber = n;
            text += library_format::formatRecord(record);
        }
        // A record cut short, as by a full disk.
        if (oneIn(6)) text.resize(text.size() - below(std::min<std::size_t>(text.size(), 400) + 1));
        files.push_back({std::string(library.library), text});
        // Now and then the library stands without its count file.
        if (!oneIn(8)) files.push_back({std::string(library.count), std::to_string(count)});
    }
    if (oneIn(8)) files.push_back({std::string(scenes::speechSyncPath) + (oneIn(2) ? "=" : "@"), "outside"});
    // Pictures of the run lead elsewhere; writing pictures is slow, so this is rare.
    if (oneIn(32)) {
        // Both names are in furtherFileNames; stageInput would skip others. The closing mark picks
        // a hard link for the first picture and a symbolic one for the second.
        files.push_back({std::string(snapshotFolder) + "scene-00001.png=", "outside"});
        files.push_back({std::string(snapshotFolder) + "scene-00002.png@", "outside"});
    }
    if (oneIn(8)) files.push_back({std::string(introductionName), senseWord() + "\n" + senseWord() + senseWord() + "\n"});
    if (oneIn(8)) files.push_back({std::string(muralPictureName), tinyPicture()});
    return files;
}

std::string Mutator::structuredInput() {
    std::string tagged, counts;
    const std::size_t sentences = 1 + below(4);
    for (std::size_t s = 0; s < sentences; ++s) {
        const std::size_t tokens = 1 + below(10);
        for (std::size_t t = 0; t < tokens; ++t) {
            std::string key = senseKeys.empty() ? std::string("a_ss00000000w") : senseKeys[below(senseKeys.size())];
            // Move the word to another component, clause kind or clause now and then.
            if (oneIn(3)) {
                const std::size_t code = key.find("_ss");
                // The mark takes 3 characters and the digits 8, so 11 must fit from its start. In
                // "a_ss00000000w" the mark is at 1, and one of the places 4 to 11 gets a digit
                // from 0 to 6.
                if (code != std::string::npos && code + 11 <= key.size())
                    key[code + 3 + below(8)] = static_cast<char>('0' + below(7));
            }
            tagged += key + "$";
        }
        // About one sentence in twenty claims one token more than it has.
        counts += std::to_string(oneIn(20) ? tokens + 1 : tokens) + ",";
    }
    return joinInput("2", tagged, counts, furtherFiles());
}

}  // namespace quor::fuzz
