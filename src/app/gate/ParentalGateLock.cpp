/*
 * Keeps the wrong-answer count and the lock's end time as static state, read against the real-time
 * clock.
 */
#include "app/gate/ParentalGateLock.h"

#include <cmath>

#include "engine/Time.h"

namespace app {

int ParentalGateLock::_wrongInARow = 0;
double ParentalGateLock::_lockedUntil = 0;

void ParentalGateLock::RecordWrongAnswer() {
  if (++_wrongInARow < WRONG_ANSWERS_BEFORE_LOCK) return;
  // Restarted with the lock, so three further wrong answers are needed for the next one.
  _wrongInARow = 0;
  _lockedUntil = engine::Time::RealtimeSinceStartup() + LOCK_SECS;
}

void ParentalGateLock::RecordRightAnswer() {
  _wrongInARow = 0;
  _lockedUntil = 0;
}

bool ParentalGateLock::IsLocked() { return engine::Time::RealtimeSinceStartup() < _lockedUntil; }

int ParentalGateLock::SecondsLeft() {
  if (!IsLocked()) return 0;
  // With 29.2 seconds left this gives 30, and it reaches 0 only when unlocked.
  return static_cast<int>(std::ceil(_lockedUntil - engine::Time::RealtimeSinceStartup()));
}

void ParentalGateLock::Touch() {
  if (IsLocked()) _lockedUntil = engine::Time::RealtimeSinceStartup() + LOCK_SECS;
}

void ParentalGateLock::ResetForTests() {
  _wrongInARow = 0;
  _lockedUntil = 0;
}

}  // namespace app
