#include "spoken_turn.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "named.h"
#include "phrase_case.h"

namespace zarvo {
namespace {

using testing::named;

// Every phrase a turn is told in, by what the turn did. Against the computer, the counts of the
// longest reply end within 28 characters, which a listener's voice says at 15 a second within
// 2.2 s of Space, its echo included.
using TurnCase = testing::PhraseCase;
class TurnPhrases : public testing::PhraseTest { };

TEST_P(TurnPhrases, SayWhatTheTurnDid) { EXPECT_EQ(GetParam().phrase, GetParam().expected); }

const PieceCounts kThreeEach {94, 3, 3};
const PieceCounts kTwoDigits {24, 38, 38};

// clang-format off
INSTANTIATE_TEST_SUITE_P(SpokenTurn, TurnPhrases, ::testing::Values(
    TurnCase{"TheComputersReply", spokenTurnAgainstComputer(true, true, 34, kThreeEach), "4, 5. Black 3, white 3."},
    TurnCase{"TheComputerPasses", spokenTurnAgainstComputer(true, false, 0, {94, 4, 2}), "Passes. Black 4, white 2."},
    TurnCase{"NotAMoveAgainstTheComputer", spokenTurnAgainstComputer(false, false, 0, kThreeEach), "Not a move."},
    TurnCase{"AReplyInTheLastCorner", spokenTurnAgainstComputer(true, true, 99, kTwoDigits),
             "10, 10. Black 38, white 38."},
    TurnCase{"BetweenTwoPlayers", spokenTurnBetweenPlayers(true, named("Ann"), 35, {95, 4, 1}, named("Bo")),
             named("Ann") + " 4, 6. Black 4, white 1. " + named("Bo") + " to play."},
    TurnCase{"NotAMoveBetweenTwoPlayers", spokenTurnBetweenPlayers(false, "Ann", 35, kThreeEach, "Bo"),
             "Not a move."},
    TurnCase{"APreviewsMove", spokenPreviewTurn(true, true, 46, {95, 4, 1}), "Black 5, 7. Black 4, white 1."},
    TurnCase{"APreviewsMoveWhileTurnsAlternate", spokenPreviewTurn(true, false, 55, kThreeEach, true),
             "White 6, 6. Black 3, white 3. Black to play."},
    TurnCase{"NotAMoveInAPreview", spokenPreviewTurn(false, true, 0, kThreeEach), "Not a move."},
    TurnCase{"NotAMoveWhileTurnsAlternate", spokenPreviewTurn(false, true, 0, kThreeEach, false),
             "Not a move. White to play."},
    TurnCase{"TheComputersOpening", spokenComputerMove(true, 35), "Computer 4, 6."},
    TurnCase{"TheComputerCannotOpen", spokenComputerMove(false, 0), "Computer passes."},
    TurnCase{"TheScore", spokenScore({90, 6, 4}, "You"), "Black 6, white 4. You to play."},
    TurnCase{"ABlankNameIsItsColour", spokenName("   ", false), "White"},
    TurnCase{"ANameIsIsolated", spokenName("Ann", true), named("Ann")}
), testing::CaseName {});
// clang-format on

// The longest reply's counts end where the voice has said them 2.2 s after Space.
TEST(SpokenTurn, TheCountsOfAnyReplyEndWithinTwentyEightCharacters)
{
    const std::string longest = spokenTurnAgainstComputer(true, true, 99, {0, 50, 50});
    EXPECT_LE(longest.rfind("50") + 2, 28u) << longest;
    const std::string pass = spokenTurnAgainstComputer(true, false, 0, {0, 50, 50});
    EXPECT_LE(pass.rfind("50") + 2, 28u) << pass;
}

}  // namespace
}  // namespace zarvo
