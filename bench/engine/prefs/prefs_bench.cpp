// One durable write and one read of the preference store on disk (WAL, synchronous=FULL).
// The folder is under /tmp unless VELDT_PREFS_BENCH_DIR names another, so the figure can be
// taken on the disk the game will use.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/prefs_store.h"

namespace veldt {
namespace {

namespace fs = std::filesystem;

class BenchFolder {
 public:
  BenchFolder() {
    const char* chosen = std::getenv("VELDT_PREFS_BENCH_DIR");
    std::string name = (fs::path(chosen ? chosen : "/tmp") / "veldt-prefs-bench-XXXXXX").string();
    if (mkdtemp(name.data())) path_ = name;
  }
  ~BenchFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void BM_SetIntDurable(benchmark::State& state) {
  BenchFolder folder;
  auto store = PrefsStore::open(folder.path());
  int32_t value = 0;
  for (auto _ : state) store->set_int("Selection3", ++value);
}
BENCHMARK(BM_SetIntDurable)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
  BenchFolder folder;
  auto store = PrefsStore::open(folder.path());
  for (int i = 0; i < 14; ++i) store->set_int("Selection" + std::to_string(i), 1);
  for (auto _ : state) benchmark::DoNotOptimize(store->get_int("Selection3"));
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veldt
