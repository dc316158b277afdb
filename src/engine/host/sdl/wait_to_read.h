#pragma once

namespace engine {

// Whether the file has something to read, or its writer has gone, before the time runs out; a negative time
// waits for ever. A signal does not cut the wait short.
bool WaitToRead(int file, int milliseconds);

}  // namespace engine
