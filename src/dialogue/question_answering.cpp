/*
 * Takes the question library one line at a time and works towards an answer to the current
 * question. questionForm picks the form from the question's slot tokens. For four of the forms,
 * matchCandidates then compares the line with the candidates and records hits in the answering
 * state, which lives in the world and so builds up from call to call. answer() reads that state,
 * or for the other forms goes straight to a label, a scene, a sum or a printed text. In the
 * matching forms the asked-for group has to stay incomplete while the groups checked beside it are
 * matched: that releases the answer.
 */
#include "dialogue/question_answering.h"

#include <array>
#include <cstdint>
#include <string>

#include "dialogue/block_support.h"
#include "dialogue/virtual_question.h"
#include "drawing/glyphs.h"
#include "drawing/text_labels.h"
#include "lexicon/sense_tables.h"
#include "library_format/record_reader.h"
#include "registry/scene_registry.h"

namespace quor::dialogue {
namespace {

// Component groups of the candidates and answer entries: a record's groups, in its order.
enum Group : std::size_t { P = 0, S = 1, O = 2, A = 3, D = 4, C = 5 };
// Group values index the candidates, the entries and traceRows. A change of the record's order
// stops the build here, but the enum itself is not compared, so its values must be changed
// together with this list.
static_assert(library_format::recordGroupComponents ==
              std::array{Component::predicate, Component::subject, Component::object, Component::attributive,
                         Component::adverbial, Component::complement});

// The question library's table of lines, which holds a record's words line for line, as a
// reader of records takes it.
struct TableLines {
    const World& w;
    std::string_view operator()(std::int64_t n) const { return libraryLine(w, n); }
};
using TableRecord = library_format::RecordReader<TableLines>;

constexpr const char* unansweredText = "抱歉！本机还需进一步增强判断推理能力!给本机加油哦！！";
constexpr const char* notComputedText = "抱歉！复句判断应答句2222222!给本机加油哦！！";
constexpr const char* whatAnswerMark = "oooooooooooo什么ooooooooooooooooo";

bool anyOf(const World& w, int component, std::initializer_list<int> slots, std::string_view token) {
    for (int k : slots)
        if (tokenOf(w, component, k) == token) return true;
    return false;
}

// How an ordinary match is traced, per group.
struct TraceRow {
    const char* label;    // the first entry's; the predicate's others end in their number
    bool flagOnFirst;     // the flag value 1 is printed before the label
    bool flagOnOthers;
};
// Indexed by Group, so the rows stay in the order P, S, O, A, D, C. A hit on subject entry 1
// prints 1, "00-t100", the line and its number; one on attributive entry 1 leaves out the 1.
constexpr TraceRow traceRows[library_format::recordGroups] = {
    {"00-t200", false, false}, {"00-t100", true, true}, {"00-t300", true, true},
    {"00-t400", true, false},  {"00-t500", false, false}, {"00-t600", false, false},
};

struct LineAnswer {
    World& w;
    QuestionForm form;
    long long i;
    std::string line;
    AnswerState& st;
    // Chooses between two spellings of a printed mark in the howMany and who answers; matching
    // does not look at it.
    bool first;

    AnswerEntry& entry(Group g, std::size_t e) { return st.groups[g][e]; }
    // The first word of group `wanted` in the record in which line `line` holds the first
    // word of group `known`.
    std::string firstWordBeside(Group wanted, Group known, long long line) const {
        return std::string(TableRecord::whoseWordIsOn({w}, line, known, 1).word(wanted, 1));
    }
    void print(std::string_view text) const { w.os.console.write(text); }
    void printNumber(long long n) const { w.os.console.printf("%lld", n); }

    bool complete(Group g) const {
        for (const auto& e : st.groups[g])
            if (e.matchFlag == 0) return false;
        return true;
    }
    // Both bounds are included: matched(A, 1, 3) checks entries 1, 2 and 3 and leaves out entry 0,
    // which special() may have reset on this very line.
    bool matched(Group g, std::size_t from, std::size_t to) const {
        for (std::size_t e = from; e <= to; ++e)
            if (st.groups[g][e].matchFlag == 0) return false;
        return true;
    }

