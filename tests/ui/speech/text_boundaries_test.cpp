/*
 * Checks how a text is cut into characters, words, sentences and lines for a screen reader. A
 * table pins single answers of textSpan, and a sweep then asks it about every offset of
 * kAwkwardTexts and holds the pieces to lie end to end. The same texts then go through the
 * accessibility interface of live fields, under a Watchdog that ends the program if a query hangs.
 * Spans are half-open and counted in QString's UTF-16 units, and a negative start means that there
 * is no such piece.
 */
#include "speech/text_boundaries.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "case_name.h"
#include "qt_printers.h"

namespace zarvo {
namespace {

using Side = SpanSide;
constexpr auto kChar = QAccessible::CharBoundary;
constexpr auto kWord = QAccessible::WordBoundary;
constexpr auto kSentence = QAccessible::SentenceBoundary;
constexpr auto kLine = QAccessible::LineBoundary;

// Texts that open or close with what is no part of a word: spaces, direction and isolate marks, a
// zero-width space; one-character texts; a name as the program shows it, between isolate marks.
const QStringList kAwkwardTexts {
    QStringLiteral("   "),
    QStringLiteral(" Ann "),
    QStringLiteral("\u200FAnn"),
    QStringLiteral("Ann\u200E"),
    QStringLiteral("\u2068   \u2069"),
    QStringLiteral("\u200B"),
    QStringLiteral("A"),
    QStringLiteral("Ann  Bo. Cy"),
    QStringLiteral("\u2068\u05D0\u05D1\u2069, you win !"),
    QStringLiteral(" two\nlines "),
};

// One query and its answer. An expected {} means that no such item exists, as before the first
// word, after the last, or for an offset outside the text.
struct SpanCase {
    const char* name;
    QString text;
    int offset;
    QAccessible::TextBoundaryType boundary;
    SpanSide side;
    // The end is one past the last character: in " Ann " the word at offset 2 is {1, 4}, which
    // covers characters 1, 2 and 3.
    TextSpan expected;
};

class Spans : public ::testing::TestWithParam<SpanCase> { };

TEST_P(Spans, OfAText)
{
    const SpanCase& c = GetParam();
    EXPECT_EQ(textSpan(c.text, c.offset, c.boundary, c.side), c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(textSpan, Spans, ::testing::Values(
    //       name                         text                    offset boundary   side         expected
    SpanCase{"SpacesOnlyAtTheStart",      QStringLiteral("   "),  0,     kWord,     Side::At,     {0, 3}},
    SpanCase{"SpacesOnlyInTheMiddle",     QStringLiteral("   "),  1,     kWord,     Side::At,     {0, 3}},
    SpanCase{"SpacesOnlyAtTheEnd",        QStringLiteral("   "),  3,     kWord,     Side::At,     {0, 3}},
    SpanCase{"SpaceBeforeAWord",          QStringLiteral(" Ann "), 0,    kWord,     Side::At,     {0, 1}},
    SpanCase{"TheWordItself",             QStringLiteral(" Ann "), 2,    kWord,     Side::At,     {1, 4}},
    SpanCase{"TheWordBeforeTheEnd",       QStringLiteral(" Ann "), 5,    kWord,     Side::Before, {1, 4}},
    SpanCase{"NothingBeforeTheStart",     QStringLiteral(" Ann "), 0,    kWord,     Side::Before, {}},
    SpanCase{"TheWordAfterTheSpace",      QStringLiteral(" Ann "), 0,    kWord,     Side::After,  {1, 4}},
    SpanCase{"NothingAfterTheLastItem",   QStringLiteral(" Ann "), 4,    kWord,     Side::After,  {}},
    SpanCase{"MarkBeforeAWord",           QStringLiteral("\u200FAnn"), 0, kWord,    Side::At,     {0, 1}},
    SpanCase{"NoCharacterAtTheEnd",       QStringLiteral("Ann"),  3,     kChar,     Side::At,     {}},
    SpanCase{"LastCharacterBeforeTheEnd", QStringLiteral("Ann"),  3,     kChar,     Side::Before, {2, 3}},
    SpanCase{"ACharacter",                QStringLiteral("Ann"),  1,     kChar,     Side::At,     {1, 2}},
    SpanCase{"ASentence",                 QStringLiteral("Ann  Bo. Cy"), 2, kSentence, Side::At,  {0, 9}},
    SpanCase{"TheNextSentence",           QStringLiteral("Ann  Bo. Cy"), 2, kSentence, Side::After, {9, 11}},
    SpanCase{"TheFirstLine",              QStringLiteral(" two\nlines "), 2, kLine, Side::At,     {0, 5}},
    SpanCase{"TheSecondLine",             QStringLiteral(" two\nlines "), 2, kLine, Side::After,  {5, 11}},
    SpanCase{"NoTextNoSpan",              QString(),              0,     kWord,     Side::At,     {}},
    SpanCase{"PastTheEnd",                QStringLiteral("Ann"),  4,     kWord,     Side::At,     {}},
    SpanCase{"BeforeTheStart",            QStringLiteral("Ann"),  -3,    kWord,     Side::At,     {}}
), testing::CaseName{});
// clang-format on

// Every offset of every awkward text, every kind and side: the items lie within the text, the one
// at an offset holds it, and the ones before and after it are its neighbours.
TEST(TextSpans, EveryQueryOfEveryTextIsAnsweredAndTheItemsTile)
{
    // An empty text would not fit this list: it has no word at offset 0, and the check below lets
    // only a character query find nothing.
    for (const QString& text : kAwkwardTexts) {
        const int length = static_cast<int>(text.size());
        for (const auto boundary : {kChar, kWord, kSentence, kLine, QAccessible::ParagraphBoundary}) {
            for (int offset = 0; offset <= length; ++offset) {
                SCOPED_TRACE(::testing::Message()
                    << "text \"" << text.toStdString() << "\", boundary " << boundary << ", offset " << offset);
                const TextSpan at = textSpan(text, offset, boundary, Side::At);
                const TextSpan before = textSpan(text, offset, boundary, Side::Before);
                const TextSpan after = textSpan(text, offset, boundary, Side::After);
                // Only a character query at the very end may find nothing, as no character starts
                // there. In "A" at offset 1, Side::At has no item and Side::Before must end at 1.
                // The checks below compare with at's edges, so they are skipped.
                if (at.start < 0) {
                    EXPECT_EQ(boundary, kChar);
                    EXPECT_EQ(offset, length);
                    EXPECT_EQ(before.end, length);
                    continue;
                }
                EXPECT_LE(0, at.start);
                EXPECT_LT(at.start, at.end);
                EXPECT_LE(at.end, length);
                // At the end of the text the other kinds answer with the last item, though its end
                // is not beyond the offset: three spaces at offset 3 give the word {0, 3}. The
                // second half of the condition lets that through.
                EXPECT_TRUE(at.start <= offset && (offset < at.end || offset == length));
                // An item before is missing exactly when this one opens the text. Otherwise the
                // two share an edge, without gap or overlap: in " Ann " at offset 2, {0, 1} meets
                // {1, 4}.
                EXPECT_EQ(before.start < 0, at.start == 0);
                if (before.start >= 0) {
                    EXPECT_EQ(before.end, at.start);
                    EXPECT_LT(before.start, before.end);
                }
                // The mirror of the check above: nothing follows exactly when this item reaches
                // the end, as {4, 5} does in " Ann ".
                EXPECT_EQ(after.start < 0, at.end == length);
                if (after.start >= 0) {
                    EXPECT_EQ(after.start, at.end);
                    EXPECT_LT(after.start, after.end);
                    EXPECT_LE(after.end, length);
                }
            }
        }
    }
}

// Ends the test program when a query has not returned in time: a query that never returns is the
// fault, and would otherwise hold the test until the test runner gives up.
class Watchdog {
public:
    // The thread keeps the pointer, not a copy of the words, so what must outlive the watchdog; a
    // string literal does.
    explicit Watchdog(const char* what)
        : thread_([this, what] {
            // The 20 seconds cover the watchdog's whole scope, not a single query. The steady
            // clock keeps a change of the system time from cutting them short or drawing them out.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!done_ && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // The loop ends for either reason, so the flag is read again: work that finished just
            // at the deadline still passes.
            if (!done_) {
                std::fprintf(stderr, "%s never returned\n", what);
                // The stuck thread cannot be unwound, so the process ends at once, without running
                // destructors or exit handlers that might wait for it.
                std::_Exit(EXIT_FAILURE);
            }
        })
    { }
    ~Watchdog()
    {
        // The flag must be set before the join. In the other order the join would wait out the
        // deadline and the thread would end a test that had passed. The thread sees the flag at
        // its next wake, within about 20 milliseconds.
        done_ = true;
        thread_.join();
    }
    // The thread holds this object's address, so the object must stay where it was made.
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    // Declared before thread_ because members are initialised in that order: the thread reads the
    // flag as soon as it starts.
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

// The program's text fields as a screen reader queries them, through the interfaces the program
// installs: every kind of piece at every offset of every awkward text, each answered.
template <class Field>
void expectEveryQueryAnswered(Field& field)
{
    // The interface is fetched once and kept while the text changes under it, so the queries also
    // show that it follows the field's current text.
    QAccessibleTextInterface* queried = QAccessible::queryAccessibleInterface(&field)->textInterface();
    ASSERT_NE(queried, nullptr);
    // Made after the assertion and before the first text, so one deadline covers all the queries
    // and setting the texts too.
    const Watchdog watchdog("a text field's boundary query");
    for (const QString& text : kAwkwardTexts) {
        field.setPlainText(text);
        const int length = queried->characterCount();
        // The offsets below are used both in the interface and in text, so the two must agree in
        // length before any comparison means something.
        ASSERT_EQ(length, text.size());
        for (const auto boundary : {kChar, kWord, kSentence, kLine}) {
            for (int offset = 0; offset <= length; ++offset) {
                SCOPED_TRACE(::testing::Message()
                    << "text \"" << text.toStdString() << "\", boundary " << boundary << ", offset " << offset);
                // The value -2 fits neither form of answer accepted below, so a query that leaves
                // start and end unset fails.
                int start = -2, end = -2;
                const QString at = queried->textAtOffset(offset, boundary, &start, &end);
                EXPECT_TRUE((start == -1 && end == -1) || (0 <= start && start <= end && end <= length));
                // The words returned must be those between the returned offsets; with no item,
                // start is -1 and the string is empty.
                EXPECT_EQ(at, start < 0 ? QString() : text.mid(start, end - start));
                // Of the neighbours only the upper bound is checked here, besides that the call
                // returns; the sweep over textSpan checks how they meet.
                queried->textBeforeOffset(offset, boundary, &start, &end);
                EXPECT_LE(end, length);
                queried->textAfterOffset(offset, boundary, &start, &end);
                EXPECT_LE(end, length);
            }
        }
    }
}

// A one-line field with the text set as the program sets it.
class OneLineField : public QLineEdit {
public:
    // The template sets text by the name QPlainTextEdit uses, which QLineEdit lacks. Having no
    // Q_OBJECT, this class keeps QLineEdit's meta-object, so Qt picks the same interface as for a
    // plain QLineEdit.
    void setPlainText(const QString& text) { setText(text); }
};

TEST(TextFields, OneLineFieldsAnswerEveryQuery)
{
    OneLineField field;
    expectEveryQueryAnswered(field);
}

TEST(TextFields, ReadOnlyFieldsOfSeveralLinesAnswerEveryQuery)
{
    QPlainTextEdit field;
    field.setReadOnly(true);
    expectEveryQueryAnswered(field);
}

// The field reads as Qt's own does: its text, its selection and where its cursor stands.
TEST(TextFields, OneLineFieldsTellTheirTextSelectionAndCursor)
{
    QLineEdit field(QStringLiteral(" Ann Bo"));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&field);
    QAccessibleTextInterface* text = spoken->textInterface();
    EXPECT_EQ(spoken->role(), QAccessible::EditableText);
    EXPECT_EQ(spoken->text(QAccessible::Value), QStringLiteral(" Ann Bo"));
    EXPECT_EQ(text->text(1, 4), QStringLiteral("Ann"));
    // setSelection takes a start and a length, while the interface tells a start and an end: 1 and
    // 3 become 1 and 4, and the cursor is left at 4.
    field.setSelection(1, 3);
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 4));
    EXPECT_EQ(text->selectionCount(), 1);
    EXPECT_EQ(text->cursorPosition(), 4);
    // Offset -2 stands for the cursor. It is at 4, on the space between "Ann" and "Bo", so the
    // item there is that space.
    EXPECT_EQ(text->textAtOffset(-2, kWord, &start, &end), QStringLiteral(" "));
    // With no attributes to tell, the run spans the whole text of seven characters, 0 to 7.
    EXPECT_EQ(text->attributes(2, &start, &end), QString());
    EXPECT_EQ(std::pair(start, end), std::pair(0, 7));
    field.setEchoMode(QLineEdit::Password);
    // A password field gives out no piece of its text, through the same interface that answered
    // before the echo mode changed.
    EXPECT_EQ(text->textAtOffset(0, kWord, &start, &end), QString());
    EXPECT_TRUE(spoken->state().passwordEdit);
}

}  // namespace
}  // namespace zarvo
