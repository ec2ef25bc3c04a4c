#pragma once

#include <QPushButton>

#include "board_vocabulary.h"
#include "control_table.h"

namespace zarvo {

// One cell of the board: a push button whose caption is the cell's content, in the cells' font,
// with black ink on a light face whatever the palette.
class CellButton final : public QPushButton {
    Q_OBJECT

public:
    CellButton(CellIndex index, const QString& caption, const FontSpec& font, QWidget* parent);

    CellIndex index() const { return index_; }

private:
    CellIndex index_;
};

}  // namespace zarvo
