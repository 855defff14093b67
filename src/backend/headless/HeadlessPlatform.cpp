/*
 * Runs the queued callbacks on the engine's input, one batch per poll.
 */
#include "backend/headless/HeadlessPlatform.h"

#include "backend/sdl/Desktop.h"

namespace backend {

void HeadlessPlatform::PollEvents(engine::Input& input) {
  std::vector<Event> events;
  // Emptied first, so an event queued by a callback waits for the next poll.
  events.swap(_queue);
  for (Event& event : events) event(input);
}

std::string HeadlessPlatform::OperatingSystem() const { return OperatingSystemDescription(); }

}  // namespace backend
