#pragma once

namespace datagen {

class FileStore;

// "manifest.txt": the inventory of installed files the update manager keeps, one
// "%8.8X %s" line per file with CR LF, then ".", CR LF and the stamp in eight hex digits.
class Manifest {
public:
    // Written last, over every file stored before.
    static void store(FileStore& files);
};

}  // namespace datagen
