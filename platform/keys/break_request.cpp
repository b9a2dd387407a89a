#include "platform/keys/break_request.h"

#include <atomic>

namespace {

// Set from a signal handler or the thread that takes the signals: lock-free, so safe in both.
std::atomic<bool> breakRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void RequestBreak() { breakRequested = true; }
bool BreakRequested() { return breakRequested; }
void ClearBreakRequest() { breakRequested = false; }
