// Runs the built player headless on the sample data a few times, reading its output as it comes:
// start to first frame is from the launch to the sample behaviour's Start line, quit is from its
// OnApplicationQuit line to the process's exit. Prints the medians as figures.

#include <cstdio>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "Benchmarks/Support/BenchmarkChild.h"
#include "Benchmarks/Support/BenchmarkRatio.h"

namespace
{
const int kRuns = 7;
const char* const kFirstFrameLine = "SampleLogger: Start";
const char* const kQuitLine = "SampleLogger: OnApplicationQuit";

double Now()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

struct Run
{
    double firstFrame = -1;
    double quit = -1;
};

bool RunPlayer(const std::string& player, const std::string& bundle, Run& run)
{
    double start = Now();
    int output = -1;
    const pid_t pid = SpawnWithOutput({ player, "--bundle", bundle, "--headless", "--frames", "5" }, nullptr, output);
    if (pid < 0)
        return false;
    std::string pending;
    double quitSeen = -1;
    char buffer[4096];
    ssize_t got;
    while ((got = read(output, buffer, sizeof buffer)) > 0)
    {
        double at = Now();
        pending.append(buffer, (size_t)got);
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos)
        {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (run.firstFrame < 0 && line.compare(0, std::string(kFirstFrameLine).size(), kFirstFrameLine) == 0)
                run.firstFrame = at - start;
            if (quitSeen < 0 && line.compare(0, std::string(kQuitLine).size(), kQuitLine) == 0)
                quitSeen = at;
        }
    }
    close(output);
    const bool clean = ExitedCleanly(pid);
    if (quitSeen >= 0)
        run.quit = Now() - quitSeen;
    return clean && run.firstFrame >= 0 && run.quit >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Run from the build folder (the player and the sample Data folder are there) or given it.
    const std::string bundle = FolderArgument(argc, argv);
    std::string player = bundle + "/vorna-player";
    PrintBenchmarkMachine();
    std::vector<double> firstFrames, quits;
    for (int i = 0; i < kRuns; i++)
    {
        Run run;
        if (!RunPlayer(player, bundle, run))
        {
            std::fprintf(stderr, "bench_start_quit: %s --bundle %s did not start, show its first frame and quit\n", player.c_str(),
                         bundle.c_str());
            return 1;
        }
        firstFrames.push_back(run.firstFrame * 1000);
        quits.push_back(run.quit * 1000);
    }
    PrintBenchmarkFigure("player start to first frame (sample data)", MedianOf(firstFrames), "ms", 0);
    PrintBenchmarkFigure("player quit (sample data)", MedianOf(quits), "ms", 0);
    return 0;
}
