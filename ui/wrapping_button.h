#pragma once

#include <QPushButton>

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

} // namespace zarvo
