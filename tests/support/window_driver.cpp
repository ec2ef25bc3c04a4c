/*
 * Walks, reads and checks a live window through Qt's own interfaces, so tests compare what the
 * widgets report and not what the program meant. The focus walkers return object names in visiting
 * order, and the expect functions record GoogleTest failures under a trace naming the control,
 * caption or cell. Board positions go in and out through the cell buttons' captions, with no
 * separate model between. The dark palette changes state shared by the whole application and puts
 * it back when destroyed.
 */
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include "qt_printers.h"
#include "string_conversion.h"
#include "window/button_board.h"

namespace zarvo::testing {

QStringList focusOrder(QWidget& first, const QStringList& names)
{
    QStringList order;
    QWidget* widget = &first;
    // The focus chain is a ring, so the walk ends on coming back to the start; testing last lets
    // the first widget be listed too.
    do {
        if (names.contains(widget->objectName()) && !order.contains(widget->objectName()))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != &first);
    return order;
}

QStringList tabbedThrough(QWidget& first, int presses)
{
    first.setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int press = 0; press < presses; ++press) {
        // The key goes to whichever widget holds the focus now, so each press carries on from the
        // last; the starting widget is listed only if Tab comes round to it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        visited << focus->objectName();
    }
    return visited;
}

QStringList cellsDownward()
{
    QStringList names;
    for (int index = kCellCount - 1; index >= 0; --index)
        names << QStringLiteral("cmdChess(%1)").arg(index);
    return names;
}

void expectControl(const FormWindow& window, const ExpectedControl& expected)
{
    SCOPED_TRACE(expected.name);
    const auto* widget = window.control<QWidget>(expected.name);
    // A missing control ends this function only; the calling test runs on.
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), expected.kind);
    EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromUtf8(expected.parent));
    EXPECT_EQ(widget->geometry(), expected.geometry);
    // A control inside a disabled parent reads as disabled here, whatever its own setting.
    EXPECT_EQ(widget->isEnabled(), expected.enabled);
    EXPECT_FALSE(widget->isHidden());
}

void expectDrawnWhole(WrappingButton& button, const QString& caption)
{
    SCOPED_TRACE(caption.toStdString());
    const DrawnCaption drawn = button.drawnCaption();
    // The drawn text keeps its doubled marker, so "Ann && Bo" is compared as "Ann & Bo".
    EXPECT_EQ(readable(drawn.text).replace(QStringLiteral("&&"), QStringLiteral("&")), caption);
    EXPECT_TRUE(drawn.wrapped);
    EXPECT_TRUE(drawn.smallerPoints == 0 || drawn.smallerPoints >= kSmallestCaptionPoints) << drawn.smallerPoints;
    // Zero smaller points means the button's own size, so the font is changed only for a positive
    // value.
    QFont font = button.font();
    if (drawn.smallerPoints > 0)
        font.setPointSizeF(drawn.smallerPoints);
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect area = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // The rectangle returned can outgrow the area given, which is what the two comparisons after
    // it detect.
    const QRect needed = QFontMetrics(font).boundingRect(area, Qt::TextWordWrap | Qt::TextShowMnemonic, drawn.text);
    EXPECT_LE(needed.width(), area.width());
    EXPECT_LE(needed.height(), area.height());
    EXPECT_EQ(readable(QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Name)), caption);
    EXPECT_FALSE(drawn.elided);
}

void expectCellsInkedBlackOnLight(const FormWindow& window)
{
    for (CellIndex index = 0; index < kCellCount; ++index) {
        const QPalette& palette = window.cell(index)->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            SCOPED_TRACE(::testing::Message() << "cell " << index << ", colour group " << group);
            EXPECT_EQ(palette.color(group, QPalette::ButtonText), QColor(Qt::black));
            EXPECT_EQ(palette.color(group, QPalette::WindowText), QColor(Qt::black));
            EXPECT_GT(palette.color(group, QPalette::Button).lightness(), 200);
            // Stops a wrong palette from being reported for every cell; a failure recorded earlier
            // in the test also ends the loop, after one group.
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

DarkPalette::DarkPalette()
    : previous_(QApplication::palette())
{
    QPalette dark(QColor(0x35, 0x35, 0x35));  // every role derived from a dark button face
    EXPECT_GT(dark.color(QPalette::ButtonText).lightness(), 200);
    QApplication::setPalette(dark);
}

DarkPalette::~DarkPalette() { QApplication::setPalette(previous_); }

void placeOnCells(const FormWindow& window, const Pieces& pieces)
{
    std::array<QPushButton*, kCellCount> cells {};
    // These are the window's own buttons, so the captions stay after the local board is gone.
    for (CellIndex cell = 0; cell < kCellCount; ++cell)
        cells[static_cast<std::size_t>(cell)] = window.cell(cell);
    ButtonBoard board(cells);
    place(board, pieces);
}

Pieces captionPieces(const FormWindow& window)
{
    Pieces pieces;
    // Counting upwards leaves both lists in ascending cell order, whatever order the pieces were
    // placed in.
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const QString caption = window.cell(cell)->text();
        if (caption == toQt(kBlackPiece))
            pieces.black.push_back(cell);
        else if (caption == toQt(kWhitePiece))
            pieces.white.push_back(cell);
    }
    return pieces;
}

bool captionsAreCellTexts(const FormWindow& window)
{
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const QString caption = window.cell(cell)->text();
        // Catches the stray captions that captionPieces would pass over as empty.
        if (caption != toQt(kBlackPiece) && caption != toQt(kWhitePiece) && !caption.isEmpty())
            return false;
    }
    return true;
}

}  // namespace zarvo::testing
