// Every framed control draws its frame whole at the scale factor the program runs under; the test
// list runs this at QT_SCALE_FACTOR 1, 1.25, 1.5 and 2. A one-pixel frame line that stands at a
// half device pixel is easily lost whole at a fractional factor.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

#include "final_window.h"
#include "preview1_window.h"
#include "preview2_window.h"
#include "preview3_window.h"
#include "window_fixture.h"

namespace zarvo::testing {
namespace {

enum class Edge { Top, Bottom, Left, Right };

// Along an edge of a control's rectangle in device pixels, one of the rows (or columns) within
// two logical pixels of the edge is a line: most of its middle is darker than the ground three
// device pixels further in. (A frame's line may stand a pixel or two inside its control.)
bool lineAlong(const QImage& image, const QRect& area, Edge edge, double ratio)
{
    const bool across = edge == Edge::Top || edge == Edge::Bottom;
    const int inward = (edge == Edge::Top || edge == Edge::Left) ? 1 : -1;
    const int from = across ? area.left() + area.width() / 10 : area.top() + area.height() / 4;
    const int to = across ? area.right() - area.width() / 10 : area.bottom() - area.height() / 4;
    for (int depth = 0; depth < static_cast<int>(std::ceil(2 * ratio)); ++depth) {
        const int line
            = (across ? (inward > 0 ? area.top() : area.bottom()) : (inward > 0 ? area.left() : area.right()))
            + inward * depth;
        int dark = 0;
        for (int along = from; along < to; ++along) {
            const QPoint on = across ? QPoint(along, line) : QPoint(line, along);
            const QPoint in = across ? QPoint(along, line + 3 * inward) : QPoint(line + 3 * inward, along);
            dark += qGray(image.pixel(on)) < qGray(image.pixel(in)) - 12;
        }
        if (dark * 10 >= (to - from) * 8)
            return true;
    }
    return false;
}

// The controls that draw a frame: text boxes, lists, push buttons (two empty cells stand for the
// hundred), and the frames' sides and bottom below their titles.
bool framed(const QWidget& widget)
{
    if (qobject_cast<const QComboBox*>(widget.parentWidget()))
        return false;  // a list's own edit field
    if (const auto* button = qobject_cast<const QPushButton*>(&widget))
        return !button->objectName().startsWith(QStringLiteral("cmdChess"))
            || button->objectName() == QStringLiteral("cmdChess(0)")
            || button->objectName() == QStringLiteral("cmdChess(99)");
    return qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QLineEdit*>(&widget)
        || qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QGroupBox*>(&widget);
}

template <class Window>
void expectFramesDrawnWhole()
{
    ShownWindow<Window> shown;
    Window& window = shown.window;
    const QImage image = window.grab().toImage();
    const double ratio = image.devicePixelRatio();
    ASSERT_TRUE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) << "run at a scale factor";
    ASSERT_DOUBLE_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    int checked = 0;
    for (const QWidget* control : window.centralWidget()->template findChildren<QWidget*>()) {
        if (!control->isVisible() || !framed(*control))
            continue;
        const QPoint at = control->mapTo(&window, QPoint(0, 0));
        const QRect area(static_cast<int>(std::floor(at.x() * ratio)), static_cast<int>(std::floor(at.y() * ratio)),
            static_cast<int>(std::ceil(control->width() * ratio)),
            static_cast<int>(std::ceil(control->height() * ratio)));
        const bool frame = qobject_cast<const QGroupBox*>(control);
        for (const auto& [edge, name] : {std::pair {Edge::Top, "top"}, std::pair {Edge::Bottom, "bottom"},
                 std::pair {Edge::Left, "left"}, std::pair {Edge::Right, "right"}}) {
            if (frame && edge == Edge::Top)
                continue;  // the title stands there
            EXPECT_TRUE(lineAlong(image, area, edge, ratio)) << control->objectName().toStdString() << ": " << name;
        }
        ++checked;
    }
    EXPECT_GT(checked, 6);
}

TEST(Scaling, FinalFramesDrawWhole) { expectFramesDrawnWhole<FinalWindow>(); }
TEST(Scaling, Preview3FramesDrawWhole) { expectFramesDrawnWhole<Preview3Window>(); }
TEST(Scaling, Preview2FramesDrawWhole) { expectFramesDrawnWhole<Preview2Window>(); }
TEST(Scaling, Preview1FramesDrawWhole) { expectFramesDrawnWhole<Preview1Window>(); }

}  // namespace
}  // namespace zarvo::testing
