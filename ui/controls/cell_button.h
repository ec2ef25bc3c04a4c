#pragma once

#include <QPushButton>

#include <string_view>

#include "board_vocabulary.h"
#include "controls/control_options.h"
#include "move_rule.h"

namespace zarvo {

// One cell of the board: a push button whose caption is the cell's content, in the cells' font,
// with black ink on a light face whatever the palette.
class CellButton final : public QPushButton {
    Q_OBJECT

public:
    CellButton(CellIndex index, const QString& caption, const FontSpec& font, QWidget* parent);

    CellIndex index() const { return index_; }
    // The cell text the caption stands for: the captions are the board.
    std::string_view cellText() const { return textOf(text()); }
    // Whether the side to move can play here, by the program's rule, which its window keeps.
    bool isMove() const { return moveRule_ && *moveRule_ && (*moveRule_)(index_); }
    void setMoveRule(const MoveRule* rule) { moveRule_ = rule; }

    // A caption as a cell text, and back. Only the three cell texts are ever written, so any
    // other caption is none of the pieces.
    static std::string_view textOf(const QString& caption);
    static const QString& captionOf(std::string_view text);

private:
    CellIndex index_;
    const MoveRule* moveRule_ = nullptr;
};

}  // namespace zarvo
