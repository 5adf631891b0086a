/*
 * Opens the SDL output in both styles and writes twelve blocks, about 627 ms of sound; write()
 * returns nothing, so the test asks only that the device opens and the calls come back.
 */
#include "platform/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// SDL's dummy driver consumes queued audio at the real rate without a sound card.
class SdlAudioOutputTest : public ::testing::TestWithParam<zvt::platform::AudioOutputStyle> {
protected:
    // Must be set before an output is built, since SDL reads it when its audio starts; the 1
    // replaces a value already in the environment.
    SdlAudioOutputTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_P(SdlAudioOutputTest, OpensTheDeviceAndTakesBlocks)
{
    zvt::platform::SdlAudioOutput output(GetParam());
    ASSERT_TRUE(output.isOpen());
    const std::vector<std::int16_t> block(2 * 2304, 1000);
    for (int i = 0; i < 12; ++i) {
        output.write(block);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, SdlAudioOutputTest,
                         ::testing::Values(zvt::platform::AudioOutputStyle::Streaming,
                                           zvt::platform::AudioOutputStyle::Direct));

}  // namespace
