#pragma once

#include "MMSOutgoingMessage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct ssl_ctx_st;
struct ssl_st;

namespace nettest {

enum class PeerTransport { Plain, Tls };

// A one-connection casino server on the loopback interface, run by a script on its own
// thread: it accepts, completes TLS when asked (with the given certificate and key), and
// hands the script a link for whole frames.
class ScriptedPeer {
public:
    class Link {
    public:
        bool sendRaw(const std::vector<std::uint8_t>& bytes);
        bool send(const mms::MMSOutgoingMessage& message) { return sendRaw(message.toFrame()); }
        // The next whole frame's bytes, nothing when the connection ended.
        std::optional<std::vector<std::uint8_t>> receiveFrame();
        std::optional<std::uint8_t> receiveByte();
        void close();

    private:
        friend class ScriptedPeer;
        bool readExactly(std::uint8_t* into, std::size_t size);
        int fd_ = -1;
        ssl_st* ssl_ = nullptr;
    };

    using Script = std::function<void(Link&)>;

    ScriptedPeer(PeerTransport transport, const std::string& certificate, const std::string& key, Script script);
    ~ScriptedPeer();

    std::uint16_t port() const { return port_; }
    // Waits for the script to end.
    void join();

private:
    void run(PeerTransport transport);

    int listener_ = -1;
    std::uint16_t port_ = 0;
    ssl_ctx_st* context_ = nullptr;
    Script script_;
    Link link_;
    std::thread thread_;
};

// A self-signed certificate for "localhost" made with the openssl program in `directory`.
struct TestCertificate {
    std::string certificate;
    std::string key;
};
TestCertificate makeTestCertificate(const std::string& directory);

std::int32_t frameType(const std::vector<std::uint8_t>& frame);
std::int32_t frameStatus(const std::vector<std::uint8_t>& frame);

}  // namespace nettest
