/*
 * Builds particle system and particle renderer scenes from JSON and runs them through the dumper
 * and the runtime loader. The round trip tests require a rebuild from the dump to give the same
 * bytes; the loading tests check clamped values and resolved references. The damage tests alter
 * random bytes in a good file and require the readers to survive with values still in range.
 * Loading tests destroy the objects they brought in before they move on, because each load leaves
 * live objects behind.
 */
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Graphics/ParticleSystem/Modules/CollisionModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/RotationBySpeedModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/SubModule.h"
#include "Runtime/Graphics/ParticleSystem/Modules/UVModule.h"
#include "Runtime/Graphics/ParticleSystem/ParticleSystem.h"
#include "Runtime/Graphics/ParticleSystem/Renderer/ParticleSystemRenderer.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileDumper.h"

namespace
{
// Both curves are filled in, with two keys in one and one in the other, so a mix-up of the two
// would change the rebuilt bytes.
const char* const kCurve = R"({"scalar": 2, "minMaxState": 2,
    "maxCurve": {"m_Curve": [{"time": 0, "value": 1, "inSlope": 0, "outSlope": 0}, {"time": 1, "value": 3, "inSlope": 0, "outSlope": 0}],
                 "m_PreInfinity": 2, "m_PostInfinity": 2},
    "minCurve": {"m_Curve": [{"time": 0, "value": 0.5, "inSlope": 0, "outSlope": 0}], "m_PreInfinity": 2, "m_PostInfinity": 2}})";

Json Curve() { return Json::parse(kCurve); }

Json Gradient()
{
    Json g = Json::parse(R"({"minMaxState": 3, "minColor": {"rgba": 4278190335}, "maxColor": {"rgba": 4294967295}})");
    Json keys;
    // Eight keys are written though only 3 colour and 2 alpha keys are counted as used, so the
    // round trip covers the unused slots as well. Colours and times differ from key to key, for
    // example times 16000 and 18000 for key 2, so that keys out of order show up.
    for (int i = 0; i < 8; ++i)
    {
        keys["key" + std::to_string(i)] = Json{ { "rgba", 0x10203040u + unsigned(i) } };
        keys["ctime" + std::to_string(i)] = i * 8000;
        keys["atime" + std::to_string(i)] = i * 9000;
    }
    keys["m_NumColorKeys"] = 3;
    keys["m_NumAlphaKeys"] = 2;
    g["maxGradient"] = keys;
    g["minGradient"] = keys;
    return g;
}

