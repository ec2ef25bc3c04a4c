#include "edition_info.h"
#include "run_program.h"
#include "zarvo_window.h"

int main(int argc, char** argv) { return zarvo::runProgram<zarvo::ZarvoWindow>(argc, argv, zarvo::kProgramInfo); }
