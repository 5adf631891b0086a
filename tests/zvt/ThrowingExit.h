#pragma once

#include "base/ExitHandler.h"

#include <stdexcept>

namespace zvt_test {

struct FatalReported : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Makes a fatal report observable: the orderly exit throws instead of ending the test.
class ThrowingExit : public zvt::ExitHandler {
public:
    void exitOrderly() override { throw FatalReported("orderly exit"); }
};

}  // namespace zvt_test