// A game object with a transform, a particle system with every module set off its defaults, and a
// second system on its own game object as its sub-emitter.
Json ParticleScene()
{
    // Some values are picked to be corrected on load: 2.7 cycles in UVModule becomes 2, and the
    // empty range 0 to 0 in RotationBySpeedModule gets an upper end of 0.001.
    // LoadedModulesAreClampedAndReferencesResolve depends on both.
    Json system = Json::parse(R"({"m_GameObject": "Fx", "lengthInSec": 2.5, "startDelay": 0.25, "speed": 1.5, "randomSeed": 1234,
        "looping": false, "prewarm": true, "playOnAwake": false, "moveWithTransform": false})");
    system["InitialModule"] = { { "enabled", true }, { "startLifetime", Curve() }, { "startSpeed", Curve() }, { "startColor", Gradient() },
                                { "startSize", Curve() }, { "startRotation", Curve() }, { "gravityModifier", 0.5 }, { "inheritVelocity", 0.25 },
                                { "maxNumParticles", 77 } };
    system["ShapeModule"] = { { "enabled", true }, { "type", 5 }, { "radius", 2 }, { "angle", 30 }, { "boxX", 1 }, { "boxY", 2 }, { "boxZ", 3 },
                              { "placementMode", 1 }, { "m_Mesh", nullptr }, { "randomDirection", true } };
    system["EmissionModule"] = { { "enabled", true }, { "m_Type", 1 }, { "rate", Curve() }, { "cnt0", 1 }, { "cnt1", 2 }, { "cnt2", 3 }, { "cnt3", 4 },
                                 { "time0", 0.1 }, { "time1", 0.2 }, { "time2", 0.3 }, { "time3", 0.4 }, { "m_BurstCount", 3 } };
    system["SizeModule"] = { { "enabled", true }, { "curve", Curve() } };
    system["RotationModule"] = { { "enabled", true }, { "curve", Curve() } };
    system["ColorModule"] = { { "enabled", true }, { "gradient", Gradient() } };
    system["UVModule"] = { { "enabled", true }, { "frameOverTime", Curve() }, { "tilesX", 4 }, { "tilesY", 2 }, { "animationType", 1 },
                           { "rowIndex", 1 }, { "cycles", 2.7 }, { "randomRow", false } };
    system["VelocityModule"] = { { "enabled", true }, { "x", Curve() }, { "y", Curve() }, { "z", Curve() }, { "inWorldSpace", true } };
    system["ForceModule"] = { { "enabled", true }, { "x", Curve() }, { "y", Curve() }, { "z", Curve() }, { "inWorldSpace", true },
                              { "randomizePerFrame", true } };
    system["ClampVelocityModule"] = { { "enabled", true }, { "x", Curve() }, { "y", Curve() }, { "z", Curve() }, { "magnitude", Curve() },
                                      { "separateAxis", true }, { "dampen", 0.5 } };
    system["SizeBySpeedModule"] = { { "enabled", true }, { "curve", Curve() }, { "range", { { "x", 1 }, { "y", 3 } } } };
    system["RotationBySpeedModule"] = { { "enabled", true }, { "curve", Curve() }, { "range", { { "x", 0 }, { "y", 0 } } } };
    system["ColorBySpeedModule"] = { { "enabled", true }, { "gradient", Gradient() }, { "range", { { "x", 2 }, { "y", 4 } } } };
    system["CollisionModule"] = { { "enabled", true }, { "type", 0 }, { "plane0", "#20" }, { "plane1", nullptr }, { "plane2", nullptr },
                                  { "plane3", nullptr }, { "plane4", nullptr }, { "plane5", nullptr }, { "dampen", 0.25 }, { "bounce", 0.75 },
                                  { "energyLossOnCollision", 0.1 }, { "minKillSpeed", 0.5 } };
    // Death and collision share one system while birth has none, which lets the loading test tell
    // a null reference from a resolved one and check that equal references give the same object.
    system["SubModule"] = { { "enabled", true }, { "subEmitterBirth", nullptr }, { "subEmitterDeath", "#31" }, { "subEmitterCollision", "#31" } };

    Json source;
    // The numbers in "#20" and the like are the paths given here. The system at path 31 sets
    // nothing but its game object, so it keeps default settings and can be told apart from the one
    // at path 30.
    source["objects"] = Json::array({
        Json{ { "name", "Fx" }, { "class", "GameObject" }, { "path", 10 },
              { "fields", { { "m_Component", Json::array({ Json{ { "first", 4 }, { "second", "#20" } }, Json{ { "first", 198 }, { "second", "#30" } } }) },
                            { "m_Name", "Fx" }, { "m_IsActive", 1 } } } },
        Json{ { "class", "Transform" }, { "path", 20 }, { "fields", { { "m_GameObject", "Fx" } } } },
        Json{ { "class", "ParticleSystem" }, { "path", 30 }, { "fields", system } },
        Json{ { "name", "Sparks" }, { "class", "GameObject" }, { "path", 11 },
              { "fields", { { "m_Component", Json::array({ Json{ { "first", 4 }, { "second", "#21" } }, Json{ { "first", 198 }, { "second", "#31" } } }) },
                            { "m_Name", "Sparks" }, { "m_IsActive", 1 } } } },
        Json{ { "class", "Transform" }, { "path", 21 }, { "fields", { { "m_GameObject", "Sparks" } } } },
        Json{ { "class", "ParticleSystem" }, { "path", 31 }, { "fields", { { "m_GameObject", "Sparks" } } } }
    });
    return source;
}

