#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "Benchmarks/Support/BenchmarkInTurn.h"
#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Platform/PhysicsKit/PhysicsKitBareBoxWorld.h"
#include "Platform/PhysicsKit/PhysicsKitSDK.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/CapsuleCollider.h"
#include "Runtime/Dynamics/PhysicsClasses.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/RegisterAllClasses.h"

namespace
{
const float kStep = 0.02f;

enum Scene
{
    kPile = 0,    // 1,000 boxes dropped in a 10 x 10 column of 10 layers
    kFalling = 1, // 5,000 boxes falling in two layers of 50 x 50
    kPyramid = 2, // 5,050 boxes in a pyramid 100 wide, one box deep
};

void RegisterBenchmarkClasses()
{
    static bool s_Registered = false;
    if (s_Registered)
        return;
    s_Registered = true;
    RegisterPhysicsClasses();
    RegisterAllClasses();
    Object::InitializeAllClasses();
    Vorna::GameObject::InitializeMessageIdentifiers();
    InitializeManagerTable();
    Object::CallPostInitializeClasses();
    Vorna::GameObject::InitializeMessageHandlers();
}

PhysicsManager& BenchmarkManager()
{
    RegisterBenchmarkClasses();
    if (GetPhysicsManagerPtr() == nullptr)
    {
        Object* manager = Object::CreateObjectByClassID(PhysicsManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
        SetManager(ManagerTable::kPhysicsManager, static_cast<GameManager*>(manager));
        manager->AwakeAfterLoad(0);
        Object* time = Object::CreateObjectByClassID(ClassID(TimeManager), 0, kMemBaseObject, CreateAndRegister);
        time->Reset();
        time->AwakeAfterLoad(0);
        SetManager(ManagerTable::kTimeManager, static_cast<GameManager*>(time));
        GetTimeManagerPtr()->SetFixedDeltaTime(kStep);
    }
    return *GetPhysicsManagerPtr();
}

// Box centres of a scene, the floor excluded.
std::vector<Vector3f> SceneBoxes(int scene)
{
    std::vector<Vector3f> boxes;
    if (scene == kPile)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                for (int z = 0; z < 10; ++z)
                    boxes.push_back(Vector3f(x * 1.1f + (y % 2) * 0.3f, 0.5f + y * 1.2f, z * 1.1f));
    else if (scene == kFalling)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 50; ++x)
                for (int z = 0; z < 50; ++z)
                    boxes.push_back(Vector3f(x * 2.0f, 20.0f + y * 3.0f, z * 2.0f));
    else
        for (int row = 0; row < 100; ++row)
            for (int i = 0; i < 100 - row; ++i)
                boxes.push_back(Vector3f(row * 0.5f + i * 1.0f, 0.5f + row * 1.0f, 0));
    return boxes;
}

// A scene's boxes as game objects with a rigidbody and a box collider each, over a floor, in the
// physics manager's world; they leave it again with the scene.
struct ManagerScene
{
    std::vector<Vorna::GameObject*> made;

    explicit ManagerScene(int scene)
    {
        BenchmarkManager();
        const char* names[] = { "Transform", nullptr };
        Vorna::GameObject* floor = CreateGameObject("Floor", names);
        floor->QueryComponent<Transform>()->SetPosition(Vector3f(50, -0.5f, 50));
        static_cast<BoxCollider*>(AddComponent(*floor, BoxCollider::GetClassIDStatic()))->SetSize(Vector3f(400, 1, 400));
        made.push_back(floor);
        for (const Vector3f& at : SceneBoxes(scene))
        {
            Vorna::GameObject* box = CreateGameObject("Box", names);
            box->QueryComponent<Transform>()->SetPosition(at);
            AddComponent(*box, Rigidbody::GetClassIDStatic());
            AddComponent(*box, BoxCollider::GetClassIDStatic());
            made.push_back(box);
        }
    }

