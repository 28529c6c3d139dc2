/*
 * The ignored SIGXFSZ is process-wide; an oversized write returns EFBIG.
 */
#include <csignal>

#include "tablerater/process_setup.h"

namespace batch {

void PrepareProcess() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace batch
