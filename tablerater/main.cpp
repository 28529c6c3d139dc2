#include "run_batch.h"

int main() { batch::RunBatch(); }
