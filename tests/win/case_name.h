#pragma once

#include <gtest/gtest.h>

#include <string>

namespace quillmere {

// Names each instance of a parameterised test after its case's `name`, so that a failure says which row of the
// table it was.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

} // namespace quillmere