// Destroys what a load brought in, so that later builds meet no objects of this file.
void DestroyLoadedScene(PersistentManager& manager, const std::string& path)
{
    // Components go before the game objects that hold them: systems, then transforms, then game
    // objects. An ID that has no object is skipped, which matters after a damaged load that
    // brought in only part of the scene.
    for (SInt32 pathID : { 30, 31, 20, 21, 10, 11 })
    {
        if (Object* object = InstanceIDToObject(manager.InstanceIDForPathAndPathID(path, pathID)))
            DestroySingleObject(object);
    }
}

class ParticleSystemDataTests : public DataToolFolderTest
{
};

TEST_F(ParticleSystemDataTests, BuildDumpBuildKeepsEveryModuleByte)
{
    LogRecorder log;
    const std::vector<UInt8> first = BuildSources({ ParticleScene() });
    const Json dumped = DataFileDumper::Dump(Write("fx.assets", first));
    const Json* fields = nullptr;
    for (const Json& object : dumped["objects"])
    {
        // The scene holds two particle systems, and the length of 2.5 picks the one with the
        // modules set.
        if (object["class"] == "ParticleSystem" && object["fields"].contains("UVModule") && object["fields"]["lengthInSec"] == 2.5)
            fields = &object["fields"];
    }
    ASSERT_NE(nullptr, fields) << dumped.dump();
    EXPECT_EQ(1234, (*fields)["randomSeed"]);
    EXPECT_EQ(77, (*fields)["InitialModule"]["maxNumParticles"]);
    EXPECT_EQ(3, (*fields)["EmissionModule"]["m_BurstCount"]);
    EXPECT_EQ(4, (*fields)["UVModule"]["tilesX"]);
    EXPECT_EQ(2, (*fields)["InitialModule"]["startLifetime"]["minMaxState"]);
    EXPECT_EQ(3, (*fields)["ColorModule"]["gradient"]["maxGradient"]["m_NumColorKeys"]);
    // The few checks above sample the dump; this comparison covers the rest, since a value that
    // was lost or altered on the way would change the rebuilt file.
    EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) }));
    EXPECT_EQ(0u, log.Size());
}

TEST_F(ParticleSystemDataTests, LoadedModulesAreClampedAndReferencesResolve)
{
    const std::string path = Write("fx.assets", BuildSources({ ParticleScene() }));
    PathNamePersistentManager manager;
    ParticleSystem* system = PPtr<ParticleSystem>(manager.InstanceIDForPathAndPathID(path, 30)).Resolve();
    ASSERT_NE(nullptr, system);
    EXPECT_EQ(2.5f, system->GetSettings().lengthInSec);
    EXPECT_FALSE(system->GetSettings().looping);
    // The source says 2.7, so the loaded value has lost its fraction rather than been rounded to
    // 3.
    EXPECT_EQ(2.0f, system->GetUVModule().GetCycles());
    // The source range is 0 to 0; the upper end is raised so that the range does not stay empty.
    EXPECT_FLOAT_EQ(0.001f, system->GetRotationBySpeedModule().GetRange().y);
    ParticleSystem* subs[kSubEmitterKindCount];
    system->GetSubEmitters(subs);
    EXPECT_EQ(nullptr, subs[kSubEmitterBirth]);
    // This has to be checked before the next line, which would also hold if both references had
    // failed to resolve and were null.
    ASSERT_NE(nullptr, subs[kSubEmitterDeath]);
    EXPECT_EQ(subs[kSubEmitterDeath], subs[kSubEmitterCollision]);
    EXPECT_EQ(77, system->GetInitialModule().GetMaxNumParticles());
    DestroyLoadedScene(manager, path);
}

