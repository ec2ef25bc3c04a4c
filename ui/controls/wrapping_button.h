#pragma once

#include <QPushButton>
#include <QRadioButton>

class QStyleOptionButton;

namespace zarvo {

// A caption as a button draws it in its contents area, whole wherever it can be: its words wrapped
// on the lines the area has room for, in the button's own size or else in the largest smaller
// size of the same font that lets them fit, down to 7 points; only where even that is not enough,
// on one line at 7 points, elided.
struct DrawnCaption {
    QString text;
    bool wrapped = false;
    qreal smallerPoints = 0;  // the size it is drawn in when smaller than the button's own; else 0
    bool elided = false;  // cut short, with an ellipsis
    bool operator==(const DrawnCaption&) const = default;
};
DrawnCaption fitCaption(const QFont& font, const QRect& area, const QString& caption);

inline constexpr qreal kSmallestCaptionPoints = 7;

// A push button whose caption wraps onto further lines when it is too wide, as the designed
// captions expect. Where even that is not enough and the caption is drawn cut short, its tooltip
// is the whole caption.
class WrappingButton final : public QPushButton {
    Q_OBJECT

public:
    WrappingButton(const QString& text, QWidget* parent)
        : QPushButton(text, parent)
    { }

    DrawnCaption drawnCaption() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// An option button whose caption wraps like the push button's. Each option button is a tab stop
// of its own, where Qt gives a group of exclusive ones a single stop.
class WrappingOptionButton final : public QRadioButton {
    Q_OBJECT

public:
    WrappingOptionButton(const QString& text, QWidget* parent)
        : QRadioButton(text, parent)
    { }

    DrawnCaption drawnCaption() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace zarvo
