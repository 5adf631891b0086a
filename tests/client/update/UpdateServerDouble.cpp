// A download server for the update manager's tests: it speaks the server's side of the exchange
// on a loopback port and serves archives named in a scenario file, optionally breaking the
// connection part-way or sending slowly. Everything it is told is written to a log file.
//
//   update_server_double SCENARIO PORT_FILE LOG_FILE
//
// Scenario lines: "stamp HEX", "connections N", "ask-manifest", "drop-after BYTES" (first
// connection only), "piece-delay MS", "item NAME", "archive NUMBER PATH" (for the last item).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Payload leaves in steps of this size, and both the delay and the drop check work per step. With
// "piece-delay 50", 4096 outstanding bytes go out as four pieces and take at least 200 ms.
constexpr std::size_t kPiece = 1024;
constexpr std::size_t kStampDigits = 8;

struct Archive {
    std::uint32_t number = 0;
    std::string bytes;
};

struct Scenario {
    std::uint32_t stamp = 0;
    int connections = 1;
    bool askManifest = false;
    // Empty means the connection is never cut. Zero is a different setting: it cuts before the
    // first payload byte.
    std::optional<std::size_t> dropAfter;
    int pieceDelayMs = 0;
    std::map<std::string, std::vector<Archive>> items;
};

