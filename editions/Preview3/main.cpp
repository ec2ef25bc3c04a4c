#include "edition_info.h"
#include "preview3_window.h"
#include "run_program.h"

int main() { return zarvo::runProgram<zarvo::Preview3Window>(zarvo::kProgramInfo); }
