// The reader of a library's lines: the first word of every line of a file, handed to a sink
// as the file's bytes pass, however the file is cut into pieces and however long its lines.
// The sink is anything with append(std::string_view): the question library's table of lines
// in the world, which this library lies below.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace quor::library_format {

// What is kept of the line being read: its start from the first non-blank byte, as many
// bytes as a record's word holds, whichever pieces it comes in.
class LineStart {
public:
    // The next part of the line, up to its line feed or the piece's end.
    void keep(std::string_view part);
    // The line's first word: blanks skipped, then up to the next blank; "" when it has none.
    std::string_view word() const;
    // Its line feed passed: the next part starts a new line; until then the word stays.
    void end() { ended_ = true; }

private:
    std::string head_;
    bool ended_ = false;
};

// The first word of every line of a file, added to a sink as the file's bytes pass: blanks
// skipped, then up to the next blank, at most a word's bytes. However long a line is, only
// its start from the first non-blank byte is kept, as many bytes as a word holds. The last
// line stays kept, for the pass at the file's end.
template <class Sink>
    requires requires(Sink& sink, std::string_view word) { sink.append(word); }
class LineWords {
public:
    explicit LineWords(Sink& sink) : sink_(sink) {}

    // The next bytes of the file: each line feed adds its line's word.
    void take(std::string_view bytes) {
        while (!bytes.empty()) {
            const std::size_t feed = bytes.find('\n');
            line_.keep(bytes.substr(0, feed));
            if (feed == std::string_view::npos) return;
            sink_.append(line_.word());
            line_.end();
            bytes.remove_prefix(feed + 1);
        }
    }
    // At the file's end: its last line when no line feed ends it, else that line again.
    void finish() { sink_.append(line_.word()); }

private:
    Sink& sink_;
    LineStart line_;
};

}  // namespace quor::library_format
