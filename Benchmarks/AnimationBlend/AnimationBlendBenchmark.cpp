/*
 * Times a crowd of animated characters that keep cross-fading between two clips, and sets that
 * against the bare evaluation of the same number of rotation curves. GetCrowd builds the engine,
 * the clips and the characters on its first call, and both benchmarks share the result, so that
 * cost falls outside the timed loops. BM_CrossFadingCrowd drives the characters through Animation,
 * while BM_CachedEvaluations reads the curves straight from the clips. Both report the same number
 * of items per iteration, which makes their rates comparable.
 */
#include <benchmark/benchmark.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"

namespace
{
const int kCharacters = 100;
const int kBones = 30;
const int kKeys = 8;
const float kStep = 1.0f / 60.0f;

void RegisterBlendBenchmarkClasses()
{
    RegisterClass_TimeManager();
    RegisterClass_AnimationClip();
    RegisterClass_Animation();
}

AnimationClip* MakeClip(const char* name, unsigned seed)
{
    AnimationClip* clip = static_cast<AnimationClip*>(Object::CreateObjectByClassID(ClassID(AnimationClip), 0, kMemBaseObject, CreateAndRegister));
    clip->AwakeAfterLoad(4);
    clip->SetName(name);
    clip->m_WrapMode = 2;
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    const char* const components[4] = { "x", "y", "z", "w" };
    for (int bone = 0; bone < kBones; ++bone)
    {
        const std::string path = "Bone" + std::to_string(bone);
        for (int c = 0; c < 4; ++c)
        {
            AnimationCurve curve;
            for (int k = 0; k < kKeys; ++k)
            {
                Keyframe key(float(k) * 0.25f, c == 3 ? 1.0f : 0.3f * value(random));
                key.inSlope = key.outSlope = value(random);
                curve.AddKey(key);
            }
            clip->SetCurve(path, 4, PPtr<MonoScript>(), std::string("localRotation.") + components[c], &curve);
        }
    }
    return clip;
}

struct Crowd
{
    AnimationClip* walk = nullptr;
    AnimationClip* run = nullptr;
    std::vector<Animation*> animations;
    double time = 0.0;
};

// The walk pointer doubles as the built flag: while it is null the engine has not been set up.
// Classes must be registered and the time manager installed before the clips and characters are
// made.
Crowd& GetCrowd()
{
    static Crowd s_Crowd;
    if (s_Crowd.walk != nullptr)
        return s_Crowd;
    InitializeGameObjectTestEngine(&RegisterBlendBenchmarkClasses);
    SetManager(ManagerTable::kTimeManager, static_cast<GameManager*>(Object::CreateObjectByClassID(ClassID(TimeManager), 0, kMemBaseObject, CreateAndRegister)));
    s_Crowd.walk = MakeClip("Walk", 3);
    s_Crowd.run = MakeClip("Run", 5);
    for (int c = 0; c < kCharacters; ++c)
    {
        // The children are named Bone0 to Bone29, the same strings MakeClip uses as curve paths.
        // Change one side and the other must follow, or the curves name no child.
        Vorna::GameObject* root = NewGameObject(("Character" + std::to_string(c)).c_str(), { 4, 111 });
        for (int bone = 0; bone < kBones; ++bone)
            NewChild(root, ("Bone" + std::to_string(bone)).c_str(), { 4 });
        Animation* animation = static_cast<Animation*>(root->QueryComponentExactType(ClassID(Animation)));
        animation->AddClip(s_Crowd.walk, "Walk", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), false);
        animation->AddClip(s_Crowd.run, "Run", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), false);
        animation->Play("Walk", 0);
        s_Crowd.animations.push_back(animation);
    }
    return s_Crowd;
}

// Each frame every character advances, and one in ten starts a cross-fade to its other clip, so
// two states of each character are mostly blending.
void BM_CrossFadingCrowd(benchmark::State& state)
{
    Crowd& crowd = GetCrowd();
    int frame = 0;
    for (auto _ : state)
    {
        // The time lives in the shared crowd, so it keeps rising over repeated runs even though
        // frame starts again from 0.
        crowd.time += kStep;
        for (int c = 0; c < kCharacters; ++c)
        {
            Animation* animation = crowd.animations[size_t(c)];
            // Adding c staggers the fades: frame 0 starts characters 0, 10, 20 and so on, frame 1
            // starts 9, 19, 29. Each character switches every 10 frames, about 0.167 s, and a fade
            // of 0.15 s fills nine of them.
            if ((frame + c) % 10 == 0)
                animation->CrossFade(animation->GetState("Walk")->GetWeight() > 0.5f ? "Run" : "Walk", 0.15f, 0);
            animation->UpdateAnimation(crowd.time);
        }
        ++frame;
    }
    // One item is one bone in one clip: 100 * 30 * 2 = 6000 per frame.
    state.SetItemsProcessed(int64_t(state.iterations()) * kCharacters * kBones * 2);
}

// As many cached evaluations of the same rotation curves, summed, with nothing else.
void BM_CachedEvaluations(benchmark::State& state)
{
    Crowd& crowd = GetCrowd();
    // These point into the clips' own records, so the clips must not gain or lose curves while the
    // list is in use.
    std::vector<QuaternionAnimationCurve*> curves;
    for (AnimationClip* clip : { crowd.walk, crowd.run })
        for (QuaternionCurve& record : clip->GetRotationCurves())
            curves.push_back(&record.curve);
    float t = 0.0f;
    for (auto _ : state)
    {
        t += kStep;
        // The last key is at 1.75 s, so wrapping there keeps t inside the keyed range. One
        // subtraction is enough because a step is only 1/60 s.
        if (t >= 1.75f)
            t -= 1.75f;
        Quaternionf sum(0.0f, 0.0f, 0.0f, 0.0f);
        for (int c = 0; c < kCharacters; ++c)
            for (QuaternionAnimationCurve* curve : curves)
                sum = sum + curve->EvaluateClamp(t);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kCharacters * kBones * 2);
}
} // namespace

int main(int argc, char** argv)
{
    // Repetitions(5) adds "/repeats:5" to the reported name, and the ratio below looks the results
    // up by that full name.
    benchmark::RegisterBenchmark("BM_CrossFadingCrowd", BM_CrossFadingCrowd)->Repetitions(5)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_CachedEvaluations", BM_CachedEvaluations)->Repetitions(5)->ReportAggregatesOnly(true);
    return RunBenchmarksWithRatios(argc, argv,
                                   { { "100 characters x 30 bones cross-fading vs as many cached curve evaluations", "BM_CrossFadingCrowd/repeats:5",
                                       "BM_CachedEvaluations/repeats:5", 3.0 } },
                                   // The crowd's repetitions and the reference's in turn, so that both
                                   // see the same spells of a shared host.
                                   { "BM_" });
}