    ~ManagerScene()
    {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            DestroyObjectImmediate(*it);
        GetPhysicsManagerPtr()->RebuildWorld();
    }
};

void BM_PhysicsManagerFixedUpdate(benchmark::State& state)
{
    ManagerScene scene((int)state.range(0));
    PhysicsManager& manager = *GetPhysicsManagerPtr();
    for (auto _ : state)
        manager.FixedUpdate();
}

// A bare Bullet world of a scene's boxes over the same floor.
void AddBareScene(PhysicsKitBareBoxWorld& world, int scene)
{
    const float floorAt[3] = { 50, -0.5f, 50 }, floorHalf[3] = { 200, 0.5f, 200 }, half[3] = { 0.5f, 0.5f, 0.5f };
    world.AddStaticBox(floorAt, floorHalf);
    for (const Vector3f& at : SceneBoxes(scene))
        world.AddDynamicBox(at.GetPtr(), half, 1.0f);
}

void BareBulletStep(benchmark::State& state, bool handOutPoses)
{
    PhysicsKitBareBoxWorld world(handOutPoses);
    AddBareScene(world, (int)state.range(0));
    for (auto _ : state)
        world.Step(kStep);
}

void BM_BareBulletStep(benchmark::State& state)
{
    BareBulletStep(state, false);
}

// The manager also hands every awake body's pose out (to its transform): Bullet's own way of
// doing that is a motion state per body, which its step keeps up to date.
void BM_BareBulletStepWithPoses(benchmark::State& state)
{
    BareBulletStep(state, true);
}

// The manager's fixed step of a fresh scene and bare Bullet's step of the same scene (handing its
// poses to motion states or not), stepped in turn: a round is 100 steps of each.
const int kStepsInTurn = 100;
const int kRoundsInTurn = 9;
InTurnRounds gPile, gPileWithPoses;

struct ManagerAndBareBullet : SteppedPair
{
    ManagerScene manager;
    PhysicsKitBareBoxWorld bare;

