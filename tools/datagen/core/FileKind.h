#pragma once

namespace datagen {

// What the client does with a file, which decides the rules it must pass.
enum class FileKind {
    Image,          // a Bitmap: PNG
    Sound,          // a Sound or Music: 16-bit PCM WAVE at a mixer rate, or NOG
    Font,           // a font slot: TrueType with a Windows US-English full name
    Configuration,  // a layer of key lines
    Document,       // read by people only: licences, the manifest
};

}  // namespace datagen
