#include "edition_info.h"
#include "run_program.h"
#include "zarvo_window.h"

int main() { return zarvo::runProgram<zarvo::ZarvoWindow>(zarvo::kProgramInfo); }
