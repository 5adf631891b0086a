// The log's buffer: whole lines, in order, whatever their length, and nothing lost or doubled
// when a signal handler writes it out.
#include "LogBuffer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A file that holds what the buffer wrote.
class LogFile {
public:
    // std::tmpfile gives a file that is deleted once it is closed, so a test leaves nothing
    // behind.
    LogFile() : file_(std::tmpfile()) {}
    int fd() const { return ::fileno(file_.get()); }
    std::string text() const
    {
        std::string text;
        char chunk[4096];
        // pread leaves the descriptor's own offset alone, so looking at the text halfway cannot
        // shift the place of a later plain write.
        for (off_t at = 0;;) {
            const ssize_t got = ::pread(fd(), chunk, sizeof chunk, at);
            if (got <= 0)
                return text;
            text.append(chunk, static_cast<std::size_t>(got));
            at += got;
        }
    }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace

TEST(LogBuffer, WritesWholeLinesInOrderAcrossPagesAndLongLines)
{
    LogFile file;
    auto buffer = std::make_unique<mms::LogBuffer>();
    buffer->setDescriptor(file.fd());
    // The sizes probe the edges: one line is 100 bytes longer than the whole buffer, and the one
    // of CAPACITY - 1 fills it exactly once its newline is added.
    const std::size_t sizes[] = {10, mms::LogBuffer::CAPACITY / 3, mms::LogBuffer::CAPACITY / 3, 5,
                                 mms::LogBuffer::CAPACITY + 100, 7, mms::LogBuffer::CAPACITY - 1, 3};
    std::string expected;
    char letter = 'a';
    for (const std::size_t size : sizes) {
        const std::string line(size, letter++);
        buffer->append(line);
        expected += line + "\n";
        const std::string written = file.text();
        // What is in the file must be a prefix of what was appended. Lines still held back are
        // fine here, and so is an empty file.
        EXPECT_EQ(expected.compare(0, written.size(), written), 0) << "only earlier lines are written, in order";
        EXPECT_TRUE(written.empty() || written.back() == '\n') << "never half a line";
    }
    buffer->appendUnbuffered(file.fd(), "at once");
    expected += "at once\n";
    EXPECT_EQ(file.text(), expected) << "an unbuffered line follows everything buffered before it";
}

TEST(LogBuffer, ASignalWritesWhatIsBufferedAndALaterFlushAddsNothing)
{
    LogFile file;
    auto buffer = std::make_unique<mms::LogBuffer>();
    buffer->setDescriptor(file.fd());
    buffer->append("first");
    buffer->append("second");
    // Two short lines stay in memory, so the text found after the next step can only come from the
    // signal path.
    EXPECT_EQ(file.text(), "");
    buffer->flushFromSignal();
    EXPECT_EQ(file.text(), "first\nsecond\n");
    // If the signal path left its lines in the buffer, this flush would write them a second time.
    buffer->flush();
    buffer->append("third");
    buffer->flush();
    EXPECT_EQ(file.text(), "first\nsecond\nthird\n");
}
