/*
 * Drives the frame receiver and the send queue over an in-memory stream that delivers and accepts
 * bytes in chosen portions, and checks the socket error texts. A frame is a big-endian length that
 * counts itself, then type, status and part count, 16 bytes in all, followed by parts that each
 * carry their own length. One receive() call keeps reading until a frame is complete, the stream
 * would block or something fails. The message is then taken from the receiver, and reset()
 * prepares it for the next frame.
 */
#include "net/FrameReceiver.h"
#include "net/SendQueue.h"
#include "net/SocketErrorText.h"

#include "MMSOutgoingMessage.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

using zvt::FrameReceiver;
using zvt::ReceiveStep;
using zvt::platform::IoResult;
using zvt::platform::IoStatus;

// Hands out its bytes in the given piece sizes, then would block (or reports the end).
class PieceStream : public zvt::platform::ByteStream {
public:
    PieceStream(mms::Bytes bytes, std::vector<std::size_t> pieces, IoStatus atEnd = IoStatus::WouldBlock)
        : bytes_(std::move(bytes)), pieces_(std::move(pieces)), atEnd_(atEnd)
    {
    }
    // Each call uses up one entry of the piece list, even when the caller asked for less than that
    // piece. Once the list is spent, a read gives as much as was asked for and is left.
    IoResult read(std::uint8_t* buffer, std::size_t size) override
    {
        if (at_ == bytes_.size())
            return {atEnd_, 0, 0};
        std::size_t piece = next_ < pieces_.size() ? pieces_[next_++] : bytes_.size();
        piece = std::min({piece, size, bytes_.size() - at_});
        // Records the size asked for, not the size given, so a test can see how much the receiver
        // requests at once.
        largestAsk = std::max(largestAsk, size);
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), piece, buffer);
        at_ += piece;
        return {IoStatus::Done, piece, 0};
    }
    // Takes at most writeLimit bytes and keeps them in order. A limit of 0 plays a full socket:
    // nothing is stored and the caller is told to try again.
    IoResult write(const std::uint8_t* data, std::size_t size) override
    {
        const std::size_t taken = std::min(size, writeLimit);
        written.insert(written.end(), data, data + taken);
        if (taken == 0)
            return {IoStatus::WouldBlock, 0, EWOULDBLOCK};
        return {IoStatus::Done, taken, 0};
    }

    std::size_t largestAsk = 0;
    std::size_t writeLimit = SIZE_MAX;
    mms::Bytes written;

private:
    mms::Bytes bytes_;
    std::vector<std::size_t> pieces_;
    IoStatus atEnd_;
    std::size_t at_ = 0;
    std::size_t next_ = 0;
};

// Part 0 is the text and part 1 the body of bodySize bytes, which is why the tests look at
// parts().at(1).
mms::Bytes sampleFrame(std::size_t bodySize)
{
    mms::MMSOutgoingMessage message(4, 1);
    message.writeString("hello").endPart();
    message.writeBytes(mms::Bytes(bodySize, 0x5A)).endPart();
    return message.toFrame();
}

mms::Bytes concat(mms::Bytes a, const mms::Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(FrameReceiverTest, FramesArriveWholeWhateverThePiecesAreAndTheNextStartsAtItsLength)
{
    const mms::Bytes first = sampleFrame(2000);
    const mms::Bytes second = sampleFrame(3);
    // The lists cut the stream inside the 4-byte length (1, 1, 1, 1 or 3, 2), exactly behind it
    // (4) and inside the contents; the empty list gives every read all it asks for.
    const std::vector<std::vector<std::size_t>> piecings{
        {}, {1, 1, 1, 1, 1, 2, 3}, {3, 2, 5, 7}, {4}, {5000}, {2, 3000, 1, 1}};
    for (const auto& pieces : piecings) {
        PieceStream stream(concat(first, second), pieces);
        FrameReceiver receiver;
        std::vector<mms::MMSIncomingMessage> got;
        for (int reads = 0; reads < 10000 && got.size() < 2; ++reads) {
            const ReceiveStep step = receiver.receive(stream);
            ASSERT_NE(step, ReceiveStep::WouldBlock) << "frames were complete";
            ASSERT_EQ(step, ReceiveStep::FrameComplete);
            // The message is copied out before reset() clears the way for the next frame.
            got.push_back(*receiver.message());
            receiver.reset();
        }
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].parts().at(1).size(), 2000u);
        EXPECT_EQ(got[1].parts().at(1), mms::Bytes(3, 0x5A));
        // Running dry between two frames is an ordinary wait, not a failure.
        EXPECT_EQ(receiver.receive(stream), ReceiveStep::WouldBlock);
        EXPECT_LE(stream.largestAsk, FrameReceiver::kReadChunk);
    }
}

TEST(FrameReceiverTest, AFrameHeldBackMidwayWaitsAndIsCompletedLater)
{
    const mms::Bytes frame = sampleFrame(100);
    // 50 bytes cover the length and part of the contents, so the receiver has left the length
    // stage. It must keep those bytes between calls, because the second stream holds only the
    // remainder.
    PieceStream firstHalf(mms::Bytes(frame.begin(), frame.begin() + 50), {});
    FrameReceiver receiver;
    EXPECT_EQ(receiver.receive(firstHalf), ReceiveStep::WouldBlock);
    EXPECT_FALSE(receiver.isWaitingForLength());
    PieceStream rest(mms::Bytes(frame.begin() + 50, frame.end()), {1});
    ASSERT_EQ(receiver.receive(rest), ReceiveStep::FrameComplete);
    EXPECT_EQ(receiver.message()->parts().at(1).size(), 100u);
}

