#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdlib.h>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Persistence/LoadedObjectAwakeQueue.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/PreloadManager.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tools/DataTool/DataFileBuilder.h"

namespace
{
const int kObjectCount = 10000;
const int kLargeObjectCount = 100000;
const int kChainLength = 10;

std::string s_Folder;
std::string s_FlatLevel;
std::string s_DeepLevel;
std::string s_LargeFlatLevel;

std::string Ref(int path)
{
    return "#" + std::to_string(path);
}

// Game object i at path 2i + 1, its transform at 2i + 2; with chains, every run of chainLength
// objects is one chain, each transform the child of the one before.
Json LevelObjects(int objectCount, int chainLength)
{
    Json objects = Json::array();
    for (int i = 0; i < objectCount; i++)
    {
        int gameObject = 2 * i + 1;
        int transform = gameObject + 1;
        int inChain = i % chainLength;
        Json components = Json::array({ Json{ { "first", 4 }, { "second", Ref(transform) } } });
        objects.push_back(Json{ { "class", "GameObject" }, { "path", gameObject },
                                { "fields", Json{ { "m_Component", components }, { "m_Name", "Object" + std::to_string(i) }, { "m_IsActive", 1 } } } });
        Json fields = Json{ { "m_GameObject", Ref(gameObject) }, { "m_LocalPosition", Json{ { "x", i }, { "y", 0 }, { "z", 0 } } } };
        if (inChain > 0)
            fields["m_Father"] = Ref(transform - 2);
        if (inChain + 1 < chainLength)
            fields["m_Children"] = Json::array({ Ref(transform + 2) });
        objects.push_back(Json{ { "class", "Transform" }, { "path", transform }, { "fields", fields } });
    }
    return objects;
}

bool WriteLevel(const std::string& path, int objectCount, int chainLength)
{
    DataFileBuilder builder;
    builder.AddSource(Json{ { "objects", LevelObjects(objectCount, chainLength) } }, path);
    std::vector<UInt8> bytes = builder.Build();
    return WriteBytesToFile(bytes.data(), bytes.size(), path);
}

void DestroySceneGameObjects()
{
    std::vector<SInt32> ids;
    CollectSceneGameObjects(ids);
    for (SInt32 id : ids)
    {
        Object* object = InstanceIDToObject(id);
        Vorna::GameObject* gameObject = CastByClassID<Vorna::GameObject>(object);
        // Children go with their root.
        Transform* transform = gameObject != NULL ? gameObject->QueryComponent<Transform>() : NULL;
        if (transform != NULL && transform->GetParent() == NULL)
            DestroyObjectImmediate(gameObject);
    }
}

// Opening the file to the last Awake, as a script's additive level load that must finish at once.
void LoadLevel(benchmark::State& state, const std::string& path, int objectCount)
{
    for (auto _ : state)
    {
        PreloadLevelOperation* operation = QueueLevelLoad(path, "", 1, PreloadLevelOperation::kLoadLevelAdditive, true);
        GetPreloadManager().CompleteAll();
        operation->Release();
        state.PauseTiming();
        std::vector<SInt32> ids;
        CollectSceneGameObjects(ids);
        if ((int)ids.size() != objectCount)
            state.SkipWithError("the level did not load every object");
        DestroySceneGameObjects();
        state.ResumeTiming();
    }
}

void BM_LevelLoadFlat(benchmark::State& state)
{
    LoadLevel(state, s_FlatLevel, kObjectCount);
}

void BM_LevelLoadDeep(benchmark::State& state)
{
    LoadLevel(state, s_DeepLevel, kObjectCount);
}

void BM_LevelLoadLargeFlat(benchmark::State& state)
{
    LoadLevel(state, s_LargeFlatLevel, kLargeObjectCount);
}

// What the in-memory references do beside making, registering and linking the objects.
enum Finish
{
    kNoAwake,
    // Each object awoken as the engine's own creation (AddComponent) does: only then is it in the
    // scene, as a loaded object is.
    kAwake,
    // What a load does to its objects after reading them: the checks, then Awake in the loader's order.
    kCheckAndAwake,
};

// The same objects made and linked in memory: allocation, registration and the fields, no file.
void MakeInMemory(benchmark::State& state, int objectCount, int chainLength, Finish finish = kNoAwake)
{
    std::vector<Vorna::GameObject*> made(objectCount);
    std::vector<Object*> objects;
    objects.reserve(2 * objectCount);
    for (auto _ : state)
    {
        objects.clear();
        Transform* previous = NULL;
        for (int i = 0; i < objectCount; i++)
        {
            Vorna::GameObject* gameObject = static_cast<Vorna::GameObject*>(
                Object::CreateObjectByClassID(Vorna::GameObject::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
            Transform* transform = static_cast<Transform*>(
                Object::CreateObjectByClassID(Transform::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
            gameObject->SetName(("Object" + std::to_string(i)).c_str());
            gameObject->SetActiveFlagInternal(true);
            transform->SetGameObjectInternal(gameObject);
            gameObject->AddComponentInternal(transform);
            transform->SetLocalPosition(Vector3f((float)i, 0, 0));
            if (i % chainLength > 0)
            {
                transform->SetParentInternal(previous);
                previous->GetChildrenInternal().push_back(transform);
            }
            if (finish == kAwake)
            {
                gameObject->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
                transform->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
            }
            previous = transform;
            made[i] = gameObject;
            objects.push_back(gameObject);
            objects.push_back(transform);
        }
        if (finish == kCheckAndAwake)
        {
            CheckConsistencyOfLoadedObjects(objects, "memory");
            LoadedObjectAwakeQueue queue;
            queue.Reserve(objects.size());
            for (Object* object : objects)
                queue.Add(*object);
            queue.AwakeInOrder(kDidLoadFromDisk | kDidLoadThreaded);
        }
        state.PauseTiming();
        // The roots first: destroying one destroys its children, which the loop must not touch after.
        std::vector<Vorna::GameObject*> roots;
        for (Vorna::GameObject* gameObject : made)
            if (gameObject->QueryComponent<Transform>()->GetParent() == NULL)
                roots.push_back(gameObject);
        for (Vorna::GameObject* root : roots)
            DestroyObjectImmediate(root);
        state.ResumeTiming();
    }
}

void BM_InMemoryFlat(benchmark::State& state)
{
    MakeInMemory(state, kObjectCount, 1);
}

void BM_InMemoryDeep(benchmark::State& state)
{
    MakeInMemory(state, kObjectCount, kChainLength);
}

void BM_InMemoryFlatAwoken(benchmark::State& state)
{
    MakeInMemory(state, kObjectCount, 1, kAwake);
}

void BM_InMemoryFlatCheckedAndAwoken(benchmark::State& state)
{
    MakeInMemory(state, kObjectCount, 1, kCheckAndAwake);
}

// The same objects made with the engine's own calls, as a script's new GameObject makes them (a
// flat level's: each is a root).
void MakeByEngineCalls(benchmark::State& state, int objectCount)
{
    static const char* const kTransform[] = { "Transform", NULL };
    std::vector<Vorna::GameObject*> made(objectCount);
    for (auto _ : state)
    {
        for (int i = 0; i < objectCount; i++)
        {
            Vorna::GameObject* gameObject = CreateGameObject(("Object" + std::to_string(i)).c_str(), kTransform);
            gameObject->QueryComponent<Transform>()->SetLocalPosition(Vector3f((float)i, 0, 0));
            made[i] = gameObject;
        }
        state.PauseTiming();
        for (Vorna::GameObject* gameObject : made)
            DestroyObjectImmediate(gameObject);
        state.ResumeTiming();
    }
}

void BM_InMemoryFlatByEngineCalls(benchmark::State& state)
{
    MakeByEngineCalls(state, kObjectCount);
}

void BM_InMemoryLargeFlatByEngineCalls(benchmark::State& state)
{
    MakeByEngineCalls(state, kLargeObjectCount);
}

void BM_InMemoryLargeFlat(benchmark::State& state)
{
    MakeInMemory(state, kLargeObjectCount, 1);
}

// The load runs on the loading thread and the main thread: the process's CPU time counts both.
BENCHMARK(BM_LevelLoadFlat)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_InMemoryFlat)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_InMemoryFlatAwoken)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_InMemoryFlatCheckedAndAwoken)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_InMemoryFlatByEngineCalls)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_LevelLoadDeep)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_InMemoryDeep)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
// Ten times the objects: a linear load keeps the ratio of the small level.
BENCHMARK(BM_LevelLoadLargeFlat)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_InMemoryLargeFlat)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_InMemoryLargeFlatByEngineCalls)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
} // namespace

