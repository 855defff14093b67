/*
 * Hands queued events to the input once per frame and passes program starts to the shared child
 * process code.
 */
#include "backend/headless/HeadlessPlatform.h"

namespace backend {

void HeadlessPlatform::PollEvents(engine::Input& input) {
  _programs.Reap();
  std::vector<Event> events;
  // An event that queues another leaves this loop intact.
  events.swap(_queue);
  for (Event& event : events) event(input);
}

engine::Result<void> HeadlessPlatform::StartProgram(const std::vector<std::string>& argv) {
  const auto started = _programs.Start(argv);
  if (!started) return started.error();
  return {};
}

std::string HeadlessPlatform::OperatingSystem() const { return OperatingSystemDescription(); }

}  // namespace backend