TEST(FrameReceiverTest, AHeaderOnlyFrameHasNoParts)
{
    PieceStream stream(mms::MMSOutgoingMessage(7, 0).toFrame(), {});
    FrameReceiver receiver;
    ASSERT_EQ(receiver.receive(stream), ReceiveStep::FrameComplete);
    EXPECT_EQ(receiver.message()->getPartCount(), 0);
    EXPECT_EQ(receiver.message()->getType(), 7);
}

TEST(FrameReceiverTest, LengthsOutsideTheBufferOrBelowAHeaderAreRefusedBeforeAnyCopy)
{
    // 15 is one below the header size and 32769 one above the largest frame; 16 and 32768
    // themselves are accepted, as the last two checks show.
    for (const std::int32_t length : {-1, 0, 15, 32769, 64000, 64001, INT32_MAX}) {
        const auto word = static_cast<std::uint32_t>(length);
        // Written most significant byte first: 32769 becomes 0, 0, 128, 1. Shifting the unsigned
        // copy keeps this well defined for -1, which gives four times 255. The pieces split the
        // length after two bytes.
        PieceStream stream({std::uint8_t(word >> 24), std::uint8_t(word >> 16), std::uint8_t(word >> 8),
                            std::uint8_t(word), 1, 2, 3},
                           {2, 2});
        FrameReceiver receiver;
        EXPECT_EQ(receiver.receive(stream), ReceiveStep::BadLength) << length;
    }
    EXPECT_TRUE(FrameReceiver::isValidLength(32768));
    EXPECT_TRUE(FrameReceiver::isValidLength(16));
}

TEST(FrameReceiverTest, PartsThatRunPastTheFrameOrLeaveBytesOverAreMalformed)
{
    // length, type, status, count, then the parts as given
    const std::vector<std::vector<std::uint8_t>> frames{
        {0, 0, 0, 20, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 9},              // part longer than frame
        {0, 0, 0, 20, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0},              // count past the end
        {0, 0, 0, 20, 0, 0, 0, 4, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0},      // negative count
        {0, 0, 0, 20, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 1, 255, 255, 255, 255},      // negative part length
        {0, 0, 0, 22, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 7, 8},        // a byte left over
    };
    for (const auto& frame : frames) {
        PieceStream stream(frame, {});
        FrameReceiver receiver;
        // All bytes counted by the length have come, so the step is FrameComplete even though the
        // parts do not add up. A caller learns of that only from the empty message().
        ASSERT_EQ(receiver.receive(stream), ReceiveStep::FrameComplete);
        EXPECT_FALSE(receiver.message().has_value());
    }
}

TEST(FrameReceiverTest, TheEndOfTheStreamIsAFailureOfTheLengthOrOfTheContents)
{
    const mms::Bytes frame = sampleFrame(10);
    // Two bytes end inside the length; the nine bytes further down end five bytes into the
    // contents.
    PieceStream atLength(mms::Bytes(frame.begin(), frame.begin() + 2), {}, IoStatus::Closed);
    FrameReceiver receiver;
    EXPECT_EQ(receiver.receive(atLength), ReceiveStep::LengthFailed);
    PieceStream inContents(mms::Bytes(frame.begin(), frame.begin() + 9), {}, IoStatus::Closed);
    FrameReceiver other;
    EXPECT_EQ(other.receive(inContents), ReceiveStep::ContentFailed);
}

TEST(SendQueueTest, PartlyTakenFramesAreContinuedInOrder)
{
    PieceStream stream({}, {});
    stream.writeLimit = 0;
    zvt::SendQueue queue;
    const mms::Bytes a = sampleFrame(30);
    const mms::Bytes b = sampleFrame(5);
    queue.push(a);
    queue.push(b);
    // A blocked flush must leave both frames queued, or the comparison at the end would miss
    // bytes.
    EXPECT_EQ(queue.flush(stream).status, IoStatus::WouldBlock);
    // Seven bytes per write split each frame several times, so the queue has to remember how far
    // the front frame has gone.
    stream.writeLimit = 7;
    while (!queue.empty())
        ASSERT_EQ(queue.flush(stream).status, IoStatus::Done);
    EXPECT_EQ(stream.written, concat(a, b));
}

TEST(SocketErrorTextTest, CodesFindTheirRowsAndUnknownOnesTheFallback)
{
    EXPECT_STREQ(zvt::SocketErrorText::forCode(10061), "Connection refused");
    EXPECT_STREQ(zvt::SocketErrorText::forCode(0), "No error");
    // 12345 has no row of its own and gets the general text.
    EXPECT_STREQ(zvt::SocketErrorText::forCode(12345), "Could not contact server");
    EXPECT_EQ(zvt::SocketErrorText::codeForErrno(ECONNREFUSED), 10061);
    EXPECT_EQ(zvt::SocketErrorText::codeForErrno(EPIPE), 10101);
    EXPECT_EQ(zvt::SocketErrorText::codeForErrno(0), 0);
}

}  // namespace
