#pragma once

#include <QPushButton>

#include "board_vocabulary.h"

namespace zarvo {

// One cell of the board: a push button whose caption is the cell's content.
class CellButton final : public QPushButton {
    Q_OBJECT

public:
    CellButton(CellIndex index, const QString& caption, QWidget* parent)
        : QPushButton(caption, parent)
        , index_(index)
    { }

    CellIndex index() const { return index_; }

private:
    CellIndex index_;
};

}  // namespace zarvo
