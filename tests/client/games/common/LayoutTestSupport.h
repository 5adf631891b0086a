/*
 * Lets a layout round be tested without a screen or a server. Replies are written with the
 * outgoing message class and turned into incoming ones, so that a test can hand them to the round.
 * What the round does in return ends up in two recorders: LayoutServices keeps the requests it
 * sends in order, and RecordingLayoutView keeps what it asks the screen to show. The view mostly
 * holds the latest state, not a history, so a test has to look at it between steps.
 */
#pragma once

#include "LayoutGame.h"
#include "LayoutRound.h"
#include "LayoutView.h"
#include "RecordingServices.h"

#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"
#include "MessageTypes.h"

#include <map>
#include <string>
#include <vector>

namespace table_test {

// Copies type, status and parts across, so that a message put together with the writing calls can
// be read as if it had arrived.
inline mms::MMSIncomingMessage incoming(const mms::MMSOutgoingMessage& message)
{
    std::vector<mms::Bytes> parts;
    for (std::int32_t i = 0; i < message.getPartCount(); ++i)
        parts.push_back(message.getPart(i));
    return mms::MMSIncomingMessage(message.getType(), message.getStatus(), parts);
}

// A message of a layout game: the code, then one part of integers per row.
inline mms::MMSIncomingMessage gameMessage(std::int32_t code, const std::vector<std::vector<std::int32_t>>& rows = {},
                                           std::int32_t status = mms::STATUS_ACK)
{
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, status);
    message.writeInt(code);
    // A part is ended before each row, not after it, so the code stands alone in part 0 and no
    // empty part trails. Code 7 with rows {1, 2} and {3} gives the parts 7, then 1 2, then 3.
    for (const std::vector<std::int32_t>& row : rows) {
        message.endPart();
        for (std::int32_t value : row)
            message.writeInt(value);
    }
    return incoming(message);
}

inline mms::MMSIncomingMessage limits(std::int32_t maximum, std::int32_t minimum)
{
    mms::MMSOutgoingMessage message(mms::VEXO_BetLimits, mms::STATUS_ACK);
    // The maximum goes first, and both share one part.
    message.writeInt(maximum).writeInt(minimum);
    return incoming(message);
}

// A request as the table sent it: its type and the integers of each part.
struct SentMessage {
    std::int32_t type = 0;
    std::vector<mms::Bytes> parts;

    // Gives 0 when there is no first part or it is shorter than one integer, so 0 can also mean
    // that no code was sent.
    std::int32_t code() const { return parts.empty() || parts[0].size() < 4 ? 0 : readInt(parts[0], 0); }
    // Integers are big-endian: the bytes 0, 0, 1, 244 read as 256 + 244 = 500. The bytes are
    // widened to unsigned before the shift so that a high top byte does not overflow, and at()
    // throws when fewer than four bytes are left.
    static std::int32_t readInt(const mms::Bytes& part, std::size_t at)
    {
        return static_cast<std::int32_t>((std::uint32_t{part.at(at)} << 24) | (std::uint32_t{part.at(at + 1)} << 16) |
                                         (std::uint32_t{part.at(at + 2)} << 8) | std::uint32_t{part.at(at + 3)});
    }
    // The integers of a part.
    std::vector<std::int32_t> ints(std::size_t part) const
    {
        std::vector<std::int32_t> values;
        // Bytes left over after the last whole integer are dropped: a part of ten bytes gives two
        // values.
        for (std::size_t at = 0; at + 4 <= parts.at(part).size(); at += 4)
            values.push_back(readInt(parts.at(part), at));
        return values;
    }
};

class LayoutServices : public RecordingHud {
public:
    void send(const mms::MMSOutgoingMessage& message, tabrina::Answer) override
    {
        // Goes through incoming() to get at the parts; the kind of answer expected is not
        // recorded.
        sent.push_back({message.getType(), incoming(message).parts()});
    }
    // The game codes sent since the last call (type 9 and other casino requests as their type).
    std::vector<std::int32_t> takeCodes()
    {
        std::vector<std::int32_t> codes;
        for (std::size_t i = taken_; i < sent.size(); ++i)
            codes.push_back(sent[i].type == mms::VEXO_GameSpecific ? sent[i].code() : sent[i].type);
        // Only the mark moves. The requests stay in sent, so a test can still look into the parts
        // of one whose code was already taken.
        taken_ = sent.size();
        return codes;
    }

    std::vector<SentMessage> sent;

private:
    std::size_t taken_ = 0;
};

// The screen as a record: the stakes drawn on each spot, the bars and what was shown.
class RecordingLayoutView : public tabrina::LayoutView {
public:
    std::int32_t chooseDefaultChip(std::int32_t minimum) override
    {
        // The minimum is kept for the test to check, and the reply is whatever chip the test has
        // put into defaultChip.
        askedMinimum = minimum;
        return defaultChip;
    }
    // A later stake replaces the earlier one on that spot; a spot cleared to 0 keeps its entry,
    // unlike one never drawn.
    void showStake(std::int32_t spot, std::int32_t stake) override { stakes[spot] = stake; }
    void openBetting(bool actionAllowed, bool lastBetOffered) override
    {
        betting = true;
        action = actionAllowed;
        lastBet = lastBetOffered;
    }
    void closeBetting() override
    {
        // The action flag is left as it was, since the round changes it through showAction or
        // openBetting.
        betting = false;
        lastBet = false;
    }
    void showAction(bool shown) override { action = shown; }
    void showLastBet(bool shown) override { lastBet = shown; }
    void showOutcome(const std::vector<std::int32_t>& shown) override { outcome = shown; }
    void showResult(const std::vector<std::int32_t>&, std::int32_t shownWin, bool shownCelebrate) override
    {
        win = shownWin;
        celebrate = shownCelebrate;
        // Stays set until clearResult, so a test can tell a result on show from one already
        // continued.
        continueShown = true;
    }
    void clearResult(const std::vector<std::int32_t>& winning, bool hadStake) override
    {
        winningSpots = winning;
        slid = hadStake;
        continueShown = false;
    }
    void playSound(tabrina::LayoutSound sound) override { sounds.push_back(sound); }
    void stopSounds() override { ++stops; }

    std::int32_t defaultChip = 100;
    // No real minimum is negative, so -1 means the view was never asked for a chip.
    std::int32_t askedMinimum = -1;
    std::map<std::int32_t, std::int32_t> stakes;
    bool betting = false;
    bool action = false;
    bool lastBet = false;
    bool continueShown = false;
    std::vector<std::int32_t> outcome;
    std::int32_t win = 0;
    bool celebrate = false;
    std::vector<std::int32_t> winningSpots;
    bool slid = false;
    std::vector<tabrina::LayoutSound> sounds;
    std::int32_t stops = 0;
};

}  // namespace table_test
