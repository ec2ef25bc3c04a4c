/*
 * Runs Preview1Window through runProgram, whose result becomes the exit code.
 */
#include "edition_info.h"
#include "preview1_window.h"
#include "start/run_program.h"

int main(int argc, char** argv) { return zarvo::runProgram<zarvo::Preview1Window>(argc, argv, zarvo::kProgramInfo); }
