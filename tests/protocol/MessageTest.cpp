/*
 * Checks the message format from both ends: outgoing messages are framed and compared byte for
 * byte, and frames, sound or broken, are parsed from a stream that hands out one byte per read
 * unless told otherwise. header() borrows the outgoing writer to make bare header words, so the
 * refusal cases can claim any length or count they like. The last tests cover the text forms,
 * where the log text of a login has to hide what the plain text shows.
 */
#include "DataInputStream.h"
#include "MMSException.h"
#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"

#include <gtest/gtest.h>

#include <algorithm>

using mms::Bytes;
using mms::MMSIncomingMessage;
using mms::MMSOutgoingMessage;

namespace {

// Hands out the bytes at most `chunk` at a time, as a pipe may.
class ChunkedInput : public mms::InputStream {
public:
    ChunkedInput(Bytes bytes, std::size_t chunk) : bytes_(std::move(bytes)), chunk_(chunk) {}
    std::size_t read(std::uint8_t* buffer, std::size_t size) override
    {
        // at_ never passes the size, so the subtraction cannot wrap. Once all bytes are handed out
        // the count is 0, which tells the reader that the stream has ended.
        const std::size_t count = std::min({size, chunk_, bytes_.size() - at_});
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), count, buffer);
        at_ += count;
        return count;
    }

private:
    Bytes bytes_;
    std::size_t chunk_;
    std::size_t at_ = 0;
};

// With the default chunk of 1 each four-byte word is spread over several reads, so a parser that
// trusts a single read to fill its buffer fails here.
MMSIncomingMessage readFrame(const Bytes& bytes, std::size_t chunk = 1)
{
    ChunkedInput input(bytes, chunk);
    mms::DataInputStream in(input);
    return MMSIncomingMessage::readFrom(in);
}

Bytes header(std::int32_t length, std::int32_t type, std::int32_t status, std::int32_t count)
{
    // Only the body of part 0 is taken, so this message's own type and status of 0 never reach the
    // result.
    MMSOutgoingMessage words(0, 0);
    words.writeInt(length).writeInt(type).writeInt(status).writeInt(count);
    return words.getPart(0);
}

}  // namespace

TEST(OutgoingMessage, FramesAsTheWireExpects)
{
    struct Case {
        const char* name;
        MMSOutgoingMessage message;
        Bytes frame;
    };
    // The length word counts itself: four header words of four bytes make 16, even with no part at
    // all.
    Case empty{"nothing written", MMSOutgoingMessage(1, 1), {0, 0, 0, 16, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}};
    // 16 for the header, 4 for the part's length word and 4 for the int make 24.
    Case one{"one int", MMSOutgoingMessage(5, 1), {0, 0, 0, 24, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 5}};
    one.message.writeInt(5);
    // endPart opens a new part at once, and it is framed even when nothing follows: the count
    // becomes 2 and an empty part adds its zero length word, 24 + 4 = 28.
    Case two{"int then endPart",
             MMSOutgoingMessage(5, 1),
             {0, 0, 0, 28, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 0}};
    two.message.writeInt(5).endPart();
    for (Case* c : {&empty, &one, &two}) {
        EXPECT_EQ(c->message.toFrame(), c->frame) << c->name;
        // Framing must not use up or change the message, so a second call has to give the same
        // bytes.
        EXPECT_EQ(c->message.toFrame(), c->frame) << c->name << " written twice";
    }
}

