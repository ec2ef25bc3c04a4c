/*
 * Runs Preview2Window through runProgram and returns its result as the exit code.
 */
#include "edition_info.h"
#include "preview2_window.h"
#include "start/run_program.h"

int main(int argc, char** argv) { return zarvo::runProgram<zarvo::Preview2Window>(argc, argv, zarvo::kProgramInfo); }
