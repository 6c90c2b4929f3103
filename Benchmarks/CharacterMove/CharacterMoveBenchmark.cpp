/*
 * Times SimpleMove on 200 character controllers standing on one large floor box, against the
 * capsule sweeps that such a move needs at the least. Characters sets the engine up and creates
 * the controllers on first use, and both benchmarks work on that same list. BM_CharacterSimpleMove
 * moves the characters, while BM_KitSweeps reads their current positions and calls the physics kit
 * directly without moving them. The setup must come before the dynamics scene is fetched.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Benchmarks/Support/BenchmarkRatio.h"
#include "Platform/PhysicsKit/PhysicsKitQueries.h"
#include "Platform/PhysicsKit/PhysicsKitScene.h"
#include "Platform/PhysicsKit/PhysicsKitShape.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/CharacterController.h"
#include "Runtime/Dynamics/PhysicsClasses.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/RegisterAllClasses.h"

namespace
{
const int kCharacters = 200;

// Brings up the classes, the managers and the floor once per process. The order matters: classes
// are registered before they are initialized, and the manager table exists before managers are put
// into it.
void SetUpEngine()
{
    static bool s_Done = false;
    if (s_Done)
        return;
    s_Done = true;
    RegisterPhysicsClasses();
    RegisterAllClasses();
    Object::InitializeAllClasses();
    Vorna::GameObject::InitializeMessageIdentifiers();
    InitializeManagerTable();
    Object::CallPostInitializeClasses();
    Vorna::GameObject::InitializeMessageHandlers();
    Object* manager = Object::CreateObjectByClassID(PhysicsManager::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister);
    SetManager(ManagerTable::kPhysicsManager, static_cast<GameManager*>(manager));
    manager->AwakeAfterLoad(0);
    Object* time = Object::CreateObjectByClassID(ClassID(TimeManager), 0, kMemBaseObject, CreateAndRegister);
    time->Reset();
    time->AwakeAfterLoad(0);
    SetManager(ManagerTable::kTimeManager, static_cast<GameManager*>(time));
    // A capture rate of 50 fixes the frame at 1/50 s whatever the real speed of the host. Time is
    // updated once here and not in the timed loops, so each move covers the same time step.
    GetTimeManagerPtr()->SetCaptureFramerate(50);
    GetTimeManagerPtr()->Update();

    // The list of component names ends with a null pointer.
    const char* names[] = { "Transform", nullptr };
    Vorna::GameObject* floor = CreateGameObject("Floor", names);
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0. Its 400 by 400 extent
    // reaches well beyond the characters, which start between 0 and 57 on x and 0 and 27 on z.
    floor->QueryComponent<Transform>()->SetPosition(Vector3f(0, -0.5f, 0));
    static_cast<BoxCollider*>(AddComponent(*floor, BoxCollider::GetClassIDStatic()))->SetSize(Vector3f(400, 1, 400));
}

std::vector<CharacterController*>& Characters()
{
    static std::vector<CharacterController*> s_Characters;
    // An empty list means nothing has been built yet. Whichever benchmark runs first pays for the
    // setup, before its timed loop begins.
    if (s_Characters.empty())
    {
        SetUpEngine();
        const char* names[] = { "Transform", nullptr };
        for (int i = 0; i < kCharacters; ++i)
        {
            Vorna::GameObject* made = CreateGameObject("Character", names);
            // Rows of 20 with 3 units between neighbours: character 45 starts at x = 15, z = 6.
            made->QueryComponent<Transform>()->SetPosition(Vector3f((i % 20) * 3.0f, 1.1f, (i / 20) * 3.0f));
            s_Characters.push_back(static_cast<CharacterController*>(AddComponent(*made, CharacterController::GetClassIDStatic())));
        }
    }
    return s_Characters;
}

void BM_CharacterSimpleMove(benchmark::State& state)
{
    std::vector<CharacterController*>& characters = Characters();
    float direction = 1;
    // Back and forth on both axes: a walk that kept drifting one way would pile the rows into
    // each other, and every later repetition would time more slides than the one before.
    for (auto _ : state)
    {
        // Two successive iterations ask for opposite moves, so the characters stay near their
        // starting places.
        direction = -direction;
        for (CharacterController* character : characters)
            character->SimpleMove(Vector3f(direction, 0, 0.5f * direction));
    }
}

// What a grounded walking move sweeps: up by the step, across, down again.
void BM_KitSweeps(benchmark::State& state)
{
    std::vector<CharacterController*>& characters = Characters();
    // Fetched after Characters, whose first call creates the physics manager.
    PhysicsKitScene& scene = *GetDynamicsScene();
    PhysicsKitRaycastHit hits[16];
    for (auto _ : state)
        for (CharacterController* character : characters)
        {
            Vector3f p = character->GetGameObject()->QueryComponent<Transform>()->GetPosition();
            // The capsule's axis runs 0.7 below and above the centre, and with the radius of 0.38
            // the whole is 2.16 high. At the starting height of 1.1 its lower end is 0.02 above
            // the floor.
            const float start[3] = { p.x, p.y - 0.7f, p.z }, end[3] = { p.x, p.y + 0.7f, p.z };
            // The side sweep is one frame's walk: speeds of 1 and 0.5 over 1/50 s give 0.02 and
            // 0.01. The down sweep is 0.01 longer than the up sweep, so it reaches slightly below
            // the starting height.
            const float up[3] = { 0, 0.3f, 0 }, side[3] = { 0.02f, 0, 0.01f }, down[3] = { 0, -0.31f, 0 };
            // Each sweep starts inside the character's own shape, so that actor is passed as the
            // one to ignore.
            const PhysicsKitActor* self = &character->GetShape()->GetActor();
            benchmark::DoNotOptimize(PhysicsKitCapsuleSweepIgnoring(scene, start, end, 0.38f, up, 0xFFFFFFFFu, self, hits, 16));
            benchmark::DoNotOptimize(PhysicsKitCapsuleSweepIgnoring(scene, start, end, 0.38f, side, 0xFFFFFFFFu, self, hits, 16));
            benchmark::DoNotOptimize(PhysicsKitCapsuleSweepIgnoring(scene, start, end, 0.38f, down, 0xFFFFFFFFu, self, hits, 16));
        }
}

BENCHMARK(BM_CharacterSimpleMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitSweeps)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    const std::vector<BenchmarkRatio> ratios = {
        { "200 controllers, SimpleMove per frame (against the bare kit sweeps)", "BM_CharacterSimpleMove", "BM_KitSweeps", 1.5 },
    };
    return RunBenchmarksWithRatios(argc, argv, ratios);
}
