/*
 * Records SIGINT or SIGTERM in one flag that callers poll through Received.
 */
#include "app/launch/QuitSignals.h"

#include <csignal>

namespace app {
namespace {
// A volatile sig_atomic_t is a type that a signal handler may store to.
volatile std::sig_atomic_t gReceived = 0;

extern "C" void OnQuitSignal(int) { gReceived = 1; }
}  // namespace

void QuitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignals::Received() { return gReceived != 0; }

void QuitSignals::Reset() { gReceived = 0; }

}  // namespace app
