#include "window/shown_text.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "qt_printers.h"

namespace zarvo {
namespace {

struct ShownCase {
    const char* name;
    const char* composed;
    const char* shown;
};

class ShownText : public ::testing::TestWithParam<ShownCase> { };

// The program's own line breaks become line breaks; nothing in a name does.
TEST_P(ShownText, BreaksLinesOnlyInTheProgramsOwnWords)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(shownText(c.composed), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Texts, ShownText,
    ::testing::Values(ShownCase {"LoneCarriageReturns", "one\rtwo\rthree", "one\ntwo\nthree"},
        ShownCase {"CarriageReturnLineFeed", "one\r\ntwo", "one\ntwo"},
        ShownCase {"CarriageReturnInAName", "\u2068Ann\rBo\u2069, you win !", "\u2068Ann\u240DBo\u2069, you win !"},
        ShownCase {"EveryBreakInAName", "\u2068a\nb\r\nc\u2029d\u0085e\u2069",
            "\u2068a\u240Ab\u240D\u240Ac\u2424d\u2424e\u2069"},
        ShownCase {"ControlsInAName", "\u2068\t\x1B\x7F\u2069 : 2", "\u2068\u2409\u241B\u2421\u2069 : 2"},
        ShownCase {"AfterTheName", "\u2068Ann\u2069\rnext", "\u2068Ann\u2069\nnext"},
        ShownCase {"IsolateInsideAName", "\u2068\u2068A\u2069\r\u2069\r", "\u2068\u2068A\u2069\u240D\u2069\n"}),
    testing::CaseName {});

// A name standing alone shows its controls as the same symbols, and gets no isolate around it.
TEST(ShownName, ControlsAsTheirSymbols)
{
    EXPECT_EQ(shownName("Ann\rBo"), QStringLiteral("Ann\u240DBo"));
    EXPECT_EQ(shownName("a\nb\tc\u2029d"), QStringLiteral("a\u240Ab\u2409c\u2424d"));
    EXPECT_EQ(shownName("Zo\u00EB \u05E9"), QStringLiteral("Zo\u00EB \u05E9"));
}

}  // namespace
}  // namespace zarvo
