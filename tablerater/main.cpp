#include "program.h"
#include "run_batch.h"

// tablerater [TABLE]: the table named, or the one krv.ini names.
const command_line::Program& command_line::ThisProgram = command_line::Tablerater;

void command_line::RunProgram(const std::optional<std::string>& table) { batch::RunBatch(table); }
