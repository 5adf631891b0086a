#pragma once

namespace mms {
class MMSIncomingMessage;
}

namespace zvt {

class MMSManager;

// An object that receives every incoming message for as long as it exists.
class MMSListener {
public:
    explicit MMSListener(MMSManager& manager);
    virtual ~MMSListener();
    MMSListener(const MMSListener&) = delete;
    MMSListener& operator=(const MMSListener&) = delete;

    // The message is valid only during the call.
    virtual void handleMMSEvent(const mms::MMSIncomingMessage& message) = 0;

protected:
    MMSManager& manager() const { return manager_; }

private:
    MMSManager& manager_;
};

}  // namespace zvt
