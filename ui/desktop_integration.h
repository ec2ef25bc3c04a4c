#pragma once

namespace zarvo {

// What a program sets up once for all its windows and dialogs: its icon, its dialog buttons without
// icons, and what a screen reader hears of the board and the lists. Every window calls it; the
// second call does nothing.
void integrateWithDesktop();

}  // namespace zarvo