// Damaged particle data reads as a description, an error, or a clamped system: never a crash.
TEST_F(ParticleSystemDataTests, DamagedParticleDataNeverCrashesTheReaders)
{
    const std::vector<UInt8> good = BuildSources({ ParticleScene() });
    // Header bytes 12 to 15 hold the start of the object data, highest byte first: 0, 0, 16, 0
    // would mean 4096. The casts come before the shifts because a UInt8 is promoted to int, where
    // a top byte of 128 or more would not fit after shifting by 24.
    const UInt32 dataOffset = ((UInt32)good[12] << 24) | ((UInt32)good[13] << 16) | ((UInt32)good[14] << 8) | good[15];
    // A fixed seed makes each run damage the same bytes, so a failing iteration can be repeated.
    // Changing the number or order of the random() calls changes all the files after that point.
    std::mt19937 random(61);
    int described = 0;
    int loaded = 0;
    for (int iteration = 0; iteration < 150; iteration++)
    {
        std::vector<UInt8> bytes = good;
        // Between 1 and 6 changes are made to each copy.
        for (int flips = 1 + random() % 6; flips > 0; flips--)
        {
            // The position lies between dataOffset and the last byte, so the header and everything
            // else before the object data stay as they were and the readers get as far as the
            // objects.
            const size_t at = dataOffset + random() % (bytes.size() - dataOffset);
            // Half the time the byte is replaced with a random one, otherwise only its top bit is
            // turned over. In the last byte of a little-endian number that flips the sign, so 0.5
            // turns into -0.5, a likely way to leave a field's range.
            bytes[at] = random() % 2 ? (UInt8)random() : (UInt8)(bytes[at] ^ 0x80);
        }
        const std::string path = Write("damaged" + std::to_string(iteration) + ".assets", bytes);
        // A DataToolError is an accepted outcome for a damaged file. An exception of another type
        // is not caught here and fails the test.
        try
        {
            DataFileDumper::Dump(path);
            described++;
        }
        catch (const DataToolError&)
        {
        }
        LogRecorder log;
        PathNamePersistentManager manager;
        // The runtime reads the file whether or not the dump succeeded, since the two readers are
        // tested separately.
        ParticleSystem* system = PPtr<ParticleSystem>(manager.InstanceIDForPathAndPathID(path, 30)).Resolve();
        if (system == nullptr)
            continue;
        loaded++;
        // These limits must hold whatever the bytes said. A NaN fails them as well, because
        // comparing it with >= gives false.
        EXPECT_GE(system->GetSettings().lengthInSec, 0.1f);
        EXPECT_GE(system->GetSettings().speed, 0.0f);
        EXPECT_GE(system->GetInitialModule().GetMaxNumParticles(), 0);
        EXPECT_GE(system->GetUVModule().GetTilesX(), 1);
        // The emission module has four burst slots, cnt0 to cnt3, so a larger count would lead
        // past them.
        EXPECT_LE(system->GetEmissionModule().GetEmissionData().burstCount, 4);
        DestroyLoadedScene(manager, path);
    }
    // Without these two counts the test would also pass if every damaged file were rejected at
    // once and no value were ever checked.
    EXPECT_GT(described, 0);
    EXPECT_GT(loaded, 0);
}
} // namespace

namespace
{
// One game object with a transform, a particle system and a renderer. The size of -2 is out of
// range on purpose, and m_Mesh is left out so that the test can see the dump supply it.
Json ParticleRendererScene()
{
    Json source;
    source["objects"] = Json::array({
        Json{ { "name", "Fx" }, { "class", "GameObject" }, { "path", 10 },
              { "fields", { { "m_Component", Json::array({ Json{ { "first", 4 }, { "second", "#20" } }, Json{ { "first", 198 }, { "second", "#30" } },
                                                           Json{ { "first", 199 }, { "second", "#40" } } }) },
                            { "m_Name", "Fx" }, { "m_IsActive", 1 } } } },
        Json{ { "class", "Transform" }, { "path", 20 }, { "fields", { { "m_GameObject", "Fx" } } } },
        Json{ { "class", "ParticleSystem" }, { "path", 30 }, { "fields", { { "m_GameObject", "Fx" } } } },
        Json{ { "class", "ParticleSystemRenderer" }, { "path", 40 },
              { "fields", { { "m_GameObject", "Fx" }, { "m_RenderMode", 1 }, { "m_MaxParticleSize", -2.0 }, { "m_LengthScale", 3.0 },
                            { "m_SortingFudge", 1.5 }, { "m_SortMode", 1 } } } },
    });
    return source;
}
} // namespace

