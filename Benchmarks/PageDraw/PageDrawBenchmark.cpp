// Plays the game sample's drive bundle headless at 960 x 640 with SamplePageCostTests, which
// prints for each page (a frame that only clears the screen, the title, home, the item mall, the
// inventory, the team page, the battle, the battle paused under the pause menu and under the
// continue panel) blocks of frames with the process's CPU time and the pixels the GUI and
// overlays covered. Each block is one repetition of the page's benchmark (manual time: the
// player's process CPU time a frame); the pages are judged against the clearing frame and the
// battle, the paused battle against the battle. The child runs on the cores this program may use,
// so taskset pins both. The drive's peak resident memory is printed beside the engine sample's.

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Benchmarks/Support/BenchmarkChild.h"
#include "Benchmarks/Support/BenchmarkRatio.h"

extern char** environ;

namespace
{
struct Block
{
    double msPerFrame;
    double overdraw;
};

std::map<std::string, std::vector<Block>> s_Pages;
const char* const kPages[] = { "clear", "title", "home", "itemmall", "inventory", "team", "battle", "pause", "continue" };
const char* const kMenus[] = { "title", "home", "itemmall", "inventory", "team" };
const char* const kLine = "PageCost: ";

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Runs the player over the drive bundle of the build folder; the PageCost lines land in s_Pages
// and the player's peak resident memory in peakKiB.
bool PlayPages(const std::string& build, std::string& output, long& peakKiB)
{
    const std::string player = build + "/vorna-player";
    const std::string bundle = build + "/Tests/Managed/Game/GameSampleDriveTests";
    char data[] = "/tmp/bench_page_draw.XXXXXX";
    if (mkdtemp(data) == nullptr)
        return false;
    std::vector<std::string> variables = { "VORNA_TEST_FILTER=SamplePageCostTests", "VORNA_SAMPLE_PAGE_COST=1",
                                           "VORNA_SAMPLE_SETTINGS=" + build + "/Tests/Managed/Game/GameSampleSources/Game.settings",
                                           std::string("XDG_DATA_HOME=") + data, "LANG=C.UTF-8", "TZ=UTC" };
    std::vector<char*> env;
    for (std::string& v : variables)
        env.push_back(&v[0]);
    for (char** e = environ; *e != nullptr; e++)
    {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "VORNA_TEST_FILTER" && name != "XDG_DATA_HOME" && name != "LANG" && name != "TZ" && name.rfind("VORNA_SAMPLE_", 0) != 0)
            env.push_back(*e);
    }
    env.push_back(nullptr);
    int pipeEnd = -1;
    const pid_t pid = SpawnWithOutput({ player, "--headless", "--gles", "2", "--frames", "20000", "--test-hooks", "--size", "960x640", "--bundle", bundle },
                                      env.data(), pipeEnd);
    if (pid < 0)
        return false;
    char buffer[4096];
    ssize_t got;
    while ((got = read(pipeEnd, buffer, sizeof buffer)) > 0)
        output.append(buffer, (size_t)got);
    close(pipeEnd);
    const bool clean = ExitedCleanly(pid, &peakKiB);
    std::string remove = std::string("rm -rf ") + data;
    if (system(remove.c_str()) != 0)
        std::fprintf(stderr, "bench_page_draw: %s was not removed\n", data);

    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
    {
        const size_t at = line.find(kLine);
        if (at == std::string::npos)
            continue;
        std::istringstream fields(line.substr(at + std::string(kLine).size()));
        std::string page;
        double frames = 0, ms = 0, pixels = 0, screen = 0;
        if (fields >> page >> frames >> ms >> pixels >> screen && frames > 0 && screen > 0)
            s_Pages[page].push_back(Block { ms / frames, pixels / frames / screen });
    }
    return clean && output.find("1 passed, 0 failed") != std::string::npos;
}

// The engine's own sample (the build folder's bundle) for 300 frames at 960 x 640: its peak
// resident memory in KiB, or 0.
long EngineSamplePeak(const std::string& build)
{
    int pipeEnd = -1;
    const pid_t pid = SpawnWithOutput({ build + "/vorna-player", "--headless", "--frames", "300", "--size", "960x640", "--bundle", build },
                                      nullptr, pipeEnd);
    if (pid < 0)
        return 0;
    char buffer[4096];
    while (read(pipeEnd, buffer, sizeof buffer) > 0)
    {
    }
    close(pipeEnd);
    long peak = 0;
    return ExitedCleanly(pid, &peak) ? peak : 0;
}

