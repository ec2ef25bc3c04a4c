/*
 * Runs the shared whole-game tests on the Final window.
 */
#include "final_window.h"
#include "whole_game_suite.h"

namespace zarvo::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(Final, WholeGame, FinalWindow);

}  // namespace zarvo::testing
