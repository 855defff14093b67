#pragma once
// Readable names for the cases of parameterised tests. A case struct whose first field is
// `const char* name` prints as that name in listings and failures once its namespace says
// `using testing_support::PrintTo;`, and `testing_support::CaseName()` names each instance by it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace testing_support {

template <class T>
concept NamedCase = requires(const T& c) { std::string_view(c.name); };

template <NamedCase T>
void PrintTo(const T& c, std::ostream* os) {
  *os << c.name;
}

struct CaseName {
  template <NamedCase T>
  std::string operator()(const ::testing::TestParamInfo<T>& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace testing_support
