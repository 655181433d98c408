#pragma once
// Readable names for the cases of parameterised tests: a failing test's name says which case failed.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace vxtest {

// Letters and digits kept, every other run of characters one underscore ("width 3" -> "width_3").
inline std::string CaseName(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += c;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "empty" : out;
}

// Names each case by what its PrintTo prints.
struct PrintedName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return CaseName(::testing::PrintToString(info.param));
    }
};

}  // namespace vxtest
