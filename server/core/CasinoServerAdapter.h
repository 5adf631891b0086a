#pragma once

#include "CasinoServerListener.h"
#include "ServerSender.h"

namespace kelvary {

// The listener callbacks as casino messages: a notice (type 103) or a balance message (type 5).
class CasinoServerAdapter : public CasinoServerListener {
public:
    explicit CasinoServerAdapter(ServerSender& sender) : sender_(sender) {}

    void showNotice(std::string_view text) override;
    void showNotice(const std::vector<std::string>& texts) override;
    void balanceChanged(std::int32_t total) override;

protected:
    ServerSender& sender() const { return sender_; }

private:
    ServerSender& sender_;
};

}  // namespace kelvary
