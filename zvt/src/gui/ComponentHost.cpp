/*
 * Holds the process-wide host pointer that widgets read through current() and install() replaces.
 */
#include "gui/ComponentHost.h"

namespace zvt {

namespace {

ComponentHost* currentHost = nullptr;

}  // namespace

ComponentHost* ComponentHost::current() { return currentHost; }

void ComponentHost::install(ComponentHost* host) { currentHost = host; }

}  // namespace zvt
