// A peer that floods Kelvary with requests and never reads the replies: the connection holds a
// bounded amount for the session, so the peer meets back-pressure from its pipe or socket and
// Kelvary's memory stays small. Once the peer reads again, every request is answered.
#include "FrameClient.h"
#include "KelvaryOverTcp.h"
#include "MessageTypes.h"
#include "PeerFlood.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace std::chrono_literals;
using kelvary_spine::KelvaryOverTcp;
using kelvary_spine::PeerFlood;
using kelvary_spine::residentKilobytes;
using testing_support::FrameClient;

namespace {

constexpr std::size_t PADDING_BYTES = 4096;
constexpr std::size_t REQUESTS = 16384;  // 64 MiB of padding, a hundred times what the replies take to fill up
constexpr long GROWTH_LIMIT_KB = 32 * 1024;
constexpr std::chrono::milliseconds QUIET{500};
constexpr std::chrono::seconds FLOOD_TIMEOUT{60};
constexpr std::chrono::seconds REPLY_TIMEOUT{10};
constexpr std::size_t SAMPLE_EVERY = 256;

// A game-list request, whose reply of a few hundred bytes soon fills what the transport holds,
// with a padding part the dispatcher never reads: bytes that cost memory only if queued.
std::vector<unsigned char> paddedGameList()
{
    mms::MMSOutgoingMessage request(mms::VEXO_GameList, mms::STATUS_REQUEST);
    request.writeBytes(mms::Bytes(PADDING_BYTES, 'A'));
    return request.toFrame();
}

std::vector<unsigned char> balanceRequest()
{
    mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
    request.writeInt(mms::BANK_BALANCE).writeInt(0).writeInt(0).writeInt(0).writeInt(0);
    return request.toFrame();
}

// The sanitizers hold freed memory back for reuse later; Kelvary under them must be measured
// by what it keeps, not by what the allocator keeps.
class SmallQuarantine {
public:
    SmallQuarantine()
    {
        const char* options = std::getenv(NAME);
        if (options)
            saved_ = options;
        const std::string quarantine = "quarantine_size_mb=1:thread_local_quarantine_size_kb=64";
        ::setenv(NAME, (saved_ ? *saved_ + ":" : std::string()).append(quarantine).c_str(), 1);
    }
    ~SmallQuarantine()
    {
        if (saved_)
            ::setenv(NAME, saved_->c_str(), 1);
        else
            ::unsetenv(NAME);
    }
    SmallQuarantine(const SmallQuarantine&) = delete;
    SmallQuarantine& operator=(const SmallQuarantine&) = delete;

private:
    static constexpr const char* NAME = "ASAN_OPTIONS";
    std::optional<std::string> saved_;
};

// Floods without reading until the peer is held back, then reads every answer. Both phases
// sample Kelvary's resident memory; its growth over the idle server must stay small.
template <typename Receive>
void floodThenRead(int pid, int fd, Receive receive)
{
    const long idle = residentKilobytes(pid);
    long peak = idle;
    PeerFlood flood(fd, paddedGameList(), REQUESTS, balanceRequest());
    EXPECT_TRUE(flood.waitForStall(pid, QUIET, FLOOD_TIMEOUT, peak)) << "the peer never met back-pressure";
    const std::size_t writtenAtStall = flood.written();
    EXPECT_LT(peak - idle, GROWTH_LIMIT_KB) << "while flooded: idle " << idle << " kB, peak " << peak << " kB";

    std::size_t answered = 0;
    std::optional<mms::MMSIncomingMessage> reply;
    while ((reply = receive(REPLY_TIMEOUT)) && reply->getType() == mms::VEXO_GameList) {
        if (++answered % SAMPLE_EVERY == 0)
            peak = std::max(peak, residentKilobytes(pid));
    }
    ASSERT_TRUE(reply) << "Kelvary stopped answering after " << answered << " requests";
    EXPECT_EQ(reply->getType(), mms::VEXO_Bank) << "the request after the flood";
    EXPECT_EQ(answered, REQUESTS) << "every flooded request is answered, in order";
    EXPECT_TRUE(flood.waitUntilFinished(REPLY_TIMEOUT));
    EXPECT_LT(writtenAtStall, REQUESTS * PADDING_BYTES / 2) << "Kelvary took most of the flood before it held back";
    EXPECT_LT(peak - idle, GROWTH_LIMIT_KB) << "while answering: idle " << idle << " kB, peak " << peak << " kB";
    ::testing::Test::RecordProperty("idle_kb", std::to_string(idle));
    ::testing::Test::RecordProperty("peak_kb", std::to_string(peak));
    ::testing::Test::RecordProperty("written_at_stall", std::to_string(writtenAtStall));
}

}  // namespace

TEST(KelvaryFlood, APeerThatNeverReadsMeetsBackPressureOverPipes)
{
    const SmallQuarantine quarantine;
    FrameClient client;
    floodThenRead(client.process().pid(), client.process().stdinFd(),
                  [&](std::chrono::milliseconds timeout) { return client.receive(timeout); });
}

TEST(KelvaryFlood, APeerThatNeverReadsMeetsBackPressureOverTcp)
{
    const SmallQuarantine quarantine;
    KelvaryOverTcp kelvary(testing_support::runtimePath("kelvary"));
    floodThenRead(kelvary.pid(), kelvary.socket(),
                  [&](std::chrono::milliseconds timeout) { return kelvary.receive(timeout); });
}