TEST_F(ParticleSystemDataTests, RendererFieldsSurviveBuildDumpBuildAndANegativeSizeLoadsAsZero)
{
    LogRecorder log;
    const std::vector<UInt8> first = BuildSources({ ParticleRendererScene() });
    const Json dumped = DataFileDumper::Dump(Write("renderer.assets", first));
    const Json* fields = nullptr;
    for (const Json& object : dumped["objects"])
    {
        if (object["class"] == "ParticleSystemRenderer")
            fields = &object["fields"];
    }
    ASSERT_NE(nullptr, fields) << dumped.dump();
    EXPECT_EQ(1, (*fields)["m_RenderMode"]);
    EXPECT_EQ(1, (*fields)["m_SortMode"]);
    EXPECT_EQ(3.0, (*fields)["m_LengthScale"]);
    // The source never mentions m_Mesh, so its presence shows that the dump also writes fields
    // left at their defaults.
    EXPECT_TRUE(fields->contains("m_Mesh"));
    EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) }));

    const std::string path = Write("renderer2.assets", first);
    PathNamePersistentManager manager;
    ParticleSystemRenderer* renderer = PPtr<ParticleSystemRenderer>(manager.InstanceIDForPathAndPathID(path, 40)).Resolve();
    ASSERT_NE(nullptr, renderer);
    // The source asked for -2, which loading raises to 0.
    EXPECT_EQ(0.0f, renderer->GetMaxParticleSize());
    // This is the value given as m_SortingFudge, read back under the getter's name.
    EXPECT_EQ(1.5f, renderer->GetSortDistanceOffset());
    EXPECT_EQ(1, renderer->GetSortMode());
    // The order matches DestroyLoadedScene, with the components first and the game object last;
    // that function cannot be used because it does not list path 40.
    for (SInt32 pathID : { 40, 30, 20, 10 })
    {
        if (Object* object = InstanceIDToObject(manager.InstanceIDForPathAndPathID(path, pathID)))
            DestroySingleObject(object);
    }
}

// Damaged renderer data reads as a description, an error, or a renderer with a size of at least 0.
TEST_F(ParticleSystemDataTests, DamagedRendererDataNeverCrashesTheReaders)
{
    const std::vector<UInt8> good = BuildSources({ ParticleRendererScene() });
    // The offset is read and the bytes are damaged in the same way as in
    // DamagedParticleDataNeverCrashesTheReaders, with another seed and at most 4 changes for each
    // file.
    const UInt32 dataOffset = ((UInt32)good[12] << 24) | ((UInt32)good[13] << 16) | ((UInt32)good[14] << 8) | good[15];
    std::mt19937 random(199);
    int loaded = 0;
    for (int iteration = 0; iteration < 100; iteration++)
    {
        std::vector<UInt8> bytes = good;
        for (int flips = 1 + random() % 4; flips > 0; flips--)
        {
            const size_t at = dataOffset + random() % (bytes.size() - dataOffset);
            bytes[at] = random() % 2 ? (UInt8)random() : (UInt8)(bytes[at] ^ 0x80);
        }
        const std::string path = Write("damaged-renderer" + std::to_string(iteration) + ".assets", bytes);
        try
        {
            DataFileDumper::Dump(path);
        }
        catch (const DataToolError&)
        {
        }
        LogRecorder log;
        PathNamePersistentManager manager;
        if (ParticleSystemRenderer* renderer = PPtr<ParticleSystemRenderer>(manager.InstanceIDForPathAndPathID(path, 40)).Resolve())
        {
            loaded++;
            EXPECT_GE(renderer->GetMaxParticleSize(), 0.0f);
            // Makes the renderer act on its damaged mode and mesh reference instead of only
            // holding them; nothing is checked afterwards, as returning is the result wanted.
            renderer->UpdateCachedMesh();
        }
        // This runs even when the renderer did not load, because the attempt may have brought in
        // other objects of the scene.
        for (SInt32 pathID : { 40, 30, 20, 10 })
        {
            if (Object* object = InstanceIDToObject(manager.InstanceIDForPathAndPathID(path, pathID)))
                DestroySingleObject(object);
        }
    }
    // Shows that the size check above ran at least once.
    EXPECT_GT(loaded, 0);
}