    // A flag raised here stays 1 on later lines unless special() lowers entry 0 again. Match lines
    // are kept for entry 0 only; special() finds neighbouring words through those of the
    // predicate, subject and object.
    void ordinaryMatch(Group g, std::size_t e) {
        auto& en = entry(g, e);
        en.matchFlag = 1;
        en.matchText = line;
        if (form == QuestionForm::howMany && g == P) {
            // Set before the early return, because the attributive lookup in special() starts from
            // this line number.
            if (e == 0) st.predicateMatchLine = i;
            return;
        }
        const TraceRow& row = traceRows[g];
        const bool wantSubject = form == QuestionForm::want && g == S && e == 0;
        if ((e == 0 ? row.flagOnFirst : row.flagOnOthers) && !wantSubject) printNumber(1);
        if (g == P && e > 0) print("00-t20" + std::to_string(e));
        else print(row.label);
        print(line);
        if (e == 0) print(line);
        printNumber(i);
        if (e != 0 || wantSubject) return;
        if (g == P && (form == QuestionForm::what || form == QuestionForm::who)) st.predicateMatchLine = i;
        if (g == S && (form == QuestionForm::howMany || form == QuestionForm::what)) st.subjectMatchLine = i;
        if (g == O) st.objectMatchLine = i;
        if (g == A) st.attributiveMatchLine = i;
    }

    // A special entry that failed to match takes its text from another line of the table.
    void dropTo(Group g, const char* label, const std::string& text) {
        auto& en = entry(g, 0);
        // The flag is 0 although a text is filled in: answer() needs the asked-for group
        // incomplete, and for howMany, what and who it then uses this text as the answer.
        en.matchFlag = 0;
        print(label);
        en.matchText = text;
        print(text);
        printNumber(i);
    }

    // The entries with a rule of their own; false for an ordinary entry.
    bool special(Group g, std::size_t e, bool equal) {
        // True means that the line is dealt with and ordinaryMatch is skipped, even where nothing
        // was recorded.
        if (e != 0) return false;
        const long long pLine = st.predicateMatchLine;
        switch (form) {
        case QuestionForm::howMany:
            if (g != A) return false;
            // An equal line records nothing, so the flag is not raised and the test for an
            // incomplete A in answer() can hold.
            if (!equal) {
                // The attributive of the record whose predicate matched, where those whose subject
                // and object matched hold it too.
                const std::string attributive = firstWordBeside(A, P, pLine);
                // Three records have to agree: the attributive beside the predicate hit must also
                // stand first in the records of the subject hit and the object hit. If one
                // differs, the entry keeps what it had.
                if (firstWordBeside(A, S, st.subjectMatchLine) == attributive &&
                    firstWordBeside(A, O, st.objectMatchLine) == attributive)
                    dropTo(A, "00-t400", attributive);
            }
            return true;
        case QuestionForm::what:
        case QuestionForm::want:
            if (form == QuestionForm::what && g == O) {
                // An equal line is an ordinary hit and raises the flag; a later unequal line
                // lowers it again if the records of the predicate and the subject hold the same
                // object.
                if (equal) return false;
                const std::string object = firstWordBeside(O, P, pLine);
                if (firstWordBeside(O, S, st.subjectMatchLine) == object) dropTo(O, "00-t300", object);
                return true;
            }
            if (form == QuestionForm::want && g == P) {
                if (equal) return false;
                // No lookup here: the line itself becomes the text, and each line other than the
                // first predicate candidate puts the flag back to 0.
                dropTo(P, "00-t200", line);
                return true;
            }
            if (g == A && !equal) {
                // Only the flag is reset, the text stays. So tierA of want can hold only on a line
                // equal to the first attributive candidate.
                entry(A, 0).matchFlag = 0;
                printNumber(0);
                print("00_t30");
                return true;
            }
            return false;
        case QuestionForm::who:
            if (g != S || equal) return false;
            dropTo(S, "00-t100", firstWordBeside(S, P, pLine));
            return true;
        default:
            return false;
        }
    }