    ManagerAndBareBullet(int scene, bool handOutPoses) : manager(scene), bare(handOutPoses) { AddBareScene(bare, scene); }
    void StepMeasured() override { GetPhysicsManagerPtr()->FixedUpdate(); }
    void StepReference() override { bare.Step(kStep); }
};

void ManagerAndBareBulletInTurn(benchmark::State& state, InTurnRounds& rounds, bool handOutPoses)
{
    const int scene = (int)state.range(0);
    RunRoundsInTurn(
        state, rounds, [scene, handOutPoses]() { return std::unique_ptr<SteppedPair>(new ManagerAndBareBullet(scene, handOutPoses)); },
        kStepsInTurn);
}

void BM_FixedUpdateAndBulletInTurn(benchmark::State& state)
{
    ManagerAndBareBulletInTurn(state, gPile, false);
}

void BM_FixedUpdateAndBulletWithPosesInTurn(benchmark::State& state)
{
    ManagerAndBareBulletInTurn(state, gPileWithPoses, true);
}

// The kit scene alone, actors made from descriptions, no components.
void BM_KitSceneStep(benchmark::State& state)
{
    BenchmarkManager();
    PhysicsKitScene* scene = GetPhysicsSDK()->CreateScene();
    std::vector<PhysicsKitShapeDesc> shapes(1);
    PhysicsKitActorDesc desc;
    desc.shapes = shapes.data();
    desc.shapeCount = 1;
    desc.position[0] = 50, desc.position[1] = -0.5f, desc.position[2] = 50;
    shapes[0].dimensions[0] = 200, shapes[0].dimensions[1] = 0.5f, shapes[0].dimensions[2] = 200;
    scene->CreateActor(desc);
    shapes[0].dimensions[0] = shapes[0].dimensions[1] = shapes[0].dimensions[2] = 0.5f;
    desc.dynamic = true;
    for (const Vector3f& at : SceneBoxes((int)state.range(0)))
    {
        std::copy(at.GetPtr(), at.GetPtr() + 3, desc.position);
        scene->CreateActor(desc);
    }
    for (auto _ : state)
        scene->Simulate(kStep);
    GetPhysicsSDK()->ReleaseScene(scene);
}

// Capsules scattered over a 100 m square; both sides answer the same random spheres.
struct CapsuleField
{
    std::vector<CapsuleCollider*> capsules;
    std::vector<Vector3f> centres;
};

CapsuleField& Capsules()
{
    static CapsuleField field;
    if (!field.capsules.empty())
        return field;
    BenchmarkManager();
    std::mt19937 random(500);
    std::uniform_real_distribution<float> place(0, 100);
    const char* names[] = { "Transform", nullptr };
    for (int i = 0; i < 500; ++i)
    {
        Vorna::GameObject* object = CreateGameObject("Capsule", names);
        object->QueryComponent<Transform>()->SetPosition(Vector3f(place(random), 1, place(random)));
        CapsuleCollider* capsule = static_cast<CapsuleCollider*>(AddComponent(*object, CapsuleCollider::GetClassIDStatic()));
        capsule->SetRadius(0.5f);
        capsule->SetHeight(2);
        field.capsules.push_back(capsule);
    }
    for (int i = 0; i < 1000; ++i)
        field.centres.push_back(Vector3f(place(random), 1, place(random)));
    return field;
}

size_t OracleOverlap(const CapsuleField& field, const Vector3f& centre, float radius)
{
    size_t count = 0;
    for (CapsuleCollider* capsule : field.capsules)
    {
        Vector3f base = capsule->GetGameObject()->QueryComponent<Transform>()->GetPosition();
        float along = std::min(0.5f, std::max(-0.5f, centre.y - base.y));
        Vector3f closest(base.x, base.y + along, base.z);
        count += Magnitude(centre - closest) <= radius + 0.5f;
    }
    return count;
}

void BM_OverlapSphere(benchmark::State& state)
{
    CapsuleField& field = Capsules();
    PhysicsManager& manager = *GetPhysicsManagerPtr();
    std::vector<size_t> expected;
    for (const Vector3f& centre : field.centres)
        expected.push_back(OracleOverlap(field, centre, 8));
    size_t i = 0, found = 0;
    for (auto _ : state)
    {
        size_t at = i++ % field.centres.size();
        size_t count = manager.OverlapSphere(field.centres[at], 8, -1).size();
        if (count != expected[at])
            state.SkipWithError("the query and the oracle disagree");
        found += count;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_OverlapSphereOracle(benchmark::State& state)
{
    CapsuleField& field = Capsules();
    size_t i = 0, found = 0;
    for (auto _ : state)
    {
        found += OracleOverlap(field, field.centres[i++ % field.centres.size()], 8);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations());
}
} // namespace

BENCHMARK(BM_PhysicsManagerFixedUpdate)->Arg(kPile)->Arg(kFalling)->Arg(kPyramid)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitSceneStep)->Arg(kPile)->Arg(kFalling)->Arg(kPyramid)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBulletStep)->Arg(kPile)->Arg(kFalling)->Arg(kPyramid)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBulletStepWithPoses)->Arg(kPile)->Arg(kFalling)->Arg(kPyramid)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedUpdateAndBulletInTurn)->Arg(kPile)->Iterations(kRoundsInTurn)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FixedUpdateAndBulletWithPosesInTurn)->Arg(kPile)->Iterations(kRoundsInTurn)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapSphereOracle)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    const std::vector<BenchmarkRatio> ratios = {
        { "fixed step, 5,000 boxes falling", "BM_PhysicsManagerFixedUpdate/1/iterations:100", "BM_BareBulletStep/1/iterations:100", 1.25 },
        { "fixed step, 5,050-box pyramid", "BM_PhysicsManagerFixedUpdate/2/iterations:100", "BM_BareBulletStep/2/iterations:100", 1.25 },
        { "fixed step, 5,000 boxes falling, against bare Bullet handing its poses to motion states", "BM_PhysicsManagerFixedUpdate/1/iterations:100", "BM_BareBulletStepWithPoses/1/iterations:100", 1.25 },
        { "fixed step, 5,050-box pyramid, against bare Bullet handing its poses to motion states", "BM_PhysicsManagerFixedUpdate/2/iterations:100", "BM_BareBulletStepWithPoses/2/iterations:100", 1.25 },
        { "kit scene alone, 5,050-box pyramid", "BM_KitSceneStep/2/iterations:100", "BM_BareBulletStep/2/iterations:100", 1.25 },
        { "sphere overlap, 500 capsules (against the brute-force pass)", "BM_OverlapSphere", "BM_OverlapSphereOracle", 1.0 },
    };
    // The 1,000 piling boxes (the shortest steps of the three scenes) against Bullet: the two stepped
    // in turn (whole repetitions of the one after the other's let a spell of the host fall on one
    // side alone).
    AddInTurnRatio("fixed step, 1,000 boxes piling", &gPile, 1.25);
    AddInTurnRatio("fixed step, 1,000 boxes piling, against bare Bullet handing its poses to motion states", &gPileWithPoses, 1.25);
    return RunBenchmarksWithRatios(argc, argv, ratios);
}
