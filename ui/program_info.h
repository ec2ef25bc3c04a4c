#pragma once

namespace zarvo {

// What a program's version resource says about it; generated per edition at configure time.
struct ProgramInfo {
    const char* productName;
    const char* internalName;
    const char* version;  // numeric, dotted
    const char* versionText;  // as the version strings read
    const char* desktopName;  // the installed program and its desktop entry
};

}  // namespace zarvo
