/*
 * Runs Preview3Window through runProgram, whose result becomes the exit code.
 */
#include "edition_info.h"
#include "preview3_window.h"
#include "start/run_program.h"

int main(int argc, char** argv) { return zarvo::runProgram<zarvo::Preview3Window>(argc, argv, zarvo::kProgramInfo); }
