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

    // Whether a release is painted in one pass with its turn, as the program does; off, each click
    // repaints its button in a pass of its own first: benchmarks compare the two ways.
    static inline bool releasesInOnePass = true;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A click repaints its button at once, before the handler runs: a paint pass of its own, which
    // waits for the window system, with the turn the handler plays painted in the next. While the
    // button is released, that repaint is held back, so that the release, the player's piece and
    // the reply are painted in one pass.
    template <class Release>
    void releaseInOnePass(Release release);

    CellIndex index_;
    bool releasing_ = false;
    const MoveRule* moveRule_ = nullptr;
};

}  // namespace zarvo
