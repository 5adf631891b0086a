#pragma once

#include "AuditedRun.h"
#include "MessageTypes.h"
#include "RoundPolicy.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace kelvary_testing {

struct ConservationSettings {
    std::uint64_t kelvarySeed = 0;
    unsigned clientSeed = 0;
    std::int16_t gameId = 0;  // the game's number in a bet-limits request
};

// An audited run for a card table whose requests mix the game's own, chosen by its RoundPolicy,
// with the casino's: bank moves, bet limits, another game's start, the game list and pings.
// `Policy` is built from the table, the money model and the choices.
template <typename Table, typename Policy>
class MoneyConservationRun : public AuditedRun<Table, typename Table::Outcome> {
public:
    using Outcome = typename Table::Outcome;
    static_assert(std::is_base_of_v<RoundPolicy<Outcome>, Policy>);

    explicit MoneyConservationRun(const ConservationSettings& settings)
        : AuditedRun<Table, Outcome>(settings.kelvarySeed, settings.clientSeed),
          gameId_(settings.gameId),
          policy_(this->table_, this->money(), this->random_)
    {
    }

    const Policy& policy() const { return policy_; }

private:
    static constexpr std::int32_t CASINO_REQUEST = -1;
    static constexpr std::int32_t BINGO_START = 100;

    std::string lastRequest() const override { return std::to_string(lastRequest_); }

    Outcome randomRequest() override
    {
        if (this->chance(0.08))
            return casinoRequest();
        if (this->chance(0.15)) {
            const auto codes = policy_.anyCodes();
            return request(codes[static_cast<std::size_t>(this->pick(static_cast<int>(codes.size())))]);
        }
        return request(policy_.nextCode());
    }

    Outcome request(std::int32_t code)
    {
        lastRequest_ = code;
        return policy_.request(code);
    }

    Outcome casinoRequest()
    {
        lastRequest_ = CASINO_REQUEST;
        switch (this->pick(5)) {
        case 0: return bankRequest();
        case 1: {
            mms::MMSOutgoingMessage limits(mms::VEXO_BetLimits, mms::STATUS_REQUEST);
            limits.writeInt(0).writeInt(0).writeShort(gameId_).writeShort(this->pick(2)).writeInt(0);
            return this->table_.exchange(limits);
        }
        case 2: {
            const Outcome outcome = this->table_.send(BINGO_START);
            policy_.leave();
            return outcome;
        }
        case 3: return this->table_.exchange(mms::MMSOutgoingMessage(mms::VEXO_GameList, mms::STATUS_REQUEST));
        default: return this->table_.exchange(mms::MMSOutgoingMessage(mms::VEXO_Ping, mms::STATUS_REQUEST));
        }
    }

    // A deposit or withdrawal, now and then of all the balance, a negative amount or more than
    // there is.
    Outcome bankRequest()
    {
        const bool deposit = this->chance(0.4);
        const std::int64_t amount = this->pick(4) == 0   ? this->money().balance() - this->pick(1000)
                                    : this->pick(3) == 0 ? -this->pick(1000)
                                                           : this->pick(600000);
        mms::MMSOutgoingMessage request(mms::VEXO_Bank, mms::STATUS_REQUEST);
        request.writeInt(deposit ? mms::BANK_DEPOSIT : mms::BANK_WITHDRAW)
            .writeInt(static_cast<std::int32_t>(amount))
            .writeInt(0)
            .writeInt(0)
            .writeInt(0);
        const Outcome outcome = this->table_.exchange(request);
        if (!outcome.refused())
            this->money().bankMove(deposit ? amount : -amount);
        return outcome;
    }

    std::int16_t gameId_;
    Policy policy_;
    std::int32_t lastRequest_ = 0;
};

}  // namespace kelvary_testing
