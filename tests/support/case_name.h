#pragma once

#include <gtest/gtest.h>

#include <string>

namespace zarvo::testing {

// Names each instance of a parameterised test after its case's `name` field.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const
    {
        return param.param.name;
    }
};

}  // namespace zarvo::testing
