#pragma once

namespace zarvo {

// What a program says about itself: its version resource's values, the title of its message
// boxes, its installed name and its desktop entry's id; generated per edition at configure time.
struct ProgramInfo {
    const char* productName;
    const char* internalName;
    const char* version;  // numeric, dotted
    const char* versionText;  // as the version strings read
    const char* programTitle;  // of a message box without a title of its own
    const char* programName;  // the installed program; also its window class
    const char* desktopId;  // the desktop entry's file name without ".desktop"
    const char* summary;  // one line, as the desktop entry and the manual page give it
};

}  // namespace zarvo
