// Reading and evaluating, on files held in memory. Ends with the ratios between the medians of this run.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <lua.hpp>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "effect_cutscenes/object_state.h"
#include "interface_cutscenes/element_state.h"
#include "platform/content.h"
#include "tests/support/all_content.h"
#include "tests/support/allocation_count.h"

namespace contentkit {
namespace {

using Files = std::vector<std::string>;

Files files_under(const char* folder) {
  const ContentRoot root(folder);
  Files files;
  for (const std::string& path : root.content_paths()) files.push_back(read_file(root.folder() / (path + ".lua")));
  return files;
}

/// A shipped effect with its first keyframe repeated on rising frames.
Files effect_of(int keyframes) {
  const std::string source = read_file(CONTENT_DIR "/cutscenes/buff_shield.lua");
  const std::string opening = "      {\n        Frame = ";
  const std::size_t first = source.find(opening);
  const std::size_t after_frame = source.find(',', first);
  const std::string rest = source.substr(after_frame, source.find(opening, after_frame) - after_frame);

  std::string effect = source.substr(0, first);
  for (int frame = 0; frame < keyframes; ++frame) effect.append(opening).append(std::to_string(frame)).append(rest);
  return {effect + source.substr(source.find("\n    },\n", first))};
}

/// Times `read` over all files. Its items are their bytes.
template <class Read>
void read_each(benchmark::State& state, const Files& files, Read read) {
  std::int64_t bytes = 0;
  while (state.KeepRunning()) {
    for (const std::string& file : files) {
      read(file);
      bytes += std::ssize(file);
    }
  }
  state.SetItemsProcessed(bytes);
}

/// One Lua state serves all files, so its start-up is not counted.
void lua(benchmark::State& state, const Files& files) {
  const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
  read_each(state, files, [&](const std::string& chunk) {
    if (luaL_loadbuffer(lua.get(), chunk.data(), chunk.size(), "=") != LUA_OK ||
        lua_pcall(lua.get(), 0, 0, 0) != LUA_OK) {
      throw std::runtime_error(lua_tostring(lua.get(), -1));
    }
  });
}

void tables(benchmark::State& state, const Files& files) {
  read_each(state, files, [](const std::string& source) { benchmark::DoNotOptimize(Document("", source)); });
}

void records(benchmark::State& state, const Files& files) {
  read_each(state, files,
            [](const std::string& source) { benchmark::DoNotOptimize(read_content(Document("", source))); });
}

/// Every part of every cutscene of one kind, at every frame. Its items are the states.
template <class Cutscene, class Parts>
void evaluation(benchmark::State& state, Parts Cutscene::*parts) {
  const auto cutscenes = load_all<Cutscene>(ContentRoot(CONTENT_DIR));
  const std::size_t allocations_before = allocation_count();
  std::int64_t states = 0;
  while (state.KeepRunning()) {
    for (const auto& [path, cutscene] : cutscenes) {
      for (int frame = 0, last = last_frame(cutscene); frame <= last; ++frame) {
        for (const auto& part : cutscene.*parts) benchmark::DoNotOptimize(evaluate(part, frame));
        states += std::ssize(cutscene.*parts);
      }
    }
  }
  const std::size_t allocations = allocation_count() - allocations_before;
  state.counters["allocations"] = static_cast<double>(allocations);
  state.SetItemsProcessed(states);
}

BENCHMARK_CAPTURE(lua, source, files_under(CONTENT_DIR));
BENCHMARK_CAPTURE(lua, compiled, files_under(COMPILED_DIR));
BENCHMARK_CAPTURE(tables, source, files_under(CONTENT_DIR));
BENCHMARK_CAPTURE(records, source, files_under(CONTENT_DIR));
BENCHMARK_CAPTURE(records, short, effect_of(10));
BENCHMARK_CAPTURE(records, long, effect_of(100'000));
BENCHMARK_CAPTURE(evaluation, effects, &EffectCutscene::VideoObjects);
BENCHMARK_CAPTURE(evaluation, dialogs, &InterfaceCutscene::Elements);

/// Prints the medians alone, and keeps them for the summary.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  MedianReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      medians_.emplace(run.run_name.function_name, run);
      ConsoleReporter::ReportRuns({run});
    }
  }

  double time(const char* name) const { return medians_.at(name).GetAdjustedRealTime(); }
  double counter(const char* name, const char* key) const { return medians_.at(name).counters.at(key).value; }
  double rate(const char* name) const { return counter(name, "items_per_second"); }

 private:
  std::map<std::string, Run> medians_;
};

void run_and_summarise() {
  MedianReporter all;
  benchmark::RunSpecifiedBenchmarks(&all);

  // By default the allocator recycles the short file's memory but returns the long file's to the system, which then
  // clears it page by page in every round. With it kept for both, the ratio shows how the reader itself scales.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  MedianReporter recycled;
  benchmark::RunSpecifiedBenchmarks(&recycled, "short|long");

  const auto growth = [](const MedianReporter& run) { return run.rate("records/short") / run.rate("records/long"); };
  std::printf(
      "\nSource to tables:  %.1f times as fast as Lua on the source (goal: 5), %.1f times Lua on compiled chunks\n",
      all.time("lua/source") / all.time("tables/source"), all.time("lua/compiled") / all.time("tables/source"));
  std::printf("Source to records: %.1f times as fast as Lua on the source (goal: 3)\n",
              all.time("lua/source") / all.time("records/source"));
  std::printf(
      "Cost per byte:     %.2f times as much at 100,000 keyframes as at 10 (goal: 1.5), %.2f with memory recycled\n",
      growth(all), growth(recycled));
  std::printf("Evaluating:        %.0f ns an object, %.0f ns an element, %.0f allocations (goal: 0)\n",
              1e9 / all.rate("evaluation/effects"), 1e9 / all.rate("evaluation/dialogs"),
              all.counter("evaluation/effects", "allocations") + all.counter("evaluation/dialogs", "allocations"));
}

}  // namespace
}  // namespace contentkit

int main() {
  // Interleaving spreads a slow spell of the machine over both sides of each ratio.
  std::array<std::string, 4> words{"content_bench", "--benchmark_repetitions=9", "--benchmark_min_time=0.2",
                                   "--benchmark_enable_random_interleaving=true"};
  std::array arguments{words[0].data(), words[1].data(), words[2].data(), words[3].data()};
  int count = arguments.size();
  benchmark::Initialize(&count, arguments.data());
  contentkit::run_and_summarise();
}
