#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include <nlohmann/json.hpp>

#include "Tools/DataTool/TypeTreeJson.h"

// Records the player's messages it receives: "OnApplicationPause", "OnApplicationQuit" and
// "OnLevelWasLoaded"; cancels the quit while CancelQuits() is set.
class StartupProbe : public Vorna::Component
{
    REGISTER_DERIVED_CLASS_WITH_ID(StartupProbe, Vorna::Component, 210)
    DECLARE_OBJECT_SERIALIZE(StartupProbe)

public:
    StartupProbe(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
    static void PostInitializeClass();
    static void InitializeClass() {}
    static void CleanupClass() {}
};

namespace StartupTest
{
struct Event
{
    SInt32 receiver;
    std::string message;
    int value;
};
std::vector<Event>& Events();
std::vector<Event> EventsNamed(const std::string& message);
bool& CancelQuits();
// How often the level switch re-seeded the random generators.
int& Reseeds();
// What the script listeners logged, in order.
std::vector<std::string>& ScriptLog();
// A game object made at run time with a transform and the script listener of the test assembly.
Vorna::GameObject* NewListenerObject(const char* name);

// Data folders written once per binary (all with the levels "First", "Second" and "Third"): "Good" (the five preloaded managers at their file IDs, the
// script manager with the test assembly, a game object at the time manager's file ID, a
// level-0 scene with render settings, and a second level without), "WrongClass" (a game object
// at file ID 1), "TwoPlayerSettings" (a second one at file ID 30) and "NoMainData" (empty). In
// "Good" the first level has lightmap settings with two lightmaps whose first references are the
// game object "FirstLevelObject" and its transform; the third one (level1) has renderers "Lit0" to
// "Lit2" on lightmaps 0 to 2 and "Unlit254", "Unlit255", and three lightmaps whose first
// references are the game objects "Lit0" to "Lit2".
std::string DataFolder(const std::string& name);

// A game object made at run time with a transform and a probe.
Vorna::GameObject* NewProbeObject(const char* name, bool active = true);
Vorna::GameObject* FindGameObject(const std::string& name);
// One frame of the player loop, a tenth of a second of the test clock later.
void RunFrame();
// The engine classes of the next start (the probe's callbacks are gone after a clean-up).
void RegisterStartupTestClasses();

// Data-tool descriptions: one object, the global managers of "Good", and a file built of objects
// (written with the classes of a started engine).
Json SourceObject(const char* className, int path, Json fields = Json::object(), const char* name = NULL);
Json GlobalManagerObjects();
void WriteDataFile(const std::string& path, const Json& objects);
// The test script assembly into the data folder's Managed folder.
void CopyStartupScripts(const std::string& dataFolder);
}

// Each test starts from a stopped engine and leaves it stopped: whatever it started is cleaned up
// (player clean-up without the script runtime, then the engine clean-up).
class StartupTestBase : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Script runtime start is done once per binary; this runs both start-up stages.
    bool StartEngine(const std::string& folder);
    // Both stages and the first level; asserts on failure.
    void StartWithFirstLevel(const std::string& folder);
    void StopEngine();

    bool m_Started = false;
};
