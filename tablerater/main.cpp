#include "command_line/program.h"
#include "tablerater/run_batch.h"

// tablerater [TABLE]: the table named, or the one krv.ini names.
int main(int argc, char** argv) {
    return command_line::Main({argc, argv}, command_line::Tablerater,
                              [](const std::optional<std::string>& table) { batch::RunBatch(table); });
}
