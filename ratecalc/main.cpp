#include "program.h"
#include "run_calculator.h"

// ratecalc takes no arguments besides the options.
const command_line::Program& command_line::ThisProgram = command_line::Ratecalc;

void command_line::RunProgram(const std::optional<std::string>&) { calc::RunCalculator(); }
