/*
 * Registers the application's types before any benchmark runs, then runs those the command line
 * selects.
 */
#include <benchmark/benchmark.h>

#include "app/app_types.h"

int main(int argc, char** argv) {
  RegisterAppTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
