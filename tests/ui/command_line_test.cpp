/*
 * Runs readCommandLine over a table of argument lists and compares what comes back: the request,
 * the options left for Qt, and whether a mistake is reported. A row holds only what follows the
 * program's name; the test puts a name in front before the call.
 */
#include "command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "case_name.h"

namespace zarvo {
namespace {

using Request = CommandLine::Request;

struct LineCase {
    const char* name;
    std::vector<const char*> arguments;  // after the program's name
    Request request;
    // Filled only in rows that end in Play: in ShortVersion the -reverse ahead of -v is not
    // expected back.
    std::vector<std::string> qtArguments;
};

class CommandLines : public ::testing::TestWithParam<LineCase> { };

// Qt's own options go on to the application whole, with their values; the first of --help or
// --version answers; anything else is a mistake.
TEST_P(CommandLines, AreRead)
{
    const LineCase& c = GetParam();
    // The name takes the first place, so the count passed is one more than the row holds: two for
    // the Help row.
    std::vector<const char*> argv {"zarvo-chess"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const CommandLine line = readCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(line.request, c.request);
    EXPECT_EQ(line.qtArguments, c.qtArguments);
    // The wording is left free; the text must be there for Mistake and empty for the other
    // requests.
    EXPECT_EQ(line.mistake.empty(), c.request != Request::Mistake);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(readCommandLine, CommandLines, ::testing::Values(
    LineCase{"Nothing",             {},                                   Request::Play,    {}},
    LineCase{"QtOptionsWithValues", {"-platform", "offscreen", "--style", "Fusion"}, Request::Play,
                                                                          {"-platform", "offscreen", "--style", "Fusion"}},
    LineCase{"QtOptionWithEquals",  {"-stylesheet=look.qss", "-reverse"}, Request::Play,    {"-stylesheet=look.qss", "-reverse"}},
    LineCase{"Help",                {"--help"},                           Request::Help,    {}},
    LineCase{"ShortVersion",        {"-reverse", "-v"},                   Request::Version, {}},
    LineCase{"UnknownOption",       {"--bogus"},                          Request::Mistake, {}},
    LineCase{"AStrayArgument",      {"game.txt"},                         Request::Mistake, {}},
    LineCase{"AValueMissing",       {"-display"},                         Request::Mistake, {}},
    LineCase{"ALoneDash",           {"-"},                                Request::Mistake, {}}
), testing::CaseName{});
// clang-format on

}  // namespace
}  // namespace zarvo
