/*
 * Runs readCommandLine over a table of argument lists and compares what it asks of the program,
 * the arguments kept for Qt, and whether a platform or a display was named. Each row holds only
 * what follows the program's name, which the test puts in front.
 */
#include "start/command_line.h"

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
    // Without the program's name. It is empty when help or the version is asked for, even after an
    // option of Qt's: "-reverse", "-v" keeps nothing.
    std::vector<std::string> qtArguments;
    // Both flags default to false, so a row names them only when an option sets them. "-platform
    // offscreen" and "--platform=xcb" both count as a platform given.
    bool platformGiven = false;
    // Needs the option's value too: a "-display" that ends the line is dropped and leaves this
    // false.
    bool displayGiven = false;
};

class CommandLines : public ::testing::TestWithParam<LineCase> { };

// Qt's own options go on to the application whole, with their values; the first of --help or
// --version answers; anything else is left out, and the game starts without it.
TEST_P(CommandLines, AreRead)
{
    const LineCase& c = GetParam();
    // Unlike the array main receives, this one has no null pointer after the last argument, so the
    // count alone tells the reader where to stop.
    std::vector<const char*> argv {"zarvo-chess"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const CommandLine line = readCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(line.request, c.request);
    EXPECT_EQ(line.qtArguments, c.qtArguments);
    EXPECT_EQ(line.platformGiven, c.platformGiven);
    EXPECT_EQ(line.displayGiven, c.displayGiven);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(readCommandLine, CommandLines, ::testing::Values(
    LineCase{"Nothing",             {},                                   Request::Play,    {}},
    LineCase{"QtOptionsWithValues", {"-platform", "offscreen", "--style", "Fusion"}, Request::Play,
                                                                          {"-platform", "offscreen", "--style", "Fusion"}, true},
    LineCase{"QtOptionWithEquals",  {"--platform=xcb", "-stylesheet=look.qss", "-reverse"}, Request::Play,
                                                                          {"--platform=xcb", "-stylesheet=look.qss", "-reverse"}, true},
    LineCase{"ADisplay",            {"-display", "elsewhere"},            Request::Play,    {"-display", "elsewhere"}, false, true},
    LineCase{"Help",                {"--help"},                           Request::Help,    {}},
    LineCase{"ShortVersion",        {"-reverse", "-v"},                   Request::Version, {}},
    LineCase{"HelpAfterAStray",     {"game.txt", "-h"},                   Request::Help,    {}},
    LineCase{"UnknownOptionLeftOut", {"--bogus", "-reverse"},             Request::Play,    {"-reverse"}},
    LineCase{"AStrayLeftOut",       {"game.txt", "-style", "Fusion"},     Request::Play,    {"-style", "Fusion"}},
    LineCase{"AValueMissing",       {"-reverse", "-display"},             Request::Play,    {"-reverse"}},
    LineCase{"ALoneDash",           {"-"},                                Request::Play,    {}}
), testing::CaseName{});
// clang-format on

}  // namespace
}  // namespace zarvo
