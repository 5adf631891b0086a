/*
 * Queues 16-bit stereo blocks on an SDL audio device, in one of two styles fixed at construction.
 * Direct starts the device at once and queues each block as it comes. Streaming keeps the device
 * paused until enough blocks lie ahead, pauses it again when the queue runs dry and drops blocks
 * while the queue is full.
 */
#include "platform/SdlAudioOutput.h"

#include <SDL.h>

namespace zvt::platform {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBlockFrames = 2304;
constexpr int kPrebufferBlocks = 4;        // written ahead before playback starts
constexpr int kRefillBlocks = 3;           // written ahead again after running dry
constexpr Uint32 kRingBlocks = 8;          // never more than this is waiting
// 2304 frames * 2 channels * 2 bytes = 9216 bytes, so the ring limit is 8 * 9216 = 73728 bytes.
constexpr Uint32 kBlockBytes = kBlockFrames * kChannels * sizeof(std::int16_t);

}  // namespace

SdlAudioOutput::SdlAudioOutput(AudioOutputStyle style) : style_(style), prebufferLeft_(kPrebufferBlocks)
{
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!subsystemStarted_) {
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kBlockFrames;
    wanted.callback = nullptr;  // blocks are queued
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens a device paused. A streaming device stays so until writeStreaming has its blocks
    // ahead.
    if (device_ != 0 && style_ == AudioOutputStyle::Direct) {
        SDL_PauseAudioDevice(device_, 0);
    }
}

SdlAudioOutput::~SdlAudioOutput()
{
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioOutput::write(std::span<const std::int16_t> block)
{
    if (device_ == 0) {
        return;
    }
    if (style_ == AudioOutputStyle::Streaming) {
        writeStreaming(block);
        return;
    }
    SDL_QueueAudio(device_, block.data(), static_cast<Uint32>(block.size_bytes()));
}

void SdlAudioOutput::writeStreaming(std::span<const std::int16_t> block)
{
    const Uint32 queued = SDL_GetQueuedAudioSize(device_);
    if (prebufferLeft_ == 0 && queued == 0) {
        // Ran dry: stop and write ahead again, so that playback resumes without stutter.
        SDL_PauseAudioDevice(device_, 1);
        prebufferLeft_ = kRefillBlocks;
    }
    // A full queue drops the new block instead of blocking the caller.
    if (queued >= kRingBlocks * kBlockBytes) {
        return;
    }
    SDL_QueueAudio(device_, block.data(), static_cast<Uint32>(block.size_bytes()));
    // The count falls to zero once per fill, so playback is resumed by the fourth block at first
    // and by the third after a refill.
    if (prebufferLeft_ > 0 && --prebufferLeft_ == 0) {
        SDL_PauseAudioDevice(device_, 0);
    }
}

}  // namespace zvt::platform
