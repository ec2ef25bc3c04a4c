#include "controls/wrapping_button.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include "string_conversion.h"
#include "window_driver.h"

namespace zarvo {
namespace {

const QString kCaption = QStringLiteral("Please choose the options above~");

TEST(fitCaption, ACaptionTooLongForSevenPointsIsElidedThere)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    const DrawnCaption drawn = fitCaption(font, QRect(0, 0, 40, 12), kCaption);
    EXPECT_FALSE(drawn.wrapped);
    EXPECT_EQ(drawn.smallerPoints, kSmallestCaptionPoints);
    EXPECT_TRUE(drawn.elided);
    EXPECT_TRUE(drawn.text.endsWith(QChar(0x2026))) << drawn.text.toStdString();
}

TEST(fitCaption, ACaptionThatFitsIsWholeAndNotElided)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    const DrawnCaption drawn = fitCaption(font, QRect(0, 0, 400, 40), kCaption);
    EXPECT_EQ(drawn, (DrawnCaption {kCaption, true, 0, false}));
}

// A caption too wide for a one-line button is drawn whole, wrapped and in a smaller size of the
// button's font, as the second preview's start button draws its own.
TEST(WrappingButtons, DrawACaptionTooWideForThemWhole)
{
    QWidget window;
    WrappingButton button(kCaption, &window);
    button.setGeometry(0, 0, 185, 25);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing::expectDrawnWhole(button, kCaption);
    EXPECT_GT(button.drawnCaption().smallerPoints, 0);
}

// The tooltip a person hovering over the button sees: the whole caption where it is drawn cut
// short, and none where it is drawn whole.
QString tipOver(QWidget& button)
{
    QToolTip::hideText();  // which lets it fade
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QHelpEvent help(QEvent::ToolTip, button.rect().center(), button.mapToGlobal(button.rect().center()));
    QApplication::sendEvent(&button, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST(WrappingButtons, ShowTheWholeCaptionAsATipOnlyWhereItIsCutShort)
{
    QWidget window;
    WrappingButton push(QStringLiteral("Ann && Bo, ") + kCaption, &window);
    WrappingOptionButton option(kCaption, &window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(&push), static_cast<QAbstractButton*>(&option)}) {
        SCOPED_TRACE(button->metaObject()->className());
        button->setGeometry(0, 0, 400, 60);
        EXPECT_EQ(tipOver(*button), QString());
        button->setGeometry(0, 0, 40, 16);
        EXPECT_EQ(tipOver(*button), readCaption(button->text()));
    }
}

}  // namespace
}  // namespace zarvo
