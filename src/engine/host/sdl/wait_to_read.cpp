/*
 * Waits on one descriptor with poll, taking a time-out or a failure other than EINTR as false.
 */
#include "engine/host/sdl/wait_to_read.h"

#include <poll.h>

#include <cerrno>

namespace engine {

bool WaitToRead(int file, int milliseconds) {
  pollfd wait{.fd = file, .events = POLLIN, .revents = 0};
  int result = 0;
  while ((result = poll(&wait, 1, milliseconds)) < 0 && errno == EINTR) {
  }
  return result > 0;
}

}  // namespace engine
