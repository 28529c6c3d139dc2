// The console layer, the one header the programs include. It offers two
// interfaces, each with its own open call:
// - console::streamed (streamed_console.h), for a dialogue: text goes out in
//   order at the cursor, colours apply at once, replies are read as edited
//   lines and the program waits for single keys;
// - console::painted (painted_screen.h), for a report: lines are painted into
//   a text area in the current colours without changing the console's own,
//   and the program waits for any key;
// plus plain text to the standard streams (standard_text.h), the palette and
// its colour state (palette.h), the texts they all take (console_text.h) and
// what the key waits answer (key_press.h).
// One backend (posix/ or win/, chosen by CMake) lies under all of them.
#pragma once

#include "console/console_text.h"
#include "console/key_press.h"
#include "console/painted_screen.h"
#include "console/palette.h"
#include "console/standard_text.h"
#include "console/streamed_console.h"
