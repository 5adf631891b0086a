#pragma once

#include "GameContainer.h"

#include "MMSListener.h"

#include <memory>

namespace tabrina {

class ParameterSet;

// The first screen until the login screen exists: it starts the local game server for fun
// play, logs on, selects the table HUD and asks for the balance, which the HUD shows.
class ForFunStart : public GameContainer, public zvt::MMSListener {
public:
    static std::unique_ptr<GameContainer> create(ParameterSet& parameters);

    ForFunStart(std::string_view name, zvt::MMSManager& manager);
    ~ForFunStart() override;

    bool mayLeave() override { return true; }
    void leave() override;
    void handleMMSEvent(const mms::MMSIncomingMessage& message) override;

private:
    void requestBalance();
};

}  // namespace tabrina
