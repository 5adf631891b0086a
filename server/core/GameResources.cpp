/*
 * Keeps one map for the whole process and answers lookups from it without needing an object.
 * Filling goes in layers through putTexts, the shared texts first. The map has no lock, so a
 * refill must not overlap a lookup. A lookup before the first fill yields an empty text, not an
 * error.
 */
#include "GameResources.h"

#include "ServerLog.h"


namespace kelvary {

namespace {

// Keys match exactly, case included: WrongAmountException asks for "JCCOM_WrongAmountError" and
// would carry an empty text if the key were spelled differently here. Trailing spaces, as in "You
// win ", are part of the text. Neighbouring literals within an entry join into one string, so no
// comma may come between them.
constexpr GameResources::Text SHARED_TEXTS[] = {
    {"JCCOM_TOPLOAD", "Sit tight, this will only take a few seconds.\nIt's worth the wait!"},
    {"JCCOM_BOTTOMLOAD", "Good Luck!"},
    {"JCCOM_FUNBET", "You're running low on chips."},
    {"JCCOM_REALBET", "Sorry, you don't have enough Z-Iduri to place that bet."},
    {"JCCOM_RAISEBET", "If you place this bet, you will not have enough chips to raise."},
    {"JCCOM_RETRACTBET", "You can retract the bet by right-clicking on the chips in the betting circle"},
    {"JCCOM_DEPOSITFUNDS", "or you can deposit additional funds into your account."},
    {"JCCOM_FUNDEPOSIT", "We'll credit your ForFun account so you can continue to play."},
    {"JCCOM_REALDEPOSIT", "Please deposit more money into your account"},
    {"JCCOM_FORFUNINIT", "Unable to start ForFun game.\nPlease close game window."},
    {"JCCOM_FORREALINIT", "Can't start game in ForReal mode.\nYou will be switched to ForFun mode."},
    {"JCCOM_FORREALGAME", "You are trying to load a game\nwhich is currently not available in ForReal mode."},
    {"JCCOM_NAKConnection", "Can't connect to remote server.\nYou will be switched to ForFun mode."},
    {"JCCOM_NAKDisconnect", "You have been disconnected from the system.\nPlease log on again to continue to play in "
                            "ForReal mode.\nYou will be switched to ForFun mode."},
    {"JCCOM_NAKLogin", "Authorization failed.\nPlease check username or password.\nYou will be switched to ForFun mode."},
    {"JCCOM_NAKMaxBet", "Sorry, you've exceeded the maximum bet."},
    {"JCCOM_NAKMinBet", "Your bet is less than the minimum allowed.\nPlease increase your bet."},
    {"JCCOM_NAKSavedGame", "You have another game underway\nYou have to complete it in order to start a new one.\nYou "
                           "will be switched to ForFun mode."},
    {"JCCOM_ZeroBalance", "Your account is empty.\nPlease deposit more money into your account"},
    {"JCCOM_Error", "There has been an error.\nPlease stay calm. We are taking care of it.\nFor future references please "
                    "write down round id"},
    {"JCCOM_CloseGameWindow", "We advise you to close all browser's windows.\nThank you for your patience."},
    {"JCCOM_EndSavedGame", "You've completed saved game.\nYou can continue to play this game or \nclose this and choose "
                           "another one.\nThanks for your patience."},
    {"JCCOM_StartSavedGame", "You have a game underway.\nYou have to complete it\nbefore starting a new one."},
    {"JCCOM_ConnectionTimeout", "Connection timeout."},
    {"JCCOM_ConnectionError", "Can't connect to the remote server."},
    {"JCCOM_GameIsNotAvailableError", "Game is not available."},
    {"JCCOM_WrongLoginError", "Login failed."},
    {"JCCOM_WrongAmountError", "Wrong amount to process."},
    {"JCCOM_WrongMessageError", "Unexpected message."},
    {"JCCOM_WrongGameToReplayError", "There is another game underway."},
    {"JCCOM_OkText", "Click to continue"},
    {"JCCOM_MoneySymbol", "$"},
    {"JCCOM_DealerWin", "Dealer wins "},
    {"JCCOM_PlayerWin", "You win "},
    {"JCCOM_Tie", "Tie "},
    {"JCCOM_Push", "Push "},
    {"JCCOM_ProgresWin", "Progressive wins "},
    {"JCCOM_PlaceBet", "Place Your Bet"},
    {"JCCOM_CONTINUE", "Click to Continue"},
};

// Indexing inserts a missing key and overwrites a present one, so a repeated key ends with its
// last text.
void putTexts(GameResources::Table& table, std::span<const GameResources::Text> texts)
{
    for (const auto& [key, text] : texts)
        table[key] = text;
}

}  // namespace

// The map is created on the first call, so it is ready even for a lookup made while other static
// objects are being built.
GameResources::Table& GameResources::table()
{
    static Table texts;
    return texts;
}

void GameResources::initShared(std::string_view language)
{
    mms::ServerLog::log("init RESOURCES with " + std::string(language));
    Table& texts = table();
    // Without this, texts of the previous game whose keys the new one does not define would stay
    // readable.
    texts.clear();
    putTexts(texts, SHARED_TEXTS);
}

void GameResources::init(std::string_view language)
{
    initShared(language);
    // gameTexts is virtual, so init needs a fully built derived object and must not run from this
    // base class's constructor. It comes second so that a game can replace a shared text.
    putTexts(table(), gameTexts());
}

std::string GameResources::getString(std::string_view key)
{
    const Table& texts = table();
    // The map's find takes a std::string, hence the temporary key. The text is returned as a copy
    // and so outlives a later refill.
    const auto found = texts.find(std::string(key));
    return found == texts.end() ? std::string() : found->second;
}

}  // namespace kelvary
