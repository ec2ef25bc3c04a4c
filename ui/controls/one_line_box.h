#pragma once

#include <QLineEdit>

#include <optional>

#include "controls/control_options.h"

namespace zarvo {

// A read-only text box of one line, such as a clock, whose text is always drawn whole: where it
// is wider than the box in the box's own font, it is drawn in the largest smaller size of the same
// font that fits, and in the box's own font again once it fits there.
class OneLineBox final : public QLineEdit {
    Q_OBJECT

public:
    // Read-only, centred and grounded in the button face as the table's options say.
    OneLineBox(const QString& text, unsigned options, const FontSpec& font, QWidget* parent);

    void showText(const QString& text);
    // The width the box has for its text, in pixels.
    int roomForText() const;

private:
    std::optional<QFont> ownFont_;  // the box's font before any text was fitted
};

}  // namespace zarvo
