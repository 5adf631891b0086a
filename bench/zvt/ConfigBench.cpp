// Cost of loading a large configuration and of key lookups in it. The generated text is shaped
// like the client's own: ten configurations, each with ten screens of components of ten keys.
// A second file is one wide table of texts, the worst case for the linear walk of siblings.
#include "base/ConfigStore.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Configurations, screens and keys per component multiply to 1000, so the key counts given to
// nested() must be multiples of 1000.
constexpr int kConfigurations = 10;
constexpr int kScreens = 10;
constexpr int kKeysPerComponent = 10;
// BM_LookupInWideList asks for Text9999, the last of these; change both together.
constexpr int kWideTexts = 10000;
// The order matters: the lookups take "x" as the first key of a component and "tooltip" as the
// last.
constexpr const char* kProperties[kKeysPerComponent] = {"x",     "y",        "width",   "height", "image",
                                                        "sound", "textColor", "enabled", "z",      "tooltip"};

// Owns a fresh temporary directory and writes each file when it is first asked for, so that
// benchmarks sharing a size share the file. It cannot be copied, since the first copy to go would
// delete the directory under the other.
class GeneratedFiles {
public:
    GeneratedFiles()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zvt-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        directory_ = pattern;
    }
    GeneratedFiles(const GeneratedFiles&) = delete;
    GeneratedFiles& operator=(const GeneratedFiles&) = delete;
    ~GeneratedFiles()
    {
        // The overload with an error code does not throw on a failed removal, as a destructor must
        // not.
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    // `keys` keys in nested components.
    const std::string& nested(int keys)
    {
        // An empty path marks a size not yet written. References into a std::map stay valid when
        // more sizes are added.
        std::string& path = files_[keys];
        if (path.empty()) {
            path = (directory_ / ("Conf.nested." + std::to_string(keys) + ".txt")).string();
            // 50000 keys give 50 components per screen, Button(0) to Button(49), the names the
            // lookup benchmarks use. The division rounds down, and fewer than 1000 keys leave the
            // file empty.
            writeNested(path, keys / (kConfigurations * kScreens * kKeysPerComponent));
        }
        return path;
    }

    // kWideTexts text keys side by side under one name.
    const std::string& wide()
    {
        if (wide_.empty()) {
            wide_ = (directory_ / "Conf.wide.txt").string();
            std::ofstream out(wide_, std::ios::binary);
            for (int text = 0; text < kWideTexts; ++text) {
                out << "Strings.Text" << text << ".TEXT=Line one of " << text << "|line two\n";
            }
        }
        return wide_;
    }

private:
    static void writeNested(const std::string& path, int componentsPerScreen)
    {
        std::ofstream out(path, std::ios::binary);
        for (int game = 0; game < kConfigurations; ++game) {
            for (int screen = 0; screen < kScreens; ++screen) {
                for (int button = 0; button < componentsPerScreen; ++button) {
                    for (int property = 0; property < kKeysPerComponent; ++property) {
                        // The last line for 50000 keys is Game9.Screen(9).Button(49).tooltip=352,
                        // from 49 * 7 + 9.
                        out << "Game" << game << ".Screen(" << screen << ").Button(" << button << ")."
                            << kProperties[property] << "=" << (button * 7 + property) << "\n";
                    }
                }
            }
        }
    }

    std::filesystem::path directory_;
    std::map<int, std::string> files_;
    std::string wide_;
};

GeneratedFiles& generated()
{
    // Built at the first call and destroyed at program exit, which removes the files.
    static GeneratedFiles files;
    return files;
}

// Loads into a new store at each iteration, so that no run finds the keys of the one before.
void load(benchmark::State& state, const std::string& path, std::int64_t keys)
{
    for (auto _ : state) {
        auto store = std::make_unique<zvt::ConfigStore>();
        store->loadFile(path);
        benchmark::DoNotOptimize(store.get());
        // Freeing the loaded store is kept out of the measured time.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    // kIsRate divides the total of keys loaded by the elapsed time.
    state.counters["keys/s"] =
        benchmark::Counter(static_cast<double>(keys * state.iterations()), benchmark::Counter::kIsRate);
}

void BM_LoadConfiguration(benchmark::State& state)
{
    // The argument is evaluated before load() starts its loop, so writing the file is not timed.
    load(state, generated().nested(static_cast<int>(state.range(0))), state.range(0));
}
BENCHMARK(BM_LoadConfiguration)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LoadWideTable(benchmark::State& state) { load(state, generated().wide(), kWideTexts); }
BENCHMARK(BM_LoadWideTable)->Unit(benchmark::kMillisecond);

zvt::ConfigStore& loaded()
{
    static zvt::ConfigStore store;
    // Game0 serves as the mark that the store is filled: the first benchmark to call pays for
    // loading, before its timed loop, and the later ones share the store.
    if (!store.exists("Game0")) {
        store.loadFile(generated().nested(50000));
        store.loadFile(generated().wide());
    }
    return store;
}

// The last component of the last screen of the last configuration: every list is walked to its end.
void BM_LookupNestedKey(benchmark::State& state)
{
    zvt::ConfigStore& store = loaded();
    std::int32_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt("Game9.Screen(9).Button(49)", "tooltip", value));
    }
}
BENCHMARK(BM_LookupNestedKey);

void BM_LookupFirstKey(benchmark::State& state)
{
    zvt::ConfigStore& store = loaded();
    std::int32_t value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt("Game0.Screen(0).Button(0)", "x", value));
    }
}
BENCHMARK(BM_LookupFirstKey);

void BM_LookupMissingKey(benchmark::State& state)
{
    zvt::ConfigStore& store = loaded();
    std::int32_t value = 0;
    for (auto _ : state) {
        // The component exists and just the key does not, so the search goes down the whole path
        // before it fails.
        benchmark::DoNotOptimize(store.getInt("Game9.Screen(9).Button(49)", "missing", value));
    }
}
BENCHMARK(BM_LookupMissingKey);

void BM_LookupElementsCount(benchmark::State& state)
{
    zvt::ConfigStore& store = loaded();
    std::int32_t value = 0;
    for (auto _ : state) {
        // The generated file holds no key named Elements; this one is for the store to answer.
        benchmark::DoNotOptimize(store.getInt("Game9.Screen(9)", "Button.Elements", value));
    }
}
BENCHMARK(BM_LookupElementsCount);

// The last of 10,000 siblings: the linear walk at its worst.
void BM_LookupInWideList(benchmark::State& state)
{
    zvt::ConfigStore& store = loaded();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getString("Strings.Text9999", "TEXT"));
    }
}
BENCHMARK(BM_LookupInWideList);

}  // namespace
