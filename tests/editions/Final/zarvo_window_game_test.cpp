/*
 * Runs the shared WholeGame suite on ZarvoWindow, under the prefix Final.
 */
#include "whole_game_suite.h"
#include "zarvo_window.h"

namespace zarvo::testing {

INSTANTIATE_TYPED_TEST_SUITE_P(Final, WholeGame, ZarvoWindow);

}  // namespace zarvo::testing