int main(int argc, char** argv)
{
    char folderTemplate[] = "/tmp/vorna-level-load-XXXXXX";
    if (mkdtemp(folderTemplate) == NULL)
    {
        std::perror("bench_level_load: no temporary folder");
        return 1;
    }
    s_Folder = folderTemplate;
    s_FlatLevel = s_Folder + "/flat";
    s_DeepLevel = s_Folder + "/deep";
    s_LargeFlatLevel = s_Folder + "/large-flat";

    PersistentManager* persistent = new PathNamePersistentManager();
    InitializeEngine();
    InitializeEngineGraphics();
    InstallPreloadManagerHooks();
    LevelIntegrationHooks hooks = GetLevelIntegrationHooks();
    hooks.integrateAdditiveLevel = &IntegrateAdditiveLevel;
    SetLevelIntegrationHooks(hooks);

    int status = 1;
    if (!WriteLevel(s_FlatLevel, kObjectCount, 1) || !WriteLevel(s_DeepLevel, kObjectCount, kChainLength) ||
        !WriteLevel(s_LargeFlatLevel, kLargeObjectCount, 1))
        std::fprintf(stderr, "bench_level_load: cannot write the levels in %s\n", s_Folder.c_str());
    else
    {
        status = RunBenchmarksWithRatios(argc, argv, {
            // Judged against the objects made as a script makes them. The three shortcuts below it
            // show what each step of making an object live costs: the bare objects are never
            // awoken, so never in the scene; the next are awoken one by one as they are made; the
            // third are checked, then awoken, as a load checks and awakes its objects.
            { "level load flat / objects made by the engine's calls", "BM_LevelLoadFlat/process_time", "BM_InMemoryFlatByEngineCalls/process_time", 1.5, 15e6 },
            { "level load flat / objects made in memory (never awoken)", "BM_LevelLoadFlat/process_time", "BM_InMemoryFlat/process_time", 0 },
            { "level load flat / objects made and awoken in memory", "BM_LevelLoadFlat/process_time", "BM_InMemoryFlatAwoken/process_time", 0 },
            { "level load flat / objects made in memory, checked and awoken", "BM_LevelLoadFlat/process_time", "BM_InMemoryFlatCheckedAndAwoken/process_time", 0 },
            { "level load deep / objects made in memory (never awoken)", "BM_LevelLoadDeep/process_time", "BM_InMemoryDeep/process_time", 2.5 },
            { "level load flat 100,000 / objects made by the engine's calls", "BM_LevelLoadLargeFlat/process_time", "BM_InMemoryLargeFlatByEngineCalls/process_time", 1.5 },
            { "level load flat 100,000 / objects made in memory (never awoken)", "BM_LevelLoadLargeFlat/process_time", "BM_InMemoryLargeFlat/process_time", 0 },
        }, { "^BM_(LevelLoad|InMemory)Flat", "^BM_(LevelLoad|InMemory)Deep", "^BM_(LevelLoad|InMemory)LargeFlat" });
    }

    DestroyPreloadManager();
    CleanupEngine();
    delete persistent;
    DeleteFileOrDirectory(s_Folder);
    return status;
}
