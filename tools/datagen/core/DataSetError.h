#pragma once

#include <stdexcept>

namespace datagen {

// A fault in the data set found while it is made: a key written twice, a file that the
// client would not accept, a format text that does not fit its caller. Generation stops.
class DataSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace datagen
