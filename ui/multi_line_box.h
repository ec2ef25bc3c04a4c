#pragma once

#include <QPlainTextEdit>

namespace zarvo {

// A read-only text box of several lines. Its frame is drawn as the one-line boxes draw theirs:
// the style's frame for a plain text edit is a one-pixel line that a fractional scale factor
// loses whole at the top or bottom when the box stands at a half device pixel.
class MultiLineBox final : public QPlainTextEdit {
    Q_OBJECT

public:
    MultiLineBox(const QString& text, QWidget* parent);

protected:
    bool event(QEvent* event) override;
};

}  // namespace zarvo
