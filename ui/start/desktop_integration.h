#pragma once

namespace zarvo {

// What a program sets up for all its windows and dialogs: its icon, its dialog buttons without
// icons, and what a screen reader hears of the board, the lists and the text fields. Called once,
// right after the application object exists: by the programs' start-up, and by the test and
// benchmark programs that build windows.
void integrateWithDesktop();

}  // namespace zarvo
