/*
 * Checks announced sizes against the limits of one update and keeps the running totals. A refused
 * size is not counted, so neither byte total ever passes `mostBytes` and the subtractions cannot
 * wrap.
 */
#include "update/UpdateBudget.h"

namespace tabrina {

namespace {

// Gives the end of a sentence; the caller's log line puts the archive's name before it.
std::string beyond(const char* what, std::uint64_t limit, const char* unit)
{
    return std::string(what) + " " + std::to_string(limit) + " " + unit;
}

}  // namespace

std::string UpdateBudget::admitArchive(std::uint64_t size)
{
    // Compared before adding, so that no announced size can wrap the sum.
    if (size > limits_.mostBytes - downloaded_) {
        return beyond("would download more than the", limits_.mostBytes, "bytes an update may bring");
    }
    downloaded_ += size;
    return {};
}

std::string UpdateBudget::admitEntry(std::uint64_t size)
{
    // Equality is enough, because the count grows by one at a time.
    if (entries_ == limits_.mostEntries) {
        return beyond("holds more than the", limits_.mostEntries, "files an update may bring");
    }
    if (size > limits_.largestEntry) {
        return beyond("holds a file larger than the", limits_.largestEntry, "bytes one file may have");
    }
    if (size > limits_.mostBytes - unpacked_) {
        return beyond("unpacks to more than the", limits_.mostBytes, "bytes an update may bring");
    }
    // Counted only after all three checks have passed.
    ++entries_;
    unpacked_ += size;
    return {};
}

}  // namespace tabrina
