#pragma once

namespace kelvary_testing {

// The threads of this process now.
int threadCount();

// The count of this process's threads once it has settled at `expected`, or what it is after a
// while: a thread that was told to stop may take a moment to end.
int threadsSettleAt(int expected);

}  // namespace kelvary_testing
