/*
 * Turns system error numbers into classic socket codes, and those codes into log wording, by
 * searching two constant tables from the top. The steps are separate calls: the result of
 * codeForErrno() is a valid argument for forCode(). Both fall back on kEndCode, whose row closes
 * the text table, so an unknown error still gets a sentence. ECONNREFUSED, for example, becomes
 * 10061 and then "Connection refused".
 */
#include "net/SocketErrorText.h"

#include <array>
#include <cerrno>
#include <utility>

namespace zvt {

namespace {

struct Row {
    std::int32_t code;
    const char* text;
};

// The kEndCode row must stay last, because forCode() stops there and would never reach a row
// placed after it. The order of the others is free as long as no code appears twice.
constexpr std::array kRows{
    Row{0, "No error"},
    Row{10004, "Interrupted system call"},
    Row{10009, "Bad file number"},
    Row{10013, "Permission denied"},
    Row{10014, "Bad address"},
    Row{10022, "Invalid argument"},
    Row{10024, "Too many open files"},
    Row{10035, "Operation would block"},
    Row{10036, "Operation now in progress"},
    Row{10037, "Operation already in progress"},
    Row{10038, "Socket operation on non-socket"},
    Row{10039, "Destination address required"},
    Row{10040, "Message too long"},
    Row{10041, "Protocol wrong type for socket"},
    Row{10042, "Protocol not available"},
    Row{10043, "Protocol not supported"},
    Row{10044, "Socket type not supported"},
    Row{10045, "Operation not supported on socket"},
    Row{10046, "Please ensure that the TCP/IP network driver is installed on your system."},
    Row{10047, "Please be sure that the TCP/IP network driver is installed on your system."},
    Row{10048, "Address already in use"},
    Row{10049, "Can't assign requested address"},
    Row{10050, "Network is down"},
    Row{10051, "Network is unreachable"},
    Row{10052, "Network dropped connection on reset"},
    Row{10053, "Software caused connection abort"},
    Row{10054, "Connection reset by the server"},
    Row{10055, "No buffer space available"},
    Row{10056, "Socket is already connected"},
    Row{10057, "Socket is not connected"},
    Row{10058, "Can't send after socket shutdown"},
    Row{10059, "Too many references: can't splice"},
    Row{10060, "Connection timed out"},
    Row{10061, "Connection refused"},
    Row{10062, "Too many levels of symbolic links"},
    Row{10063, "File name too long"},
    Row{10064, "Host is down"},
    Row{10065, "Please be sure you are connected to the Internet before starting the casino."},
    Row{10066, "Directory not empty"},
    Row{10067, "Too many processes"},
    Row{10068, "Too many users"},
    Row{10069, "Disc quota exceeded"},
    Row{10070, "Stale NFS file handle"},
    Row{10071, "Too many levels of remote in path"},
    Row{10101, "Disconnect"},
    Row{10091, "Network sub-system is unusable"},
    Row{10092, "WinSock DLL cannot support this application"},
    Row{10093, "WinSock not initialized"},
    Row{11001, "Host not found"},
    Row{11002, "Non-authoritative host not found"},
    Row{11003, "Non-recoverable error"},
    Row{11004, "Valid name, no data record of requested type"},
    Row{SocketErrorText::kEndCode, "Could not contact server"},
};

// Pairs macro names with codes because the numbers behind the names differ between platforms.
// Codes without a pair here, such as 10046 or 11001, get their text only when a caller passes the
// code itself to forCode().
constexpr std::array kErrnoCodes{
    std::pair{EINTR, 10004},        std::pair{EBADF, 10009},       std::pair{EACCES, 10013},
    std::pair{EFAULT, 10014},       std::pair{EINVAL, 10022},      std::pair{EMFILE, 10024},
    std::pair{EWOULDBLOCK, 10035},  std::pair{EINPROGRESS, 10036}, std::pair{EALREADY, 10037},
    std::pair{ENOTSOCK, 10038},     std::pair{EDESTADDRREQ, 10039}, std::pair{EMSGSIZE, 10040},
    std::pair{EPROTOTYPE, 10041},   std::pair{ENOPROTOOPT, 10042}, std::pair{EPROTONOSUPPORT, 10043},
    std::pair{ESOCKTNOSUPPORT, 10044}, std::pair{EOPNOTSUPP, 10045}, std::pair{EADDRINUSE, 10048},
    std::pair{EADDRNOTAVAIL, 10049}, std::pair{ENETDOWN, 10050},   std::pair{ENETUNREACH, 10051},
    std::pair{ENETRESET, 10052},    std::pair{ECONNABORTED, 10053}, std::pair{ECONNRESET, 10054},
    std::pair{ENOBUFS, 10055},      std::pair{EISCONN, 10056},     std::pair{ENOTCONN, 10057},
    std::pair{ESHUTDOWN, 10058},    std::pair{ETOOMANYREFS, 10059}, std::pair{ETIMEDOUT, 10060},
    std::pair{ECONNREFUSED, 10061}, std::pair{ELOOP, 10062},       std::pair{ENAMETOOLONG, 10063},
    std::pair{EHOSTDOWN, 10064},    std::pair{EHOSTUNREACH, 10065}, std::pair{ENOTEMPTY, 10066},
    std::pair{EUSERS, 10068},       std::pair{EDQUOT, 10069},      std::pair{ESTALE, 10070},
    std::pair{EREMOTE, 10071},      std::pair{EPIPE, 10101},
};

}  // namespace

// The end row matches whatever code is asked for, so the search needs no separate "not found"
// case: 12345 passes every other row and yields "Could not contact server". The result points to a
// string literal, so the caller never frees it.
const char* SocketErrorText::forCode(std::int32_t code)
{
    for (const Row& row : kRows) {
        if (row.code == code || row.code == kEndCode)
            return row.text;
    }
    // The loop already returns at the end row; this only gives the function a result on every
    // path.
    return kRows.back().text;
}

std::int32_t SocketErrorText::codeForErrno(int error)
{
    // Zero has no pair in the table, so without this test "No error" would turn into kEndCode and
    // be logged as a failed contact.
    if (error == 0)
        return 0;
    for (const auto& [number, code] : kErrnoCodes) {
        if (number == error)
            return code;
    }
    // An error number without a pair, such as ENOENT, ends here as -1.
    return kEndCode;
}

}  // namespace zvt
