#include "edition_info.h"
#include "preview2_window.h"
#include "run_program.h"

int main() { return zarvo::runProgram<zarvo::Preview2Window>(zarvo::kProgramInfo); }
