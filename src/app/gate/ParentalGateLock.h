#pragma once
// What keeps a child who taps at random from passing the parental gate by chance: a wrong
// answer always brings fresh digits, and the third wrong answer in a row locks every gate for
// LOCK_SECS of real time. A tap or a typed digit on a locked gate starts the wait again, so a
// child who keeps tapping never gets another try, while a grown-up who waits gets three more.
// A right answer clears it all. Process-wide; it lasts while the app runs.
namespace app {

class ParentalGateLock {
 public:
  static constexpr int WRONG_ANSWERS_BEFORE_LOCK = 3;
  static constexpr float LOCK_SECS = 30;

  static void RecordWrongAnswer();
  static void RecordRightAnswer();
  static bool IsLocked();
  // Whole seconds until the lock ends, rounded up; 0 when not locked.
  static int SecondsLeft();
  // A tap on a locked gate: the wait starts again.
  static void Touch();
  static int WrongAnswersInARow() { return _wrongInARow; }
  static void ResetForTests();

 private:
  static int _wrongInARow;
  static double _lockedUntil;  // real seconds since start
};

}  // namespace app
