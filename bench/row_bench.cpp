// What one table row costs besides its flush to disk: ReadRow + ComputeRating
// for rows of each number form, and ReadLine over a whole table. Built with
// RATING_PORTABLE_ARITHMETIC=ON it measures the MPFR path (as on aarch64),
// otherwise the path the build's CPU uses.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "rating/rating.h"
#include "tablerater/row_reader.h"
#include "tablerater/table_reader.h"

namespace {

struct SampleRow {
    const char* Label;
    std::string_view Line;
};

constexpr SampleRow SampleRows[] = {
    {"whole numbers", "Marsh Gnawer\t12\t9\t2\t4\t35\t100"},
    {"fractions", "Ember Wisp\t7.5\t13.25\t1.5\t3.75\t22.5\t112.5"},
    {"exponents", "Glacier Ox\t1.2e1\t2.8E1\t3e0\t5.5e0\t1.25e2\t1e2"},
    {"padded fields", "Thorn Warden\t  18 \t 41\t3 \t 7\t 260 \t 95 \t\t"},
    // Rates 0 (no health), but walks almost 9,000 defence steps.
    {"huge defence", "Stone Idol\t0\t250000\t1\t1\t0\t100"},
};

void BM_ParseAndRate(benchmark::State& state) {
    const SampleRow& sample = SampleRows[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(sample.Label);
    for (auto _ : state) {
        const auto reading = table::ReadRow(sample.Line, '.', table::FieldSeparator::Tab);
        if (reading.Kind != table::LineKind::DataRow) {
            state.SkipWithError("not a data row");
            break;
        }
        auto rating = rating::ComputeRating(reading.Row.Values, rating::RoundingRule::HalfToEven);
        benchmark::DoNotOptimize(rating);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_ParseAndRate)->DenseRange(0, std::size(SampleRows) - 1);

void BM_ReadRow(benchmark::State& state) {
    const SampleRow& sample = SampleRows[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(sample.Label);
    for (auto _ : state) {
        auto reading = table::ReadRow(sample.Line, '.', table::FieldSeparator::Tab);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK(BM_ReadRow)->DenseRange(0, std::size(SampleRows) - 1);

// A header and rows cycling through the sample rows, each ending in CR LF.
std::string SampleTable(std::size_t rows) {
    std::string table = "name\tattack\tdefense\tdmgmin\tdmgmax\thealth\tcoefficient\r\n";
    for (std::size_t i = 0; i < rows; ++i) {
        table += SampleRows[i % (std::size(SampleRows) - 1)].Line;
        table += "\r\n";
    }
    return table;
}

void BM_ReadLine(benchmark::State& state) {
    const std::string table = SampleTable(static_cast<std::size_t>(state.range(0)));
    const std::string_view bytes = table;
    for (auto _ : state) {
        table::TablePosition position = table::StartOf(bytes);
        while (position.TableCursor <= position.TableLast) {
            auto line = table::ReadLine(bytes, position, table::FieldSeparator::Tab);
            benchmark::DoNotOptimize(line);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * (state.range(0) + 1));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * table.size()));
}
BENCHMARK(BM_ReadLine)->Arg(20000);

}  // namespace

BENCHMARK_MAIN();
