#pragma once

#include <cstdint>

// The casino message catalogue: types, statuses and bank operations shared by both programs.
namespace mms {

enum MessageStatus : std::int32_t {
    STATUS_REQUEST = 0,
    STATUS_ACK = 1,
    STATUS_NAK = 2,
};

// The library's own protocol commands have the top bit set.
inline constexpr std::int32_t MMS_Hello = static_cast<std::int32_t>(0x80000001u);
inline constexpr std::int32_t MMS_Ping = static_cast<std::int32_t>(0x80000002u);
inline constexpr std::int32_t MMS_Status = static_cast<std::int32_t>(0x80000003u);
inline constexpr std::int32_t MMS_PrintString = static_cast<std::int32_t>(0x80000004u);

inline constexpr std::int32_t VEXO_Ping = 1;
inline constexpr std::int32_t VEXO_Login = 2;
inline constexpr std::int32_t VEXO_Logout = 3;
inline constexpr std::int32_t VEXO_GameSpecific = 4;
inline constexpr std::int32_t VEXO_Bank = 5;
inline constexpr std::int32_t VEXO_GameList = 6;
inline constexpr std::int32_t VEXO_BetLimits = 9;
inline constexpr std::int32_t VEXO_EmailText = 101;
inline constexpr std::int32_t VEXO_ServerMessage = 102;
inline constexpr std::int32_t VEXO_Notice = 103;
inline constexpr std::int32_t VEXO_SaveStateSTART = 202;
inline constexpr std::int32_t VEXO_SaveStateEND = 203;
inline constexpr std::int32_t VEXO_FinishSavedGame = 204;

enum BankOperation : std::int32_t {
    BANK_BALANCE = 1,
    BANK_DEPOSIT = 2,
    BANK_WITHDRAW = 3,
    BANK_DEPOSIT_2 = 5,
    BANK_WITHDRAW_2 = 6,
    BANK_DEPOSIT_3 = 7,
    BANK_WITHDRAW_3 = 8,
};

inline constexpr std::uint8_t START_BYTE = 0xFF;
inline constexpr const char* HELLO_TEXT = "Vela MMSServer Version 0.1";

// A frame is at least its four header words.
inline constexpr std::int32_t MIN_FRAME_LENGTH = 16;
// No peer sends frames anywhere near this size; a larger length word is a hostile or corrupt stream.
inline constexpr std::int32_t MAX_FRAME_LENGTH = 1 << 20;

}  // namespace mms
