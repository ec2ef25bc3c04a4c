#include "edition_info.h"
#include "preview1_window.h"
#include "run_program.h"

int main() { return zarvo::runProgram<zarvo::Preview1Window>(zarvo::kProgramInfo); }
