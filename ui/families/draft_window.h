#pragma once

#include <cstdint>
#include <string>

#include "form_window.h"

namespace zarvo {

// The family of the previews' window: the handlers both previews have, the option buttons that
// choose the colour, the start button, Exit and Time and Date, and the score lines. Each preview
// adds its record, its name prompt, its board click, its clock tick, New and About, and reaches
// the family's handlers through its record's colour and name.
class DraftWindow : public FormWindow {
protected:
    DraftWindow(const FormDescription& form, UiServices& services);

    virtual bool& blackToMove() = 0;
    virtual const std::string& playerName() const = 0;

    // The first line always counts black and the second white, whichever colour was chosen.
    void showScores(std::int16_t black, std::int16_t white);
    // Whose turn it is is the colour to move, as the previews name their movers.
    std::string spokenScore() override;

private:
    // The Click of optBlack and of optWhite.
    void choose(bool black);
    void cmdStartgame_Click();
};

}  // namespace zarvo