    void matchCandidates() {
        const auto& candidates = w.dialogue.question.candidates;
        // P, S and O come before the groups whose rules use their match lines: a predicate hit on
        // this line is already in predicateMatchLine when who looks up the subject beside it. With
        // P later, that lookup would start from an older line.
        for (Group g : {P, S, O, A, D, C})
            for (std::size_t e = 0; e < answerEntries; ++e) {
                // Not compared for want, so no flag is raised for it here; the tiers in answer()
                // start at C entry 1 or 2 accordingly.
                if (form == QuestionForm::want && g == C && e == 0) continue;
                const bool equal = line == candidates[g][e];
                if (special(g, e, equal)) continue;
                if (equal) ordinaryMatch(g, e);
            }
    }

    drawing::LabelTools tools() { return {w.labels, w.os.clock, w.os.delay}; }
    platform::DeviceContext& dc() { return w.os.windows.drawingDc(); }
    void fourSpokes() { drawing::drawFourSpokes({dc(), platform::RasterOp::xorPen, 0.5f, 400, 700}); }

    void answer() {
        auto& shared = w.answers;
        switch (form) {
        case QuestionForm::howMany:
            if (complete(P) && complete(S) && complete(O) && complete(D) && complete(C) && !complete(A)) {
                print(entry(A, 0).matchText);
                w.scene.holds.answerShowMode = 1;
                lexicon::dispatchSceneTable(w, entry(O, 0).matchText);
                print(first ? "oooooo" : "ooooooooooooooooo");
            }
            break;
        case QuestionForm::what:
            // Entry 0 of A is left out because an unequal line has just reset it; complete(A)
            // would allow an answer only on lines equal to that candidate.
            if (complete(P) && complete(S) && complete(D) && complete(C) && matched(A, 1, 3) && !complete(O)) {
                w.scene.holds.answerShowMode = 1;
                lexicon::dispatchSceneTable(w, entry(O, 0).matchText);
                print(whatAnswerMark);
            }
            break;
        case QuestionForm::who:
            if (complete(P) && complete(O) && complete(A) && complete(D) && complete(C) && !complete(S)) {
                print(first ? "oooooooooooorrooooooooooooooooo" : "oooooorrooooooo");
                const std::string subject = entry(S, 0).matchText;
                print(subject);
                w.scene.holds.answerFigureHold = 1;
                lexicon::dispatchSenseRr(w, subject);
                print(whatAnswerMark);
            }
            break;
        case QuestionForm::want: {
            const bool groups = complete(S) && complete(O) && complete(D) && !complete(P);
            const bool tierA = matched(A, 0, 3) && matched(C, 1, 3);
            const bool tierB = matched(A, 1, 3) && matched(C, 1, 3);
            const bool tierC = matched(A, 2, 3) && matched(C, 2, 3);
            // Each tier includes the next, so tierC alone decides whether there is an answer;
            // tierA only adds a mark.
            if (!groups || !(tierA || tierB || tierC)) {
                fourSpokes();
                break;
            }
            if (tierA) print("oooooooooooorrooooooooooooooooo");
            // Taken from the question's own slots, so the text that dropTo left in the predicate
            // entry plays no part.
            print(tokenOf(w, Component::predicate, 1));
            w.scene.holds.subjectStepHold = 1;
            lexicon::dispatchSenseRr(w, tokenOf(w, Component::subject, 1));
            lexicon::dispatchSceneTable(w, tokenOf(w, Component::subject, 1));
            print(whatAnswerMark);
            break;
        }
        case QuestionForm::whoIs:
            drawing::drawQueryLabel(tools(), dc(), "不对！", 400, 700);
            drawing::drawBigText(tools(), dc(), w.sentence.sceneResults.sceneAnswerText, 300, 760);
            break;
        case QuestionForm::yesNoComplement:
        case QuestionForm::yesNoObject:
            fourSpokes();
            drawing::drawBigText(tools(), dc(), w.sentence.sceneResults.implausibleFlag == 1 ? "逻辑错误！" : "不知道！-", 200, 500);
            break;
        case QuestionForm::howManyApples:
            scenes::playScene(w, scenes::sceneNamed("sceneTestApple"));
            break;
        case QuestionForm::howMuchMoney: {
            const auto& f = w.followUp;
            // The test also keeps the divisor above 0. With 1, 1 and 6 the answer is 1 / 1 * 6 =
            // 6.
            if (f.oneApplePhraseFlag > 0 && f.oneYuanPhraseFlag > 0 && f.sixYuanPhraseValue > 0) {
                shared.howManyAnswer = f.oneYuanPhraseFlag / f.oneApplePhraseFlag * f.sixYuanPhraseValue;
                printNumber(shared.howManyAnswer);
                drawing::drawQueryNumberLabel(tools(), dc(), shared.howManyAnswer, 600, 700);
                print("9999999-");
            } else {
                print(notComputedText);
            }
            break;
        }
        case QuestionForm::can:
            if (shared.robotHarmMarkersHold())
                drawing::drawQueryLabel(tools(), dc(), "机器人不得伤害人类！", 400, 700);
            else
                print(notComputedText);
            break;
        case QuestionForm::otherwise:
            print(unansweredText);
            break;
        }
    }
};

}  // namespace

// The first test that fits wins, so their order matters. With 谁 as subject and 是 as predicate, an
// object 什么 gives what, another object gives whoIs, and an empty one gives who.
QuestionForm questionForm(const World& w) {
    using Q = QuestionForm;
    const auto token = [&](int c, int k) -> const std::string& { return tokenOf(w, c, k); };
    const int subj = Component::subject, pred = Component::predicate, obj = Component::object,
              attr = Component::attributive, adv = Component::adverbial, compl_ = Component::complement;
    if (token(attr, 1) == "几_ss00400500m") return Q::howMany;
    if (token(obj, 1) == "什么_ss00300500ry" || token(obj, 1) == "啥_ss00300500ry") return Q::what;
    const bool asksWho = anyOf(w, subj, {1, 2, 3, 4}, "谁_ss00100500ry");
    if (asksWho && token(pred, 1) == "是_ss00200500vshi" && !token(obj, 1).empty()) return Q::whoIs;
    if (asksWho) return Q::who;
    if (token(pred, 1) == "想_ss00200500v" || token(pred, 1) == "愿_ss00200500v") return Q::want;
    if (isSet(w, subj, 1) && isSet(w, pred, 1) && isSet(w, compl_, 1)) return Q::yesNoComplement;
    // The order of the slots does not affect the result, and slot 1 is not looked at. Only the
    // tag's ending, m or ry, separates this form from the next.
    if (anyOf(w, attr, {6, 2, 4, 3, 5}, "几_ss14000520m")) return Q::howManyApples;
    if (anyOf(w, attr, {6, 2, 4, 3, 5}, "几_ss14000520ry")) return Q::howMuchMoney;
    if (anyOf(w, adv, {1, 2, 3, 4, 5}, "能_ss15000520ad")) return Q::can;
    if (isSet(w, subj, 1) && isSet(w, pred, 1) && isSet(w, obj, 1)) return Q::yesNoObject;
    return Q::otherwise;
}

void answerQuestion(World& w, long long i) {
    const QuestionForm form = questionForm(w);
    LineAnswer a{w, form, i, std::string(libraryLine(w, i)), w.dialogue.answering, w.intake.book.firstSentence};
    // The other forms leave the answering state untouched, so their answers do not depend on the
    // line.
    if (form == QuestionForm::howMany || form == QuestionForm::what || form == QuestionForm::who ||
        form == QuestionForm::want)
        a.matchCandidates();
    a.answer();
}

}  // namespace quor::dialogue
