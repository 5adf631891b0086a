#pragma once

#include <stdexcept>
#include <string>

namespace kelvary {

// The game server's errors. Their texts only reach the log; a game request that ends in one
// of them is refused with a NAK.

// A module failed to do or send something.
class CasinoException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An amount refused; without a text it carries the shared "wrong amount" text.
class WrongAmountException : public CasinoException {
public:
    WrongAmountException();
    explicit WrongAmountException(const std::string& text) : CasinoException(text) {}
};

// A request that the rules side refuses in the state it is in.
class MessageNAKException : public CasinoException {
public:
    using CasinoException::CasinoException;
};

// The balance refused a deposit or a withdrawal.
class NegativeAmountException : public CasinoException {
public:
    using CasinoException::CasinoException;
};

}  // namespace kelvary
