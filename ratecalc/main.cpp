#include "command_line/program.h"
#include "ratecalc/run_calculator.h"

// ratecalc takes no arguments besides the options.
int main(int argc, char** argv) {
    return command_line::Main({argc, argv}, command_line::Ratecalc,
                              [](const std::optional<std::string>&) { calc::RunCalculator(); });
}
