#pragma once

#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Utilities/dynamic_array.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

class Transform;

// What the test components saw, in order.
struct ComponentEvent
{
    SInt32 instanceID;
    std::string what;
    intptr_t value;
};
std::vector<ComponentEvent>& ComponentEvents();
// The events named what, as (instance ID, value) pairs.
std::vector<std::pair<SInt32, intptr_t> > EventsNamed(const std::string& what);

// Records its life-cycle calls and the messages it handles: "OnLayersChanged",
// "OnDidAddComponent", "OnTransformChanged" and "OnApplicationPause".
class TestComponent : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(TestComponent, Vorna::Component, 212)

public:
    TestComponent(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}

    int GetSupportedMessages() override { return supportedMessages; }
    void SupportedMessagesChanged(int mask) override;
    void OnWillDestroy() override;
    void Deactivate(int operation) override;
    void AwakeAfterLoad(int awakeMode) override;

    static void PostInitializeClass();
    static void InitializeClass() {}
    static void CleanupClass() {}

    int supportedMessages = 0;
};

// Registers nothing: receives what its base receives.
class DerivedTestComponent : public TestComponent
{
    REGISTER_DERIVED_CLASS_WITH_ID(DerivedTestComponent, TestComponent, 213)
public:
    DerivedTestComponent(MemLabelId label, ObjectCreationMode mode) : TestComponent(label, mode) {}
};

// Replaces its base's "OnLayersChanged" callback with its own ("LayersChangedOverride").
class OverridingTestComponent : public TestComponent
{
    REGISTER_DERIVED_CLASS_WITH_ID(OverridingTestComponent, TestComponent, 214)
public:
    OverridingTestComponent(MemLabelId label, ObjectCreationMode mode) : TestComponent(label, mode) {}
    static void PostInitializeClass();
    static void InitializeClass() {}
    static void CleanupClass() {}
};

// Registers "OnTransformChanged" with a float parameter: the tables refuse it.
class MismatchedComponent : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(MismatchedComponent, Vorna::Component, 215)
public:
    MismatchedComponent(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    static void PostInitializeClass();
    static void InitializeClass() {}
    static void CleanupClass() {}
};

// Registers "OnTransformChanged" and "OnJointBreak" with parameter 0 (any).
class AnyParameterComponent : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(AnyParameterComponent, Vorna::Component, 216)
public:
    AnyParameterComponent(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    static void PostInitializeClass();
    static void InitializeClass() {}
    static void CleanupClass() {}
};

// A general handler like the script behaviours': "General:<message name>" for every message
// marked for scripts; it claims to handle only the messages named in handles.
class GeneralHandlerComponent : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(GeneralHandlerComponent, Vorna::Component, 217)
public:
    GeneralHandlerComponent(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    static void PostInitializeClass();
    static void InitializeClass() {}
    static void CleanupClass() {}
    std::vector<std::string> handles;
};

// Runs the start-up registration sequence once per process: the classes (the engine-core ones,
// Transform, TagManager, the test components and those of registerMore), the registry, the
// message numbering, the manager table, the default tags and layers, the post-initialize
// callbacks and the message tables. The messages logged meanwhile are kept in StartupLog.
void InitializeGameObjectTestEngine(void (*registerMore)() = nullptr);
const std::vector<LogRecorder::Entry>& StartupLog();

// A game object with the name and one new component per class ID, each reset before it is
// added; activated when asked.
Vorna::GameObject* NewGameObject(const char* name, std::initializer_list<int> classIDs, bool activate = true);
Transform* TransformOf(Vorna::GameObject* gameObject);
// Parents child under parent (keeping world placement) and gives the child.
Vorna::GameObject* NewChild(Vorna::GameObject* parent, const char* name, std::initializer_list<int> classIDs);
// Tells the subtree it is destroyed, takes it out of its father and deletes components and game objects.
void DestroyGameObjectHierarchy(Vorna::GameObject* root);

// Destroys, at the end of the scope, the hierarchies of the game objects added that still exist.
class CreatedGameObjects
{
public:
    CreatedGameObjects() = default;
    CreatedGameObjects(const CreatedGameObjects&) = delete;
    CreatedGameObjects& operator=(const CreatedGameObjects&) = delete;
    ~CreatedGameObjects();
    Vorna::GameObject* Add(Vorna::GameObject* gameObject);

private:
    std::vector<SInt32> m_InstanceIDs;
};

// Fuzz input for a reader: on odd rounds the good bytes with a few bytes changed and cut at a
// random length, on even rounds up to maxRandom random bytes (mostly small values, which make
// plausible counts and lengths).
dynamic_array<UInt8> DamagedBytes(std::mt19937& random, const dynamic_array<UInt8>& good, int round, size_t maxRandom);
