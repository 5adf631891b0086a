#pragma once

#include "DataSet.h"
#include "WorkingDirectory.h"

#include <string>
#include <string_view>
#include <vector>

namespace keystest {

// The client's data set, made by the generator into a fresh directory that is the working
// directory while the object lives, as the program's own directory is for the client. Removed
// afterwards with whatever the screens wrote there.
class GeneratedSet {
public:
    GeneratedSet();

    // Whether the set writes any key below `object` (a key prefix, in any case).
    bool configures(std::string_view object) const;
    // Whether the set has the file (a path below the set with '/', in any case), as the
    // client finds files whatever their case.
    bool holds(std::string_view file) const;

private:
    zvt_test::WorkingDirectory directory_;
    datagen::DataSet dataSet_;
    std::vector<std::string> canonicalKeys_;  // sorted
    std::vector<std::string> files_;          // upper case, sorted
};

}  // namespace keystest
