#include <csignal>

#include "../process_setup.h"

namespace batch {

void PrepareProcess() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace batch
