#pragma once

#include "GeneratedSet.h"

#include "base/ConfigMissRecorder.h"

#include <string>
#include <string_view>
#include <vector>

namespace keystest {

// The keys that the screens read and the data set leaves out because their absence is the
// default the screen means, each entry with its reason. Entries are keys in any case, with
// "{a,b}" for alternatives and three placeholders:
//   <object>.TAIL  TAIL below anything the set writes keys for, or below a file it holds (a
//                  picture named by its file); below a misspelt object it is still a miss;
//   <file>.TAIL    TAIL below a file the set holds;
//   PREFIX.<name>  any one last name below PREFIX.
class OptionalKeys {
public:
    struct Entry {
        std::string_view pattern;
        std::string_view reason;
    };

    explicit OptionalKeys(const GeneratedSet& set);

    // Whether the missed key may be absent.
    bool covers(const zvt::ConfigMissRecorder::Miss& miss) const;

private:
    enum class Owner { None, ObjectOrFile, File };
    struct Pattern {
        Owner owner;
        bool anyLastName;
        std::string text;  // upper case; for an owner, the tail from its leading '.'
    };

    static Pattern parse(std::string_view expanded);
    bool matches(const Pattern& pattern, std::string_view key) const;

    const GeneratedSet& set_;
    std::vector<Pattern> patterns_;
};

}  // namespace keystest