TEST(OutgoingMessage, ValuesAreBigEndianAndTextsEndWithZero)
{
    MMSOutgoingMessage message(4, 0);
    // Only the low eight bits of a byte value are kept, so 0x1FF is written as 0xFF. The short -2
    // becomes FF FE.
    message.writeShort(-2).writeByte(0x1FF).writeString("abc").writeInt(-1);
    EXPECT_EQ(message.getPart(0), (Bytes{0xFF, 0xFE, 0xFF, 'a', 'b', 'c', 0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(IncomingMessage, ReadsBackWhatWasWritten)
{
    MMSOutgoingMessage sent(4, 1);
    sent.writeInt(-7).writeShort(-3).writeByte(200).writeString("abc").endPart().writeString("second");
    MMSIncomingMessage received = readFrame(sent.toFrame());
    EXPECT_EQ(received.getType(), 4);
    EXPECT_EQ(received.getStatus(), 1);
    ASSERT_EQ(received.getPartCount(), 2);
    EXPECT_EQ(received.readInt(), -7);
    EXPECT_EQ(received.readShort(), -3);
    // Bytes come back signed: 200 is read as -56.
    EXPECT_EQ(received.readByte(), static_cast<std::int8_t>(200));
    // The zero byte is consumed along with the text. Otherwise the next read would return 0 and
    // not -1.
    EXPECT_EQ(received.readString(-1), "abc");
    EXPECT_EQ(received.read(), -1) << "the cursor stands at the end of part 0";
    EXPECT_THROW(received.readInt(), mms::EndOfDataException) << "reading never runs into the next part";
    received.nextPart();
    // The limit of 3 cuts the text short. The unread "ond" and its zero byte are skipped by the
    // next nextPart.
    EXPECT_EQ(received.readString(3), "sec");
    received.nextPart();
    EXPECT_EQ(received.read(), -1) << "past the last part";
}

TEST(IncomingMessage, ReadStringWithoutZeroByteEndsAtThePart)
{
    MMSIncomingMessage message(1, 0, {Bytes{'a', 'b', 'c'}, Bytes{'d', 0}});
    EXPECT_EQ(message.readString(), "abc");
    message.nextPart();
    EXPECT_EQ(message.readString(), "d");
}

TEST(IncomingMessage, RefusesMalformedFrames)
{
    struct Case {
        const char* name;
        Bytes frame;
        const char* text;  // nullptr: any error will do
    };
    // Appends a part whose stated length need not match its body. The length word is cut from the
    // first four bytes of a scratch header.
    auto withPart = [](Bytes frame, std::int32_t length, Bytes body) {
        const Bytes word = header(length, 0, 0, 0);
        frame.insert(frame.end(), word.begin(), word.begin() + 4);
        frame.insert(frame.end(), body.begin(), body.end());
        return frame;
    };
    // The smallest valid length is 16, the header alone. In "count beyond the length" 20 leaves 4
    // bytes after the header, but two parts need 8 for their length words. In "length larger than
    // the parts" 30 leaves 14, while the one part uses 4 + 2 and 8 bytes belong to nothing.
    const Case cases[] = {
        {"length 15", header(15, 1, 0, 0), "Impossibly small response packet size (15 bytes)"},
        {"negative length", header(-1, 1, 0, 0), "Impossibly small response packet size (-1 bytes)"},
        {"above the cap", header((1 << 20) + 1, 1, 0, 0), nullptr},
        {"negative count", header(16, 1, 0, -1), nullptr},
        {"count beyond the length", header(20, 1, 0, 2), nullptr},
        {"part beyond the length", withPart(header(24, 1, 0, 1), 100, Bytes(100, 'x')), nullptr},
        {"negative part length", withPart(header(24, 1, 0, 1), -4, {}), nullptr},
        {"length larger than the parts", withPart(header(30, 1, 0, 1), 2, {'a', 'b', 0, 0, 0, 0, 0, 0}), nullptr},
    };
    for (const Case& c : cases) {
        try {
            readFrame(c.frame);
            // This records a failure without throwing, so the catch blocks below do not see it and
            // the remaining cases still run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const mms::MMSException& error) {
            if (c.text) {
                EXPECT_STREQ(error.what(), c.text) << c.name;
            }
        } catch (const std::exception& error) {
            // An exception of another kind is not taken for a refusal.
            ADD_FAILURE() << c.name << ": " << error.what();
        }
    }
}

TEST(IncomingMessage, StreamEndingInsideAFrameIsEndOfData)
{
    Bytes frame = MMSOutgoingMessage(5, 1).writeInt(1).toFrame();
    // The length word still says 24, but only 23 bytes arrive.
    frame.pop_back();
    EXPECT_THROW(readFrame(frame), mms::EndOfDataException);
}

TEST(MessageText, EscapesEveryPartForTheLog)
{
    MMSOutgoingMessage balance(5, 1);
    balance.writeInt(1);
    EXPECT_EQ(balance.toString(), R"(MMSOutgoingMessage[type=5,status=1,parts=1,part0="\0\0\0\x01"])");

    // A quote and a space stay as they are, a backslash is doubled, newline and carriage return
    // get their short forms, and 0x7F and 0xE9 are written in hex. An empty part still shows up as
    // part1="".
    MMSIncomingMessage odd(4, 0, {Bytes{'a', '"', '\\', '\n', '\r', 0x7F, 0xE9, ' '}, Bytes{}});
    EXPECT_EQ(odd.toString(), R"(MMSIncomingMessage[type=4,status=0,parts=2,part0="a"\\\n\r\x7f\xe9 ",part1=""])");
}

TEST(MessageText, LoginRequestsNeverShowThePassword)
{
    MMSOutgoingMessage login(2, 0);
    // Counted from 0, the name is in part 2 and the password in part 3. The log text must keep the
    // first and drop the second.
    login.writeInt(1).endPart().writeInt(0).endPart().writeString("alice").endPart().writeString("s3cret");
    login.endPart().writeInt(0).endPart().writeString("EN");
    const std::string text = readFrame(login.toFrame()).toLogString();
    EXPECT_NE(text.find("alice"), std::string::npos);
    EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
    EXPECT_NE(login.toString().find("s3cret"), std::string::npos) << "only the log text hides it";
}