// A file that can't be opened yields an empty string, the same as an empty file.
std::string readFile(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Input is split at whitespace, not by line, so names and paths can't contain spaces. Words it
// doesn't know are skipped.
Scenario readScenario(const std::string& path)
{
    Scenario scenario;
    std::istringstream lines(readFile(path));
    std::string word;
    std::string item;
    while (lines >> word) {
        if (word == "stamp") {
            // The hex mode would stick to the stream, so without the switch back to decimal a
            // later "connections 10" would read as sixteen.
            lines >> std::hex >> scenario.stamp >> std::dec;
        } else if (word == "connections") {
            lines >> scenario.connections;
        } else if (word == "ask-manifest") {
            scenario.askManifest = true;
        } else if (word == "drop-after") {
            std::size_t bytes = 0;
            lines >> bytes;
            scenario.dropAfter = bytes;
        } else if (word == "piece-delay") {
            lines >> scenario.pieceDelayMs;
        } else if (word == "item") {
            lines >> item;
            // Creates the entry even if no archive follows. Naming an item again keeps its
            // archives, and later ones are appended.
            scenario.items[item];
        } else if (word == "archive") {
            Archive archive;
            std::string file;
            lines >> archive.number >> file;
            archive.bytes = readFile(file);
            scenario.items[item].push_back(archive);
        }
    }
    return scenario;
}

// Owns the descriptor and closes it on destruction, which is how a return from serve() ends up
// breaking the connection. The log is only borrowed and must outlive this object.
class Connection {
public:
    Connection(int descriptor, std::ofstream& log) : descriptor_(descriptor), log_(log) {}
    ~Connection() { ::close(descriptor_); }

    bool send(const void* data, std::size_t size)
    {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE
        // would end the process. A short write counts as failure too.
        return ::send(descriptor_, data, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
    }
    bool sendNumber(std::uint32_t value)
    {
        const std::uint32_t wire = htonl(value);
        return send(&wire, sizeof wire);
    }
    bool receive(void* data, std::size_t size)
    {
        auto* at = static_cast<char*>(data);
        while (size > 0) {
            // TCP may deliver fewer bytes than asked for, hence the loop. Zero means the peer
            // closed, which is reported like an error even if part of the data has arrived.
            const ssize_t got = ::recv(descriptor_, at, size, 0);
            if (got <= 0) {
                return false;
            }
            at += got;
            size -= static_cast<std::size_t>(got);
        }
        return true;
    }
    std::optional<std::uint32_t> receiveNumber()
    {
        std::uint32_t wire = 0;
        return receive(&wire, sizeof wire) ? std::optional(ntohl(wire)) : std::nullopt;
    }
    std::optional<std::string> receiveLine()
    {
        std::string line;
        char c = 0;
        // Reading single bytes leaves whatever follows the newline in the socket for the next
        // receive. A line cut off by a close is discarded.
        while (receive(&c, 1)) {
            if (c == '\n') {
                return line;
            }
            line += c;
        }
        return std::nullopt;
    }
    // The gzip stream of "manifest.txz" and its eight stamp characters; the stream says where it ends.
    bool receiveManifest()
    {
        z_stream stream{};
        // Adding 16 to the window bits makes zlib expect a gzip header and trailer.
        inflateInit2(&stream, 16 + MAX_WBITS);
        std::array<unsigned char, 4096> out{};
        std::string text;
        int result = Z_OK;
        unsigned char in = 0;
        // Input goes in one byte at a time because the stream has no length prefix: a larger read
        // could swallow the stamp characters behind it.
        while (result != Z_STREAM_END && receive(&in, 1)) {
            stream.next_in = &in;
            stream.avail_in = 1;
            // A completely filled buffer may mean that more output is pending for the same input
            // byte, so inflate runs again before the next byte is fetched.
            do {
                stream.next_out = out.data();
                stream.avail_out = out.size();
                result = inflate(&stream, Z_NO_FLUSH);
                text.append(reinterpret_cast<char*>(out.data()), out.size() - stream.avail_out);
            } while (stream.avail_out == 0 && result == Z_OK);
        }
        inflateEnd(&stream);
        std::string stamp(kStampDigits, '\0');
        const bool whole = result == Z_STREAM_END && receive(stamp.data(), stamp.size());
        // A stamp that differs from the end of the manifest text is only logged; the result
        // depends solely on whether everything arrived.
        log_ << "manifest " << text.size() << ' ' << stamp << ' ' << (text.ends_with(stamp) ? "matches" : "differs") << std::endl;
        return whole;
    }

private:
    int descriptor_;
    std::ofstream& log_;
};

// Serves one connection until the client closes it or the scenario breaks it.
void serve(Connection& connection, const Scenario& scenario, std::optional<std::size_t> dropAfter, std::ofstream& log)
{
    // Counts payload bytes over all items and archives of this connection, without number fields
    // or the part the client already held.
    std::size_t sent = 0;
    if (!connection.sendNumber(scenario.stamp)) {
        return;
    }
    const std::optional<std::string> identification = connection.receiveLine();
    if (!identification) {
        return;
    }
    log << "ident " << *identification << std::endl;
    while (const std::optional<std::uint32_t> manifestStamp = connection.receiveNumber()) {
        char stampText[16];
        std::snprintf(stampText, sizeof stampText, "%8.8X", *manifestStamp);
        log << "stamp " << stampText << std::endl;
        // 0 makes the client send its manifest, 1 skips that. The scenario alone decides; the
        // client's stamp is just logged.
        const std::uint8_t wanted = scenario.askManifest ? 0 : 1;
        if (!connection.send(&wanted, 1) || (scenario.askManifest && !connection.receiveManifest())
            || !connection.sendNumber(0)) {
            return;
        }
        const std::optional<std::string> item = connection.receiveLine();
        if (!item) {
            return;
        }
        log << "item " << *item << std::endl;
        const auto found = scenario.items.find(*item);
        const std::vector<Archive> none;
        // An unknown item is answered with a count of zero, and the loop then waits for the next
        // stamp.
        const std::vector<Archive>& archives = found == scenario.items.end() ? none : found->second;
        connection.sendNumber(static_cast<std::uint32_t>(archives.size()));
        for (const Archive& archive : archives) {
            connection.sendNumber(archive.number);
            connection.sendNumber(static_cast<std::uint32_t>(archive.bytes.size()));
            const std::optional<std::uint32_t> held = connection.receiveNumber();
            // The held count becomes the start offset, so it must not exceed the size. If it
            // equals the size, no payload is sent for this archive.
            if (!held || *held > archive.bytes.size()) {
                return;
            }
            log << "resume " << archive.number << ' ' << *held << std::endl;
            for (std::size_t at = *held; at < archive.bytes.size(); at += kPiece) {
                std::size_t count = std::min(kPiece, archive.bytes.size() - at);
                // With "drop-after 1500" the first 1024 bytes pass, then 1024 + 1024 reaches the
                // limit and only 476 more are sent. The subtraction can't wrap, since earlier
                // pieces left the sum below the limit.
                if (dropAfter && sent + count >= *dropAfter) {
                    connection.send(archive.bytes.data() + at, *dropAfter - sent);
                    log << "dropped" << std::endl;
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(scenario.pieceDelayMs));
                if (!connection.send(archive.bytes.data() + at, count)) {
                    log << "broken" << std::endl;
                    return;
                }
                sent += count;
            }
        }
    }
    log << "closed" << std::endl;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SCENARIO PORT_FILE LOG_FILE\n", argv[0]);
        return 2;
    }
    const Scenario scenario = readScenario(argv[1]);
    std::ofstream log(argv[3]);
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still zero at bind, so the system picks a free one; getsockname then writes it
    // into the address for the port file.
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return 1;
    }
    {
        // Written whole under another name first, so the test never reads half a number.
        const std::string portFile = argv[2];
        // The temporary stream is closed at the end of this statement, so the number is on file
        // before the rename.
        std::ofstream(portFile + ".tmp") << ntohs(address.sin_port) << std::endl;
        std::rename((portFile + ".tmp").c_str(), portFile.c_str());
    }
    for (int i = 0; i < scenario.connections; ++i) {
        const int descriptor = ::accept(listener, nullptr, nullptr);
        if (descriptor < 0) {
            break;
        }
        log << "connect" << std::endl;
        Connection connection(descriptor, log);
        // Clients are served one after another. Only the first can be dropped, so a client that
        // reconnects can resume from what it holds.
        serve(connection, scenario, i == 0 ? scenario.dropAfter : std::nullopt, log);
    }
    ::close(listener);
    return 0;
}
