#pragma once

namespace fk {

// Lets a write past the file-size limit (RLIMIT_FSIZE) fail with EFBIG instead of ending the
// program with SIGXFSZ: a save then reports it and puts the old content back. Call at start-up,
// before any thread starts.
void ignoreFileSizeSignal();

}  // namespace fk
