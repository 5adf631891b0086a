/*
 * Lets a test run a BlackJackRound without a display and, with the recording services, without a
 * server. Requests the round sends are decoded into plain records to compare, and replies are
 * written with the outgoing message class and converted to incoming ones before a test hands them
 * to the round. The view keeps what it was last shown, together with running lists of entries,
 * lost bets, sounds and totals. It also reports each entry as finished, which is what moves the
 * round on, so it must be attached to its round before anything is played.
 */
#pragma once

#include "BlackJackRound.h"
#include "RecordingServices.h"
#include "TableServices.h"
#include "TableView.h"

#include "MMSIncomingMessage.h"
#include "MMSOutgoingMessage.h"
#include "MessageTypes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace blackjack_test {

using blackjack::BJCode;

// Card codes as the server sends them: suit 0 hearts, 1 spades, 2 diamonds, 3 clubs; rank 1 ace .. 13 king.
constexpr std::uint8_t card(int suit, int rank) { return static_cast<std::uint8_t>(suit * 13 + rank - 1); }

// A request as the table sent it, read back through the message classes.
struct Sent {
    // Apart from type and parts, the fields stay 0 unless decode() finds a game request long
    // enough to hold them.
    std::int32_t type = 0;
    std::int32_t code = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int16_t index = 0;
    std::vector<mms::Bytes> parts;
};

// Type, status and part boundaries are carried over unchanged, so readers meet the same layout the
// writer produced.
inline mms::MMSIncomingMessage incoming(const mms::MMSOutgoingMessage& message)
{
    std::vector<mms::Bytes> parts;
    for (std::int32_t i = 0; i < message.getPartCount(); ++i)
        parts.push_back(message.getPart(i));
    return mms::MMSIncomingMessage(message.getType(), message.getStatus(), parts);
}

inline Sent decode(const mms::MMSOutgoingMessage& message)
{
    mms::MMSIncomingMessage in = incoming(message);
    Sent sent;
    sent.type = message.getType();
    sent.parts = in.parts();
    // 16 bytes is the fixed head: three 4-byte ints and two 2-byte shorts. Anything shorter, or of
    // another type, is recorded without reading fields from it.
    if (message.getType() == mms::VEXO_GameSpecific && !in.parts().empty() && in.parts()[0].size() >= 16) {
        sent.code = in.readInt();
        sent.a = in.readInt();
        sent.b = in.readInt();
        // Read only to step over the short before the index, the place where reply() puts the card
        // count.
        in.readShort();
        sent.index = in.readShort();
    }
    return sent;
}

// A reply of the server's blackjack game.
inline mms::MMSIncomingMessage reply(BJCode code, std::int32_t a = 0, std::int32_t b = 0, std::int16_t index = 0,
                                     const std::vector<std::uint8_t>& cards = {}, std::int32_t status = mms::STATUS_ACK)
{
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, status);
    message.writeInt(static_cast<std::int32_t>(code)).writeInt(a).writeInt(b);
    message.writeShort(static_cast<std::int32_t>(cards.size())).writeShort(index);
    // Cards travel in a second part, one byte each, and without cards there is no second part at
    // all. For example, card(0, 10) and card(1, 13) give a count of 2 and the bytes 9 and 25.
    if (!cards.empty()) {
        message.endPart();
        message.writeBytes(mms::Bytes(cards.begin(), cards.end()));
    }
    return incoming(message);
}

// A refusal has the same layout as a reply, with zero fields and no cards; only the status tells
// them apart.
inline mms::MMSIncomingMessage nak(BJCode code) { return reply(code, 0, 0, 0, {}, mms::STATUS_NAK); }

// Built by hand because the id is a whole int in the second part, where reply() can only put card
// bytes.
inline mms::MMSIncomingMessage roundReply(std::int32_t id)
{
    mms::MMSOutgoingMessage message(mms::VEXO_GameSpecific, mms::STATUS_ACK);
    message.writeInt(static_cast<std::int32_t>(BJCode::Round)).writeInt(0).writeInt(0).writeShort(0).writeShort(0);
    message.endPart();
    message.writeInt(id);
    return incoming(message);
}

