#pragma once

#include <QPushButton>
#include <QRadioButton>

class QStyleOptionButton;

namespace zarvo {

// A caption as a button draws it in its contents area: wrapped at word breaks when all its lines
// fit the height, otherwise on one line, elided where it must be.
struct DrawnCaption {
    QString text;
    bool wrapped = false;
    bool operator==(const DrawnCaption&) const = default;
};
DrawnCaption fitCaption(const QFontMetrics& metrics, const QRect& area, const QString& caption);

// A push button whose caption wraps onto further lines when it is too wide, as the designed
// captions expect.
class WrappingButton final : public QPushButton {
    Q_OBJECT

public:
    WrappingButton(const QString& text, QWidget* parent)
        : QPushButton(text, parent)
    { }

    DrawnCaption drawnCaption() const;

protected:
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
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace zarvo
