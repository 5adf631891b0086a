// MP3 files: plain streams, "FACT" headers and RIFF wrappers through the MP3 reader.
#include "AudioFuzzInput.h"

#include "audio/Mp3Decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (auto file = audiofuzz::fileOf(data, size)) {
        zvt::Mp3Decoder decoder(std::move(file));
        audiofuzz::drain(decoder);
    }
    return 0;
}
