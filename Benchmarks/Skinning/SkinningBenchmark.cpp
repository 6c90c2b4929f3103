/*
 * Times the vector skinning kernels against a plain loop and an Eigen version over three vertex
 * layouts, and a whole frame of skinning jobs on a scheduler. Run builds repeatable random input,
 * checks the chosen implementation against the kernel's output, and only then starts timing. The
 * three implementations read the same byte streams, so the layout MakeData writes has to match
 * what each of them reads. main registers every combination and pairs the results by benchmark
 * name into ratios.
 */
#include <benchmark/benchmark.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <Eigen/Core>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/Filters/Mesh/MeshSkinning.h"
#include "Runtime/Filters/Mesh/SkinningKernels.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Threads/JobScheduler.h"

namespace
{
// The three kernels measured: 4 bones with tangents (stride 48), 2 bones with normals (32),
// 1 bone positions only (20); each with an 8-byte copy block (uv).
struct KernelCase
{
    // Also decides the influence record: one bone is a bare 4-byte index, more bones are all the
    // weights followed by all the indices.
    int bones;
    int channels;
};
// Same order as kCaseNames, since main uses one index for both; BM_FrameOfSkinJobs relies on the
// first entry being the 48-byte layout.
const KernelCase kCases[] = {{4, kSkinPositionsNormalsTangents}, {2, kSkinPositionsNormals}, {1, kSkinPositions}};

// Shared input of one configuration: vertices, influences, 64-byte aligned bone matrices.
struct SkinData
{
    int stride;
    int vertexCount;
    int boneCount;
    std::vector<uint8_t> in;
    std::vector<uint8_t> influences;
    // Owns the memory that bones points into. Moving a SkinData keeps the vector's buffer and so
    // the pointer; a copy's bones would still point into the source's buffer.
    std::vector<float> boneStorage;
    Matrix4x4f* bones;
    std::vector<uint8_t> out;
};

float Random(std::mt19937& rng)
{
    std::uniform_real_distribution<float> value(-2.0f, 2.0f);
    return value(rng);
}

SkinData MakeData(const KernelCase& k, int vertexCount, int boneCount)
{
    SkinData d;
    d.stride = GetSkinVertexStride(k.channels, 8);
    d.vertexCount = vertexCount;
    d.boneCount = boneCount;
    // The seed depends only on the configuration, so every implementation gets identical input:
    // 1000 vertices, 32 bones and 4 per vertex give 1000 + 224 + 4 = 1228.
    std::mt19937 rng(unsigned(vertexCount + boneCount * 7 + k.bones));
    d.in.resize(size_t(d.stride) * vertexCount);
    // The copy block is filled with floats as well, which lets CloseEnough compare the whole
    // output as floats.
    for (size_t i = 0; i + 4 <= d.in.size(); i += 4)
    {
        const float f = Random(rng);
        memcpy(&d.in[i], &f, 4);
    }
    // 32 bytes for four bones, 16 for two, 4 for one.
    const size_t influenceSize = k.bones == 1 ? 4 : 8 * size_t(k.bones);
    d.influences.resize(influenceSize * vertexCount);
    for (int v = 0; v < vertexCount; ++v)
    {
        uint8_t* record = &d.influences[influenceSize * v];
        float sum = 0.0f, weights[4];
        // Weights start at 0.1, so the sum cannot be zero and the division below is sound. After
        // it a vertex's weights add up to 1, within rounding.
        for (int b = 0; b < k.bones; ++b)
            sum += weights[b] = std::uniform_real_distribution<float>(0.1f, 1.0f)(rng);
        for (int b = 0; b < k.bones; ++b)
        {
            // One vertex may draw the same bone twice; its weights then simply add up in the
            // blend.
            const int32_t index = int32_t(rng() % uint32_t(boneCount));
            const float w = weights[b] / sum;
            if (k.bones > 1)
                memcpy(record + 4 * b, &w, 4);
            // Index b sits behind the weights: at 16 + 4 * b for four bones, 8 + 4 * b for two,
            // and at 0 for one, whose weight is not stored.
            memcpy(record + (k.bones > 1 ? 4 * k.bones : 0) + 4 * b, &index, 4);
        }
    }
    // The 16 spare floats are 64 bytes, room for the rounding below, which moves the start by at
    // most 63. An address ending in 0x10 moves 48 bytes, to 0x40.
    d.boneStorage.resize(size_t(boneCount) * 16 + 16);
    d.bones = reinterpret_cast<Matrix4x4f*>((reinterpret_cast<uintptr_t>(d.boneStorage.data()) + 63) & ~uintptr_t(63));
    for (int b = 0; b < boneCount; ++b)
        for (int e = 0; e < 16; ++e)
            d.bones[b][e] = Random(rng);
    d.out.assign(d.in.size(), 0);
    return d;
}

// Blends one vertex's bone matrices into m, stored by columns: m[4 * column + row], with the
// translation in m[12] to m[14]. A single bone's matrix is copied whole, without a weight.
void BlendScalar(const SkinData& d, int bones, const uint8_t* record, float* m)
{
    if (bones == 1)
    {
        int32_t index;
        memcpy(&index, record, 4);
        memcpy(m, d.bones[index].m_Data, 64);
        return;
    }
    float w[4];
    int32_t i[4];
    // The record is plain bytes, so it is copied out rather than read through a cast pointer.
    memcpy(w, record, 4 * size_t(bones));
    memcpy(i, record + 4 * bones, 4 * size_t(bones));
    for (int e = 0; e < 16; ++e)
    {
        float sum = w[0] * d.bones[i[0]][e];
        for (int b = 1; b < bones; ++b)
            sum = sum + w[b] * d.bones[i[b]][e];
        m[e] = sum;
    }
}

// The kernels' arithmetic written as a plain loop, in the same order.
void SkinScalar(const KernelCase& k, SkinData& d)
{
    const size_t influenceSize = k.bones == 1 ? 4 : 8 * size_t(k.bones);
    // The channels are compared as whole values, not tested as bits, so just the three
    // combinations in kCases are told apart.
    const bool normals = k.channels != kSkinPositions;
    const bool tangents = k.channels == kSkinPositionsNormalsTangents;
    for (int v = 0; v < d.vertexCount; ++v)
    {
        const uint8_t* in = &d.in[size_t(d.stride) * v];
        uint8_t* out = &d.out[size_t(d.stride) * v];
        float m[16], p[3], r[3];
        BlendScalar(d, k.bones, &d.influences[influenceSize * v], m);
        memcpy(p, in, 12);
        // Float addition is not associative, so the grouping decides the last bits. One bone with
        // positions only sums (z + translation) + (x + y); the other cases add x, y, z and
        // translation from left to right.
        for (int row = 0; row < 3; ++row)
            r[row] = k.bones == 1 && !normals ? (m[8 + row] * p[2] + m[12 + row]) + (m[row] * p[0] + m[4 + row] * p[1])
                                              : ((m[row] * p[0] + m[4 + row] * p[1]) + m[8 + row] * p[2]) + m[12 + row];
        memcpy(out, r, 12);
        int offset = 12;
        if (normals)
        {
            memcpy(p, in + offset, 12);
            // Directions leave out the translation in m[12] to m[14], and the result is not
            // normalised again.
            for (int row = 0; row < 3; ++row)
                r[row] = (m[row] * p[0] + m[4 + row] * p[1]) + m[8 + row] * p[2];
            memcpy(out + offset, r, 12);
            offset += 12;
        }
        // The copy block lies between normal and tangent: at byte 24 with normals, at 12 without.
        memcpy(out + offset, in + offset, 8);
        offset += 8;
        if (tangents)
        {
            memcpy(p, in + offset, 12);
            for (int row = 0; row < 3; ++row)
                r[row] = (m[row] * p[0] + m[4 + row] * p[1]) + m[8 + row] * p[2];
            memcpy(out + offset, r, 12);
            // The tangent's fourth float passes through unchanged. That completes the stride: 12 +
            // 12 + 8 + 16 = 48.
            memcpy(out + offset + 12, in + offset + 12, 4);
        }
    }
}

// The same skinning with Eigen's 4x4 matrices and vectors.
void SkinEigen(const KernelCase& k, SkinData& d)
{
    // Maps the bone's floats in place. Eigen stores matrices by columns by default, which agrees
    // with the indexing in BlendScalar.
    typedef Eigen::Map<const Eigen::Matrix4f> BoneMap;
    const size_t influenceSize = k.bones == 1 ? 4 : 8 * size_t(k.bones);
    const bool normals = k.channels != kSkinPositions;
    const bool tangents = k.channels == kSkinPositionsNormalsTangents;
    for (int v = 0; v < d.vertexCount; ++v)
    {
        const uint8_t* in = &d.in[size_t(d.stride) * v];
        uint8_t* out = &d.out[size_t(d.stride) * v];
        const uint8_t* record = &d.influences[influenceSize * v];
        // A single bone's record has no weight, so the preset 1 lets it go through the same blend
        // as the others.
        float w[4] = {1, 0, 0, 0};
        int32_t i[4];
        if (k.bones > 1)
            memcpy(w, record, 4 * size_t(k.bones));
        memcpy(i, record + (k.bones > 1 ? 4 * k.bones : 0), 4 * size_t(k.bones));
        Eigen::Matrix4f m = w[0] * BoneMap(d.bones[i[0]].m_Data);
        for (int b = 1; b < k.bones; ++b)
            m += w[b] * BoneMap(d.bones[i[b]].m_Data);
        float p[3];
        memcpy(p, in, 12);
        const Eigen::Vector4f position = m * Eigen::Vector4f(p[0], p[1], p[2], 1.0f);
        // Only x, y and z are stored; a fourth component would overwrite the next channel.
        memcpy(out, position.data(), 12);
        int offset = 12;
        if (normals)
        {
            memcpy(p, in + offset, 12);
            // The upper left 3x3 block drops the translation, as SkinScalar does for directions.
            const Eigen::Vector3f n = m.topLeftCorner<3, 3>() * Eigen::Vector3f(p[0], p[1], p[2]);
            memcpy(out + offset, n.data(), 12);
            offset += 12;
        }
        memcpy(out + offset, in + offset, 8);
        offset += 8;
        if (tangents)
        {
            memcpy(p, in + offset, 12);
            const Eigen::Vector3f t = m.topLeftCorner<3, 3>() * Eigen::Vector3f(p[0], p[1], p[2]);
            memcpy(out + offset, t.data(), 12);
            memcpy(out + offset + 12, in + offset + 12, 4);
        }
    }
}

// Looks the kernel up by bones, channels and the 8-byte copy size, then runs it over the whole
// stream. The kernel gets the end of the input instead of a vertex count.
void SkinKernel(const KernelCase& k, SkinData& d)
{
    GetSkinVerticesVector(k.bones, k.channels, 8)(d.bones, d.in.data(), d.in.data() + d.in.size(), d.influences.data(), d.out.data());
}

// Every float of a and b within 1e-5 relative (of the larger magnitude, at least 1).
bool CloseEnough(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    // b must be at least as long as a, whose size sets the loop.
    for (size_t i = 0; i + 4 <= a.size(); i += 4)
    {
        float x, y;
        memcpy(&x, &a[i], 4);
        memcpy(&y, &b[i], 4);
        // For 100 and 100.0005 the difference of 0.0005 is under the limit of 0.001. Below
        // magnitude 1 the limit stays at 1e-5, so values near zero are not held to a tiny relative
        // error.
        if (std::fabs(x - y) > 1e-5f * std::fmax(1.0f, std::fmax(std::fabs(x), std::fabs(y))))
            return false;
    }
    return true;
}

// The values index kImplementationNames, and main casts 0 to 2 back to this type, so order and
// names change together.
enum Implementation { kKernel, kScalar, kEigen };
const char* const kImplementationNames[] = {"Kernel", "ScalarLoop", "Eigen"};
const char* const kCaseNames[] = {"FourBonesTangents48", "TwoBonesNormals32", "OneBonePositions20"};

// Input and check are done before the loop, so neither is timed. An implementation whose output
// differs is skipped with an error and gives no time.
void Run(benchmark::State& state, const KernelCase& k, Implementation which)
{
    SkinData d = MakeData(k, int(state.range(0)), int(state.range(1)));
    SkinKernel(k, d);
    const std::vector<uint8_t> kernelOut = d.out;
    // Clears the kernel's result, so an implementation that writes too little cannot pass on
    // leftover bytes.
    d.out.assign(d.out.size(), 0);
    if (which == kScalar)
        SkinScalar(k, d);
    else if (which == kEigen)
        SkinEigen(k, d);
    else
        SkinKernel(k, d);
    if (!CloseEnough(kernelOut, d.out))
    {
        state.SkipWithError("results differ from the kernel's by more than 1e-5 relative");
        return;
    }
    for (auto _ : state)
    {
        if (which == kScalar)
            SkinScalar(k, d);
        else if (which == kEigen)
            SkinEigen(k, d);
        else
            SkinKernel(k, d);
        // Together these two make the compiler treat the output as used, so the skinning is not
        // optimised away.
        benchmark::DoNotOptimize(d.out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * d.vertexCount);
}

// The one place names are built, used for registering and for the ratios: case 1 with
// implementation 2 is "BM_TwoBonesNormals32_Eigen".
std::string KernelName(int c, int which)
{
    return std::string("BM_") + kCaseNames[c] + "_" + kImplementationNames[which];
}

// 64 meshes of 5000 vertices, 4 bones with tangents, one job each, on a scheduler of its own.
void BM_FrameOfSkinJobs(benchmark::State& state)
{
    const int kMeshes = 64;
    const KernelCase k = kCases[0];
    // The records below hold raw pointers into these buffers, so meshes has to outlive the jobs.
    // All 64 get the same seed and so equal contents, but each has its own memory.
    std::vector<SkinData> meshes;
    std::vector<SkinMeshInfo> records(kMeshes);
    for (int i = 0; i < kMeshes; ++i)
        meshes.push_back(MakeData(k, 5000, 32));
    for (int i = 0; i < kMeshes; ++i)
    {
        SkinMeshInfo& r = records[size_t(i)];
        r.bonesPerVertex = 4;
        r.influences = meshes[size_t(i)].influences.data();
        r.boneCount = 32;
        r.inVertices = meshes[size_t(i)].in.data();
        r.outVertices = meshes[size_t(i)].out.data();
        // The offsets restate the 48-byte layout: position at 0, normal at 12, copy block at 24,
        // tangent at 32.
        r.inStride = r.outStride = 48;
        r.normalOffset = 12;
        r.copyOffset = 24;
        r.copySize = 8;
        r.tangentOffset = 32;
        r.hasNormals = r.hasTangents = 1;
        r.vertexCount = 5000;
        r.boneMatrices = meshes[size_t(i)].bones;
    }
    // Built outside the timed loop, so starting the workers is not part of a frame.
    JobScheduler scheduler(int(state.range(0)), 1);
    for (auto _ : state)
    {
        const int group = scheduler.BeginGroup(kMeshes);
        // A job the scheduler does not accept is run on this thread, so all 64 meshes are skinned
        // in each pass.
        for (SkinMeshInfo& r : records)
            if (!scheduler.SubmitJob(group, SkinMeshJob, &r, nullptr))
                SkinMeshJob(&r);
        // Without the wait the next pass could write the same output buffers while jobs still run.
        scheduler.WaitForGroup(group);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kMeshes * 5000);
}
}

int main(int argc, char** argv)
{
    std::vector<BenchmarkRatio> ratios;
    for (int c = 0; c < 3; ++c)
    {
        for (int which = 0; which < 3; ++which)
        {
            // The lambda captures c and which by value because it runs after these loops have
            // ended.
            benchmark::RegisterBenchmark(KernelName(c, which).c_str(),
                                         [c, which](benchmark::State& state) { Run(state, kCases[c], Implementation(which)); })
                ->ArgsProduct({{1000, 10000, 100000}, {32, 64}})
                ->ArgNames({"vertices", "bones"})
                ->Repetitions(10)
                ->ReportAggregatesOnly(true);
        }
        // Six sizes against two references give twelve ratios per case, each asking the kernel to
        // take no longer than the reference.
        for (const char* size : {"1000", "10000", "100000"})
            for (const char* bones : {"32", "64"})
                for (int reference : {kScalar, kEigen})
                {
                    // Repeats the name Google Benchmark forms from the argument names and the
                    // repetitions. Changing either above means changing this string too.
                    const std::string args = std::string("/vertices:") + size + "/bones:" + bones + "/repeats:10";
                    ratios.push_back({std::string(kCaseNames[c]) + " " + size + " vertices " + bones + " bones vs " +
                                          kImplementationNames[reference],
                                      KernelName(c, kKernel) + args, KernelName(c, reference) + args, 1.0});
                }
    }
    // Wall time is used because the calling thread's CPU time would not show work done on the
    // workers. It also adds "/real_time" to the names used in the ratio below.
    benchmark::RegisterBenchmark("BM_FrameOfSkinJobs", BM_FrameOfSkinJobs)
        ->ArgName("workers")
        ->Arg(0)
        ->Arg(1)
        ->Arg(8)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
    ratios.push_back({"64 meshes x 5000 vertices, 8 workers vs 1 (" + std::to_string(BenchmarkCoreCount()) + " cores)", "BM_FrameOfSkinJobs/workers:8/repeats:10/real_time",
                      "BM_FrameOfSkinJobs/workers:1/repeats:10/real_time", 0.5});
    // Half the time of one worker needs a second core at least.
    ratios.back().minCores = 2;
    return RunBenchmarksWithRatios(argc, argv, ratios);
}
