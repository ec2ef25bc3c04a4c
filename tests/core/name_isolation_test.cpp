#include "name_isolation.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

namespace zarvo {
namespace {

// The marks written out: FSI opens, PDI closes; LRI, RLI, RLO as a name might hold them.
const std::string FSI = "\u2068", PDI = "\u2069", LRI = "\u2066", RLI = "\u2067", RLO = "\u202E";

struct IsolationCase {
    const char* name;
    std::string typed;
    std::string composed;
};

class NameIsolation : public ::testing::TestWithParam<IsolationCase> { };

// The name is kept as typed, and the isolate opened before it closes at the very end of the
// composed text and nowhere sooner, whatever marks the name holds: walked as the bidi rules walk
// isolates, the depth stays above zero from the first character to the last.
TEST_P(NameIsolation, ClosesOnlyAfterTheWholeName)
{
    const IsolationCase& c = GetParam();
    const std::string text = isolated(c.typed);
    EXPECT_EQ(text, c.composed);
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::string mark = text.substr(at, 3);
        if (mark == FSI || mark == LRI || mark == RLI)
            ++depth;
        else if (mark == PDI && depth > 0)
            --depth;
        if (at + 3 < text.size()) {
            ASSERT_GT(depth, 0) << "closed at byte " << at;
        }
    }
    EXPECT_EQ(depth, 0);
}

INSTANTIATE_TEST_SUITE_P(Names, NameIsolation,
    ::testing::Values(IsolationCase {"Plain", "Ann", FSI + "Ann" + PDI}, IsolationCase {"Empty", "", FSI + PDI},
        IsolationCase {"OverrideLeftOpen", RLO + "open", FSI + RLO + "open" + PDI},
        IsolationCase {"StrayClose", "Ann" + PDI + RLO + "x", FSI + FSI + "Ann" + PDI + RLO + "x" + PDI},
        IsolationCase {"IsolateLeftOpen", RLI + "Ann", FSI + RLI + "Ann" + PDI + PDI},
        IsolationCase {"BalancedIsolate", LRI + "Ann" + PDI, FSI + LRI + "Ann" + PDI + PDI},
        IsolationCase {"Hebrew", "שלום", FSI + "שלום" + PDI}),
    testing::CaseName {});

struct SilenceCase {
    const char* name;
    std::string typed;
    bool saysNothing;
};

class Silence : public ::testing::TestWithParam<SilenceCase> { };

// A voice says nothing for spaces of any kind, controls and the marks that draw nothing; any
// letter, digit, symbol or mark that draws is something to say.
TEST_P(Silence, OfANameIsItsSpacesAndMarksAlone) { EXPECT_EQ(saysNothing(GetParam().typed), GetParam().saysNothing); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(saysNothing, Silence, ::testing::Values(
    SilenceCase{"Empty",                 "",                               true},
    SilenceCase{"Spaces",                "   ",                            true},
    SilenceCase{"TabsAndBreaks",         "\t\r\n",                          true},
    SilenceCase{"NoBreakAndIdeographic", "\u00A0\u3000\u2003",             true},
    SilenceCase{"DirectionMarks",        "\u200E\u200F\u061C",             true},
    SilenceCase{"EmbeddingsAndIsolates", RLO + FSI + PDI + "\u202A",       true},
    SilenceCase{"ZeroWidthAndJoiners",   "\u200B\u200D\u2060\uFEFF",        true},
    SilenceCase{"ALetter",               "  a ",                           false},
    SilenceCase{"ADigit",                "7",                              false},
    SilenceCase{"AnOverriddenName",      RLO + "Ann",                      false},
    SilenceCase{"AnEmoji",               "\U0001F600",                     false},
    SilenceCase{"Hebrew",                "\u05E9",                          false},
    SilenceCase{"ADash",                 "\u2014",                          false}
), testing::CaseName {});
// clang-format on

}  // namespace
}  // namespace zarvo
