/*
 * Sets SIGXFSZ to be ignored for the whole process.
 */
#include "core/app/file_size_signal.hpp"

#include <signal.h>

namespace fk {

void ignoreFileSizeSignal() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace fk
