#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zarvo::testing {

// A phrase the program composed, beside the words it is to be; a failing case is shown by its
// name, not by the bytes of its phrases.
struct PhraseCase {
    const char* name;
    std::string phrase;
    std::string expected;
};
inline void PrintTo(const PhraseCase& c, std::ostream* out) { *out << c.name; }

class PhraseTest : public ::testing::TestWithParam<PhraseCase> { };

}  // namespace zarvo::testing