// The connection and HUD as the round sees them, recording everything.
class RecordingServices : public table_test::RecordingHud {
public:
    void send(const mms::MMSOutgoingMessage& message, tabrina::Answer) override { sent.push_back(decode(message)); }

    // The codes of the game requests sent since the last call.
    std::vector<std::int32_t> takeCodes()
    {
        // Returns what lies beyond the mark and then moves the mark to the end: after three sends
        // the first call gives three codes, and one more send makes the next call give one.
        // Messages that are not game requests appear as code 0.
        std::vector<std::int32_t> codes;
        for (std::size_t i = taken_; i < sent.size(); ++i)
            codes.push_back(sent[i].code);
        taken_ = sent.size();
        return codes;
    }

    // taken_ is a position in this list, so a test that empties it would make takeCodes() skip
    // later requests.
    std::vector<Sent> sent;

private:
    std::size_t taken_ = 0;
};

// The screen as the round drives it: entries end at once unless held.
class ScriptedView : public blackjack::TableView {
public:
    // Only the address is kept, so the round must stay alive for as long as entries are played on
    // this view.
    void attach(blackjack::BlackJackRound& round) { round_ = &round; }

    void play(const blackjack::QueueEntry& entry) override
    {
        // Recorded before entryDone(), because that call may make the round play its next entry
        // from inside this one, and the list would then be out of order.
        played.push_back(entry);
        if (!holdEntries)
            round_->entryDone();
    }
    void showBetting(bool open, const std::string&) override { betting = open; }
    void showLimits(const std::string& minimum, const std::string& maximum) override { limits = {minimum, maximum}; }
    void showBets(const blackjack::TableBoxes&) override {}
    void showStake(const blackjack::HandPlace& place, std::int32_t amount) override
    {
        // Box and slot make one key, so box 2, slot 1 is 21; keys stay distinct while slots are
        // below 10.
        stakes[place.box * 10 + place.slot] = amount;
    }
    void showPoints(const blackjack::HandPlace& place, const std::string& text) override
    {
        points[place.box * 10 + place.slot] = text;
    }
    void showDealerPoints(const std::string& text) override { dealerPoints = text; }
    void loseBet(const blackjack::HandPlace& place) override { lost.push_back(place); }
    void showToolbar(std::optional<blackjack::Toolbar> shown, const blackjack::HandPlace& place) override
    {
        // turn is left alone when the toolbar is hidden, so it still names the hand that was last
        // offered a choice.
        toolbar = shown;
        if (shown)
            turn = place;
    }
    // An empty value means the insurance choice is not on offer, which is what tests wait on.
    void showInsuranceToolbar(std::optional<blackjack::HandPlace> place) override { insurance = place; }
    void showDealerBust(bool shown) override { dealerBust = shown; }
    void showClickToContinue(bool shown) override { clickToContinue = shown; }
    void clearTable() override { ++cleared; }
    void playSound(blackjack::TableSound sound) override { sounds.push_back(sound); }
    void announceTotal(std::int32_t total) override { totals.push_back(total); }

    std::vector<blackjack::QueueEntry> played;
    // When set, play() only records, and the test must call the round's entryDone() itself to let
    // it go on.
    bool holdEntries = false;
    bool betting = false;
    std::pair<std::string, std::string> limits;
    // Reading a place with [] that was never shown adds an empty text, so a missing hand compares
    // as "" and not as an error.
    std::map<int, std::string> points;
    std::map<int, std::int32_t> stakes;  // by box * 10 + slot, as the points
    std::string dealerPoints;
    std::vector<blackjack::HandPlace> lost;
    std::optional<blackjack::Toolbar> toolbar;
    blackjack::HandPlace turn;
    std::optional<blackjack::HandPlace> insurance;
    bool dealerBust = false;
    bool clickToContinue = false;
    int cleared = 0;
    std::vector<blackjack::TableSound> sounds;
    std::vector<std::int32_t> totals;

private:
    blackjack::BlackJackRound* round_ = nullptr;
};

}  // namespace blackjack_test
