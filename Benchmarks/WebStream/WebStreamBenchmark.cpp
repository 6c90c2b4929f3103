/*
 * Times the in-memory decoding of a 20 MB LZMA body against the xz command decoding the same data.
 * The fixture generates the body, has xz compress it in a temporary folder, and keeps a second
 * copy in memory whose header states the real size. One benchmark feeds that copy to the stream in
 * chunks; the other starts xz on the file. main builds the fixture before anything is timed and
 * removes the folder at the end.
 */
#include <benchmark/benchmark.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "PlatformDependent/CommonWebPlugin/FileStream.h"

namespace
{
// 20 x 2^20 = 20971520 bytes, the size before compression.
const size_t kBodySize = 20u << 20;

struct Fixture
{
    std::string folder;
    // As `xz --format=lzma` writes it, and with the size field the stream reads.
    std::string plainPath;
    std::vector<uint8_t> patched;
};

void AppendBigEndian(std::string& out, uint32_t value)
{
    // Highest byte first: 1 is appended as the bytes 0, 0, 0, 1.
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char(value >> shift);
}

// A body of one file whose bytes compress like game data: runs of words with noise between them.
std::string MakeBody()
{
    const std::string name = "CustomAssetBundle-1";
    std::string directory;
    // The directory is a count, the name with its closing zero, then the file's offset and length.
    // The 8 added to the size covers those last two fields: 4 + 20 + 8 = 32, so the file starts at
    // byte 32.
    AppendBigEndian(directory, 1);
    directory += name + '\0';
    const uint32_t start = uint32_t(directory.size() + 8);
    AppendBigEndian(directory, start);
    AppendBigEndian(directory, uint32_t(kBodySize - start));
    std::string body = directory;
    static const char* words[] = { "m_Name", "m_GameObject", "Transform", "0.000000", "vertex", "PPtr<Object>", "m_Materials", "shader" };
    // A fixed seed gives the same body on each run, which keeps the figures comparable.
    uint32_t state = 5;
    while (body.size() < kBodySize)
    {
        state = state * 1664525u + 1013904223u;
        // The top four bits range over 0 to 15, so 11 draws in 16 add a word and the other 5 add a
        // single noise byte.
        if ((state >> 28) < 11)
            body += words[(state >> 16) % 8];
        else
            body += char(state >> 8);
    }
    // The last word may run past the end; the directory has already promised exactly kBodySize
    // bytes.
    body.resize(kBodySize);
    return body;
}

// Built on the first call and returned as it is afterwards; a folder name that is set marks it as
// done.
const Fixture& GetFixture()
{
    static Fixture fixture;
    if (!fixture.folder.empty())
        return fixture;
    // A writable array, because mkdtemp puts the final name into it.
    char pattern[] = "/tmp/vorna-bench-XXXXXX";
    fixture.folder = mkdtemp(pattern);
    const std::string bodyPath = fixture.folder + "/body";
    fixture.plainPath = fixture.folder + "/body.lzma";
    const std::string body = MakeBody();
    FILE* out = fopen(bodyPath.c_str(), "wb");
    fwrite(body.data(), 1, body.size(), out);
    fclose(out);
    const std::string command = "xz --format=lzma -c '" + bodyPath + "' > '" + fixture.plainPath + "'";
    if (system(command.c_str()) != 0)
        abort();
    FILE* in = fopen(fixture.plainPath.c_str(), "rb");
    std::vector<uint8_t> packed;
    uint8_t buffer[65536];
    size_t read;
    while ((read = fread(buffer, 1, sizeof(buffer), in)) > 0)
        packed.insert(packed.end(), buffer, buffer + read);
    fclose(in);
    // Bytes 5 to 12 of an .lzma header hold the unpacked size, lowest byte first. 20971520 is
    // 0x01400000, so they become 0, 0, 0x40, 1 and four zeros.
    for (int i = 0; i < 8; i++)
        packed[5 + i] = i < 4 ? uint8_t(uint64_t(kBodySize) >> (8 * i)) : 0;
    fixture.patched = packed;
    return fixture;
}

void BM_CompressedFileStreamMemory(benchmark::State& state)
{
    const std::vector<uint8_t>& packed = GetFixture().patched;
    for (auto _ : state)
    {
        // A new stream for each iteration, so its set-up and tear-down are part of the time.
        CompressedFileStreamMemory stream;
        // In the container's chunk size, as the decompression thread hands them over.
        for (size_t at = 0; at < packed.size(); at += 131072)
            stream.ProcessData(packed.data() + at, std::min<size_t>(131072, packed.size() - at));
        stream.Finish();
        // The size is checked along with the error flag, so a body that ends early is not taken
        // for a fast one. The reporter drops failed runs.
        if (stream.HasError() || stream.GetProcessedSize() != kBodySize)
            state.SkipWithError("the body did not decode");
        benchmark::DoNotOptimize(stream.GetBlockTable());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBodySize));
}
// UseRealTime has the ratio judged on wall time and ends the name in "/real_time", which the pair
// in main must repeat.
BENCHMARK(BM_CompressedFileStreamMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_XzLzmaDecompress(benchmark::State& state)
{
    // The figure includes starting a shell and xz and reading the file, while the output is thrown
    // away.
    const std::string command = "xz --format=lzma -dc '" + GetFixture().plainPath + "' > /dev/null";
    for (auto _ : state)
    {
        if (system(command.c_str()) != 0)
            state.SkipWithError("xz failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBodySize));
}
BENCHMARK(BM_XzLzmaDecompress)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char** argv)
{
    // Called here first so that generating and compressing the body falls outside both benchmarks.
    GetFixture();
    const int status = RunBenchmarksWithRatios(argc, argv, { { "20 MB LZMA body in memory blocks", "BM_CompressedFileStreamMemory/real_time", "BM_XzLzmaDecompress/real_time", 1.3 } });
    // Runs after both benchmarks are done, since xz reads its file from this folder. A failed
    // removal turns the exit status into 1.
    const std::string cleanup = "rm -rf '" + GetFixture().folder + "'";
    if (system(cleanup.c_str()) != 0)
        return 1;
    return status;
}
