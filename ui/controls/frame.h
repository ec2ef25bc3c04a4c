#pragma once

#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QSet>

namespace zarvo {

// A frame whose children may paint its ground under themselves. A push button's corners are round
// and unpainted, and a label paints only its text, so for each change of a cell or a score line
// Qt would first paint the frame behind it: its whole frame, title and all, clipped to the child.
// A grounded child is opaque instead, and under itself paints what the frame shows there: taken
// once from a rendering of the frame alone, and kept, a flat colour where the part is all one
// colour, until the frame's look changes (its size, palette, style, font, enabled state, the
// window's activation, the scale it is drawn at).
class Frame final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // The child paints the frame's ground under itself from now on, if grounding is on.
    void groundUnder(QWidget& child);

    // Whether frames ground their children; read as a child is grounded. Off, the children are
    // left to Qt as a plain group box's are: tests and benchmarks compare the two ways.
    static inline bool groundsChildren = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Ground {
        QRgb flat = 0;
        QImage part;  // null where the ground is flat
    };
    const Ground& groundOf(const QWidget& child, qreal ratio);

    QSet<const QObject*> grounded_;
    QHash<const QWidget*, Ground> grounds_;
    qreal groundsRatio_ = 0;  // 0: the grounds are to be made
    QPointF groundsAt_;  // the frame's place in the window, in device pixels, that they were made for
};

}  // namespace zarvo
