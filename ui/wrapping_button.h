#pragma once

#include <QPushButton>
#include <QRadioButton>

namespace zarvo {

// A push button whose caption wraps onto further lines at word breaks when it is too wide, as
// the designed captions expect; cut off at the button's edges otherwise.
class WrappingButton final : public QPushButton {
    Q_OBJECT

public:
    WrappingButton(const QString& text, QWidget* parent)
        : QPushButton(text, parent)
    { }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zarvo

namespace zarvo {

// An option button whose caption wraps like the push button's.
class WrappingOptionButton final : public QRadioButton {
    Q_OBJECT

public:
    WrappingOptionButton(const QString& text, QWidget* parent)
        : QRadioButton(text, parent)
    { }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zarvo
