/*
 * Fetches the default text when the exception is constructed, so it follows the table's contents
 * at that moment.
 */
#include "CasinoExceptions.h"

#include "GameResources.h"

namespace kelvary {

WrongAmountException::WrongAmountException() : CasinoException(GameResources::getString("JCCOM_WrongAmountError")) {}

}  // namespace kelvary
