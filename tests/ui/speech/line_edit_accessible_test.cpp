#include "speech/line_edit_accessible.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QLineEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>

#include "case_name.h"

namespace zarvo {
namespace {

// Where each offset falls in one layout of the whole text, as the field draws it.
std::vector<qreal> wholeLineEdges(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<qreal> edges;
    for (int offset = 0; offset <= text.size(); ++offset)
        edges.push_back(line.cursorToX(offset));
    return edges;
}

QString repeated(const QString& piece, int times)
{
    QString text;
    for (int time = 0; time < times; ++time)
        text += piece;
    return text;
}

struct EdgeCase {
    const char* name;
    QString text;
    qreal slack;  // how far an edge may stand from the whole line's, in pixels
};

class Edges : public ::testing::TestWithParam<EdgeCase> { };

// Laid out a piece at a time, every offset stands where one layout of the whole text puts it, to
// within the kerning lost where pieces meet.
TEST_P(Edges, StandWhereTheWholeLinePutsThem)
{
    const EdgeCase& c = GetParam();
    const QFont font;
    const std::vector<qreal> edges = textEdges(c.text, font);
    const std::vector<qreal> expected = wholeLineEdges(c.text, font);
    ASSERT_EQ(edges.size(), expected.size());
    for (std::size_t offset = 0; offset < edges.size(); ++offset)
        EXPECT_NEAR(edges[offset], expected[offset], c.slack) << "offset " << offset;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(textEdges, Edges, ::testing::Values(
    //       name                   text                                            slack
    EdgeCase{"Empty",               QString(),                                      0},
    EdgeCase{"AName",               QStringLiteral("Ann Bo"),                       0},
    EdgeCase{"ManyWords",           repeated(QStringLiteral("Wolf Yvonne AV "), 40), 0.5},
    EdgeCase{"OneLongWord",         repeated(QStringLiteral("AVAWay"), 50),         4},  // a pair's kerning lost at each of 4 cuts
    EdgeCase{"LeadingSpaces",       QStringLiteral("   ") + repeated(QStringLiteral("a b "), 30), 0.5},
    EdgeCase{"CombiningMarks",      repeated(QStringLiteral("e\u0301"), 100),       2},
    EdgeCase{"RightToLeftWords",    repeated(QStringLiteral("\u05E9\u05DC\u05D5\u05DD "), 40), 0.5}
), testing::CaseName{});
// clang-format on

// Through the interface a screen reader holds: each character's box follows the one before, and
// all lie in the field, whatever the text's length.
TEST(LineEditAccessible, CharacterBoxesFollowOneAnother)
{
    QLineEdit field(repeated(QStringLiteral("Ann Bo "), 30));
    field.resize(2000, 30);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    ASSERT_NE(text, nullptr);
    QRect before = text->characterRect(0);
    EXPECT_GT(before.width(), 0);
    for (int offset = 1; offset < text->characterCount(); ++offset) {
        const QRect box = text->characterRect(offset);
        EXPECT_NEAR(box.left(), before.right() + 1, 1) << "offset " << offset;
        EXPECT_EQ(box.top(), before.top());
        before = box;
    }
    EXPECT_EQ(text->characterRect(text->characterCount()), QRect());
}

// The boxes follow the field's text and font as they change.
TEST(LineEditAccessible, CharacterBoxesFollowTheTextAndTheFont)
{
    QLineEdit field(QStringLiteral("iii"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    const int narrow = text->characterRect(1).width();
    field.setText(QStringLiteral("WWW"));
    const int wide = text->characterRect(1).width();
    EXPECT_GT(wide, narrow);
    QFont larger = field.font();
    larger.setPointSizeF(larger.pointSizeF() * 3);
    field.setFont(larger);
    EXPECT_GT(text->characterRect(1).width(), 2 * wide);
}

}  // namespace
}  // namespace zarvo