void BM_Page(benchmark::State& state, std::string page)
{
    const std::vector<Block>& blocks = s_Pages[page];
    static std::map<std::string, size_t> next;
    const Block& block = blocks[next[page]++ % blocks.size()];
    for (auto _ : state)
        state.SetIterationTime(block.msPerFrame / 1000.0);
    state.counters["overdraw"] = block.overdraw;
}

} // namespace

int main(int argc, char** argv)
{
    // The build folder with the tests, and the benchmark flags.
    const std::string build = FolderArgument(argc, argv);
    std::vector<char*> flags = { argv[0] };
    for (int i = 1; i < argc; i++)
    {
        if (std::string(argv[i]).rfind("--benchmark_", 0) == 0)
            flags.push_back(argv[i]);
    }
    if (!Exists(build + "/Tests/Managed/Game/GameSampleDriveTests"))
    {
        // scripts/bench's build has no tests: say so and judge nothing.
        PrintBenchmarkMachine();
        std::printf("ratio pages: not measured (no drive bundle in %s: give the folder of a build with the tests)\n", build.c_str());
        return 0;
    }
    std::string output;
    long gamePeak = 0;
    const bool played = PlayPages(build, output, gamePeak);
    for (const char* page : kPages)
    {
        if (!played || s_Pages[page].empty())
        {
            std::fwrite(output.data(), 1, output.size(), stdout);
            std::fprintf(stderr, "bench_page_draw: the drive did not measure every page (no %s)\n", page);
            return 1;
        }
    }
    for (const char* page : kPages)
        benchmark::RegisterBenchmark((std::string("BM_Page/") + page).c_str(), BM_Page, std::string(page))
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);

    // A menu page at most twice the frame that only clears the screen and 1.3 battles, the battle
    // 16 ms where the clearing frame costs 4.5 ms (one core of the development machine, Mesa's
    // software rasterizer), and the battle held under a panel at most 1.1 battles.
    const double menu = 2.0, battle = 16.0 / 4.5, menuPerBattle = 1.3, held = 1.1;
    std::vector<BenchmarkRatio> ratios;
    const std::string suffix = "/iterations:1/manual_time";
    for (const char* page : kMenus)
        ratios.push_back({ std::string(page) + " / clearing frame", std::string("BM_Page/") + page + suffix, "BM_Page/clear" + suffix, menu });
    ratios.push_back({ "battle / clearing frame", "BM_Page/battle" + suffix, "BM_Page/clear" + suffix, battle });
    for (const char* page : kMenus)
        ratios.push_back({ std::string(page) + " / battle", std::string("BM_Page/") + page + suffix, "BM_Page/battle" + suffix, menuPerBattle });
    for (const char* page : { "pause", "continue" })
    {
        ratios.push_back({ std::string(page) + " / battle", std::string("BM_Page/") + page + suffix, "BM_Page/battle" + suffix, held });
        ratios.push_back({ std::string(page) + " / clearing frame", std::string("BM_Page/") + page + suffix, "BM_Page/clear" + suffix, menu });
    }
    int count = (int)flags.size();
    const int status = RunBenchmarksWithRatios(count, flags.data(), ratios);
    const long enginePeak = EngineSamplePeak(build);
    PrintBenchmarkFigure("peak resident memory of the game's drive (MiB)", gamePeak / 1024.0, "MiB", 0);
    if (enginePeak > 0)
    {
        PrintBenchmarkFigure("peak resident memory of the engine sample, 300 frames (MiB)", enginePeak / 1024.0, "MiB", 0);
        PrintBenchmarkFigure("game's peak / engine sample's", double(gamePeak) / enginePeak, "", 0);
    }
    for (const char* page : kPages)
    {
        std::vector<double> overdraw;
        for (const Block& block : s_Pages[page])
            overdraw.push_back(block.overdraw);
        PrintBenchmarkFigure(std::string("overdraw of ") + page + " (GUI and overlay pixels / screen pixels)", MedianOf(overdraw), "", 0);
    }
    return status;
}
