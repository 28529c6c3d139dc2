#include "run_calculator.h"

int main() { calc::RunCalculator(); }
