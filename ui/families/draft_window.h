#pragma once

#include <cstdint>
#include <string>

#include "window/form_window.h"

namespace zarvo {

// What the previews' family reaches of a preview's record: the colour to move and the name.
struct DraftState {
    bool BlackToMove = false;
    std::string PlayerName;
};

// The family of the previews' window: the handlers both previews have, the option buttons that
// choose the colour, the start button, Exit and Time and Date, and the score lines. Each preview
// adds its record, its name prompt, its board click, its clock tick, New and About, and gives the
// family its record's shared part through record().
class DraftWindow : public FormWindow {
protected:
    DraftWindow(const FormDescription& form, UiServices& services);

    virtual DraftState& record() = 0;

    // The first line always counts black and the second white, whichever colour was chosen.
    void showScores(std::int16_t black, std::int16_t white);
    // A listener's keys on the board, by the preview's own rule for a move.
    void listenWith(MoveRule rule);

private:
    // The counts and whose turn it is, the colour to move, as the previews name their movers.
    std::string spokenScore();
    // The Click of optBlack and of optWhite.
    void choose(bool black);
    void cmdStartgame_Click();
};

}  // namespace zarvo
