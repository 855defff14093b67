#pragma once
// SIGINT and SIGTERM as a quit request: the frame loop sees it and ends, so the engine is
// destroyed normally and the preferences are flushed. A process-wide flag (signals are).
namespace app {

class QuitSignals {
 public:
  static void Install();
  static bool Received();
  static void Reset();  // for tests
};

}  // namespace app
