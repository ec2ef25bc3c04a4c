#pragma once

#include <QPlainTextEdit>

#include "controls/control_options.h"

namespace zarvo {

// A read-only text box of several lines. Its frame is drawn as the one-line boxes draw theirs:
// the style's frame for a plain text edit is a one-pixel line that a fractional scale factor
// loses whole at the top or bottom when the box stands at a half device pixel. Its text takes the
// box's font when the box is first shown: laying the text out in a font loads that font, which the
// name prompt, shown before the window, does not need.
class MultiLineBox final : public QPlainTextEdit {
    Q_OBJECT

public:
    // Read-only, centred and grounded in the button face as the table's options say.
    MultiLineBox(const QString& text, unsigned options, const FontSpec& font, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool fontPending_ = false;
};

}  // namespace zarvo
