#pragma once
// One run of the app per data folder. Two runs on one folder would each show a window to the
// child and keep the settings they read at start over the other's, so the first run holds a
// lock in the folder ("instance.lock"; the system lets go of it however the run ends, a kill -9
// included) and listens on a pipe beside it ("instance.pipe"). A second start finds the lock
// taken, asks the first run through the pipe to bring its window to the front, and ends.
#include <filesystem>

namespace app {

class SingleInstance {
 public:
  enum class Claim {
    Sole,            // this run holds the folder's lock
    AlreadyRunning,  // another run holds it
    Unguarded,       // no lock could be made (the folder cannot be written, say): runs without one
  };

  explicit SingleInstance(const std::filesystem::path& dataFolder);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Claim GetClaim() const { return _claim; }
  // A second start: asks the run that holds the lock to bring its window to the front; false
  // when it does not listen.
  bool AskToComeToFront() const;
  // The run that holds the lock: true when a later start has asked it to come to the front since
  // the last call (checked once a frame; nothing waits).
  bool TakeComeToFrontRequest();

 private:
  std::filesystem::path _folder;
  Claim _claim = Claim::Unguarded;
  int _lock = -1;
  int _requests = -1;  // the pipe's reading end, held by the run with the lock
};

}  // namespace app
