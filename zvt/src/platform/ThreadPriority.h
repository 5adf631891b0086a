#pragma once

namespace zvt::platform {

// Asks for the calling thread to run before ordinary threads (audio mixing). Without the right
// to do so the thread keeps its priority.
void raiseCurrentThreadToTimeCritical();

}  // namespace zvt::platform
