/*
 * Makes disk errors fail the call, without a dialog box.
 */
#include <windows.h>

#include "tablerater/process_setup.h"

namespace batch {

// Process-wide, so call it before opening files.
void PrepareProcess() { SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX); }

}  // namespace batch
