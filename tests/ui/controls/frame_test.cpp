#include "controls/frame.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace zarvo {
namespace {

// A frame with a label over its title and frame line, whose ground is no flat colour, and one
// within, whose ground is, as a page shows them, the frame grounding its labels or not.
QImage page(bool grounded)
{
    const bool was = Frame::groundsChildren;
    Frame::groundsChildren = grounded;
    QWidget page;
    page.resize(220, 140);
    auto* frame = new Frame(QStringLiteral("Chess Board"), &page);
    frame->setGeometry(10, 10, 200, 120);
    for (const QRect& place : {QRect(0, 0, 90, 30), QRect(40, 50, 120, 30)}) {
        auto* label = new QLabel(QStringLiteral("Ann : 12"), frame);
        label->setGeometry(place);
        frame->groundUnder(*label);
    }
    Frame::groundsChildren = was;
    page.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    // A second showing of the labels, each painted alone, over the ground they paint themselves.
    for (QLabel* label : frame->findChildren<QLabel*>()) {
        label->setText(QStringLiteral("Bo : 3"));
        label->repaint();
    }
    return page.grab().toImage();
}

TEST(Frame, AGroundedChildLooksAsOneLeftToQt)
{
    const QImage plain = page(false);
    const QImage grounded = page(true);
    ASSERT_FALSE(plain.isNull());
    EXPECT_TRUE(grounded == plain);
}

}  // namespace
}  // namespace zarvo
