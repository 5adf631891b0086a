// The queue's waiting rules, which the server never exercises (it waits without limit).
#include "GameMMSClient.h"
#include "MMSException.h"
#include "MessageTypes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// A one-way pipe in memory: reads block until bytes arrive or the pipe is closed.
class MemoryPipe : public mms::InputStream, public mms::OutputStream {
public:
    std::size_t read(std::uint8_t* buffer, std::size_t size) override
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !bytes_.empty() || closed_; });
        std::size_t count = 0;
        while (count < size && !bytes_.empty()) {
            buffer[count++] = bytes_.front();
            bytes_.pop_front();
        }
        return count;
    }
    void write(const std::uint8_t* data, std::size_t size) override
    {
        const std::lock_guard lock(mutex_);
        bytes_.insert(bytes_.end(), data, data + size);
        changed_.notify_all();
    }
    void flush() override {}
    void close()
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }
    std::size_t size()
    {
        const std::lock_guard lock(mutex_);
        return bytes_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::uint8_t> bytes_;
    bool closed_ = false;
};

class RecordingClient : public mms::GameMMSClient {
public:
    RecordingClient(MemoryPipe& in, MemoryPipe& out) : GameMMSClient(&in, &out) { startReader(); }
    ~RecordingClient() override { joinReader(); }
    std::string disconnect;

protected:
    void handleDisconnect(const std::exception& error) override
    {
        disconnect = error.what();
        markClosed();
    }
};

}  // namespace

TEST(GameMMSClient, QueuesInOrderTimesOutAndFailsOnceEnded)
{
    MemoryPipe toClient;
    MemoryPipe fromClient;
    RecordingClient client(toClient, fromClient);
    client.setTimeout(50);

    const mms::Bytes start{mms::START_BYTE};
    toClient.write(start.data(), start.size());
    for (const std::int32_t type : {6, 9}) {
        const mms::Bytes frame = mms::MMSOutgoingMessage(type, mms::STATUS_REQUEST).toFrame();
        toClient.write(frame.data(), frame.size());
    }
    EXPECT_EQ(client.getMessage()->getType(), 6);
    EXPECT_EQ(client.getMessage()->getType(), 9);
    EXPECT_THROW(client.getMessage(), mms::ConnectionTimeOutException);
    EXPECT_GT(fromClient.size(), 16u) << "the start byte was answered with the Hello frame";

    toClient.close();
    EXPECT_THROW(client.getMessage(), mms::ConnectionFailedException);
    EXPECT_EQ(client.disconnect, "End of data");
}

// The consumer runs ahead of the peer and falls behind it in turns, so the reader hands over to a
// sleeping consumer and also waits on a full queue; a lost wake-up would end in a time-out.
TEST(GameMMSClient, HandsOverEveryMessageInOrderWhetherTheConsumerSleepsOrLags)
{
    constexpr std::int32_t MESSAGES = 3000;
    constexpr std::int32_t BURST = 200;
    MemoryPipe toClient;
    MemoryPipe fromClient;
    RecordingClient client(toClient, fromClient);
    client.setTimeout(5000);
    // However the test ends, the reader meets the end of its input before the client goes.
    struct EndOfInput {
        MemoryPipe& pipe;
        ~EndOfInput() { pipe.close(); }
    } endOfInput{toClient};

    std::jthread peer([&] {
        const mms::Bytes start{mms::START_BYTE};
        toClient.write(start.data(), start.size());
        for (std::int32_t index = 0; index < MESSAGES; ++index) {
            const mms::Bytes frame = mms::MMSOutgoingMessage(6, mms::STATUS_REQUEST).writeInt(index).toFrame();
            toClient.write(frame.data(), frame.size());
            if (index % BURST == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the consumer runs dry
        }
    });
    for (std::int32_t index = 0; index < MESSAGES; ++index) {
        if (index % BURST == BURST / 2)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the queue fills up
        const auto message = client.getMessage();
        ASSERT_EQ(message->readInt(), index);
    }
}
