/*
 * Hands the command line to runProgram with FinalWindow as the window type.
 */
#include "edition_info.h"
#include "final_window.h"
#include "start/run_program.h"

int main(int argc, char** argv) { return zarvo::runProgram<zarvo::FinalWindow>(argc, argv, zarvo::kProgramInfo); }
