/*
 * Checks that the legacy particle components survive the data tool and load into working objects.
 * LegacyParticleScene describes one scene that all three tests build into bytes. The first test
 * dumps and rebuilds these bytes, the second loads the components through a persistent manager and
 * reads the corrected values, and the third damages the object data at random and runs both the
 * dumper and the loader over it. Tests that load objects end with DestroyLegacyScene, which needs
 * the manager still alive to find them.
 */
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Filters/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Filters/Particles/MeshParticleEmitter.h"
#include "Runtime/Filters/Particles/ParticleAnimator.h"
#include "Runtime/Filters/Particles/ParticleRenderer.h"
#include "Runtime/Filters/Particles/WorldParticleCollider.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileDumper.h"

namespace
{
// Two legacy particle objects: an ellipsoid emitter with animator, world collider and renderer, and
// a mesh emitter with the same mesh-less renderer settings.
Json LegacyParticleScene()
{
    // The values differ from field to field where they can, so that a swapped or shifted field
    // shows up. The odd keys with spaces and question marks are the field names themselves and
    // must be spelled exactly like this.
    Json emitter = Json::parse(R"({"m_GameObject": "Smoke", "m_Enabled": true, "m_Emit": true, "minSize": 0.5, "maxSize": 1.5,
        "minEnergy": 2, "maxEnergy": 4, "minEmission": 5, "maxEmission": 9, "worldVelocity": {"x": 1, "y": 2, "z": 3},
        "localVelocity": {"x": 0, "y": 1, "z": 0}, "rndVelocity": {"x": 0.5, "y": 0.5, "z": 0.5}, "emitterVelocityScale": 0.25,
        "tangentVelocity": {"x": 0, "y": 0, "z": 2}, "angularVelocity": 45, "rndAngularVelocity": 10, "rndRotation": true,
        "Simulate in Worldspace?": false, "m_OneShot": true, "m_Ellipsoid": {"x": 2, "y": 3, "z": 4}, "m_MinEmitterRange": 0.5})");
    Json animator = Json::parse(R"({"m_GameObject": "Smoke", "Does Animate Color?": false, "colorAnimation[0]": {"rgba": 1},
        "colorAnimation[1]": {"rgba": 2}, "colorAnimation[2]": {"rgba": 3}, "colorAnimation[3]": {"rgba": 4}, "colorAnimation[4]": {"rgba": 5},
        "worldRotationAxis": {"x": 0, "y": 1, "z": 0}, "localRotationAxis": {"x": 1, "y": 0, "z": 0}, "sizeGrow": 0.5,
        "rndForce": {"x": 1, "y": 1, "z": 1}, "force": {"x": 0, "y": -9.8, "z": 0}, "damping": 0.75, "stopSimulation": true, "autodestruct": true})");
    Json collider = Json::parse(R"({"m_GameObject": "Smoke", "m_BounceFactor": 0.25, "m_CollisionEnergyLoss": 0.5,
        "m_CollidesWith": {"m_Bits": 5}, "m_SendCollisionMessage": true, "m_MinKillVelocity": 1.5})");
    // A particle size of -1 and a y Tile of 0 are out of range on purpose:
    // LoadedComponentsAreClampedAndWoken expects them to come out as 0 and 1.
    Json renderer = Json::parse(R"({"m_GameObject": "Smoke", "m_CameraVelocityScale": 0.5, "m_StretchParticles": 3, "m_LengthScale": 4,
        "m_VelocityScale": 0.25, "m_MaxParticleSize": -1, "UV Animation": {"x Tile": 2, "y Tile": 0, "cycles": 3}})");
    Json mesh = Json::parse(R"({"m_GameObject": "Sparks", "minSize": 0.25, "m_InterpolateTriangles": true, "m_Systematic": true,
        "m_MinNormalVelocity": 1, "m_MaxNormalVelocity": 2, "m_Mesh": null})");
    Json source;
    // Objects refer to each other in two ways: m_GameObject gives a name, which is why the game
    // objects carry one, and a component entry such as "#20" gives a path. The tests and
    // DestroyLegacyScene use the same path numbers, so a change here must be made there too.
    source["objects"] = Json::array({
        Json{ { "name", "Smoke" }, { "class", "GameObject" }, { "path", 10 },
              { "fields", { { "m_Component", Json::array({ Json{ { "first", 4 }, { "second", "#20" } }, Json{ { "first", 15 }, { "second", "#30" } },
                                                           Json{ { "first", 12 }, { "second", "#40" } }, Json{ { "first", 76 }, { "second", "#50" } },
                                                           Json{ { "first", 26 }, { "second", "#60" } } }) },
                            { "m_Name", "Smoke" }, { "m_IsActive", 1 } } } },
        Json{ { "class", "Transform" }, { "path", 20 }, { "fields", { { "m_GameObject", "Smoke" } } } },
        Json{ { "class", "EllipsoidParticleEmitter" }, { "path", 30 }, { "fields", emitter } },
        Json{ { "class", "ParticleAnimator" }, { "path", 40 }, { "fields", animator } },
        Json{ { "class", "WorldParticleCollider" }, { "path", 50 }, { "fields", collider } },
        Json{ { "class", "ParticleRenderer" }, { "path", 60 }, { "fields", renderer } },
        Json{ { "name", "Sparks" }, { "class", "GameObject" }, { "path", 11 },
              { "fields", { { "m_Component", Json::array({ Json{ { "first", 4 }, { "second", "#21" } }, Json{ { "first", 87 }, { "second", "#31" } } }) },
                            { "m_Name", "Sparks" }, { "m_IsActive", 1 } } } },
        Json{ { "class", "Transform" }, { "path", 21 }, { "fields", { { "m_GameObject", "Sparks" } } } },
        Json{ { "class", "MeshParticleEmitter" }, { "path", 31 }, { "fields", mesh } },
    });
    return source;
}

void DestroyLegacyScene(PersistentManager& manager, const std::string& path)
{
    // Components go first, then the transforms, and the game objects that hold them last. An id
    // without an object is skipped, which happens when damaged data did not load.
    for (SInt32 pathID : { 60, 50, 40, 30, 31, 20, 21, 10, 11 })
    {
        if (Object* object = InstanceIDToObject(manager.InstanceIDForPathAndPathID(path, pathID)))
            DestroySingleObject(object);
    }
}

class LegacyParticleDataTests : public DataToolFolderTest
{
};
} // namespace

TEST_F(LegacyParticleDataTests, BuildDumpBuildKeepsTheSixClassesBytes)
{
    // Created before the build, so that the check for an empty log at the end covers the build,
    // the dump and the rebuild.
    LogRecorder log;
    const std::vector<UInt8> first = BuildSources({ LegacyParticleScene() });
    const Json dumped = DataFileDumper::Dump(Write("legacy.assets", first));
    int seen = 0;
    for (const Json& object : dumped["objects"])
    {
        const Json& fields = object["fields"];
        if (object["class"] == "EllipsoidParticleEmitter")
        {
            // Json compares numbers by value, so 9.0 matches whether the dump wrote 9 or 9.0.
            EXPECT_EQ(9.0, fields["maxEmission"]);
            EXPECT_EQ(false, fields["Simulate in Worldspace?"]);
            EXPECT_EQ(4.0, fields["m_Ellipsoid"]["z"]);
            ++seen;
        }
        else if (object["class"] == "MeshParticleEmitter")
        {
            EXPECT_EQ(true, fields["m_Systematic"]);
            EXPECT_EQ(2.0, fields["m_MaxNormalVelocity"]);
            ++seen;
        }
        else if (object["class"] == "ParticleAnimator")
        {
            EXPECT_EQ(0.75, fields["damping"]);
            EXPECT_EQ(true, fields["autodestruct"]);
            ++seen;
        }
        else if (object["class"] == "WorldParticleCollider")
        {
            EXPECT_EQ(5, fields["m_CollidesWith"]["m_Bits"]);
            EXPECT_EQ(1.5, fields["m_MinKillVelocity"]);
            ++seen;
        }
        else if (object["class"] == "ParticleRenderer")
        {
            EXPECT_EQ(3, fields["m_StretchParticles"]);
            EXPECT_EQ(2, fields["UV Animation"]["x Tile"]);
            ++seen;
        }
    }
    // Each of the five classes checked above occurs once in the scene. Without this count, a dump
    // that dropped an object would skip its branch and still pass.
    EXPECT_EQ(5, seen) << dumped.dump();
    // Going through text and back shows that the printed form, and not just the value in memory,
    // holds enough to rebuild the same bytes.
    EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) }));
    EXPECT_EQ(0u, log.Size());
}

TEST_F(LegacyParticleDataTests, LoadedComponentsAreClampedAndWoken)
{
    const std::string path = Write("legacy.assets", BuildSources({ LegacyParticleScene() }));
    PathNamePersistentManager manager;
    // Resolve brings the object in from the file by its instance id, so each component is asked
    // for by the path number it has in the scene.
    ParticleRenderer* renderer = PPtr<ParticleRenderer>(manager.InstanceIDForPathAndPathID(path, 60)).Resolve();
    ASSERT_NE(nullptr, renderer);
    EXPECT_EQ(0.0f, renderer->GetMaxParticleSize());
    EXPECT_EQ(1, renderer->GetYTile());
    // 2 is the x Tile of 2 times the corrected y Tile of 1. The 3 cycles do not add frames.
    EXPECT_EQ(2, renderer->GetFrameCount());
    ParticleAnimator* animator = PPtr<ParticleAnimator>(manager.InstanceIDForPathAndPathID(path, 40)).Resolve();
    ASSERT_NE(nullptr, animator);
    EXPECT_EQ(1, animator->GetAutodestructState());
    EllipsoidParticleEmitter* emitter = PPtr<EllipsoidParticleEmitter>(manager.InstanceIDForPathAndPathID(path, 30)).Resolve();
    ASSERT_NE(nullptr, emitter);
    EXPECT_TRUE(emitter->GetOneShot());
    EXPECT_EQ(45.0f, emitter->GetAngularVelocity());
    WorldParticleCollider* collider = PPtr<WorldParticleCollider>(manager.InstanceIDForPathAndPathID(path, 50)).Resolve();
    ASSERT_NE(nullptr, collider);
    EXPECT_EQ(0.25f, collider->GetBounceFactor());
    DestroyLegacyScene(manager, path);
}

// Damaged legacy particle data reads as a description, an error, or clamped components: never a crash.
TEST_F(LegacyParticleDataTests, DamagedLegacyParticleDataNeverCrashesTheReaders)
{
    const std::vector<UInt8> good = BuildSources({ LegacyParticleScene() });
    // Reads the start of the object data from the header as a big-endian number: bytes 0, 0, 16, 0
    // give 4096. The casts come before the shifts because a byte of 128 or more shifted by 24
    // would not fit a signed int.
    const UInt32 dataOffset = ((UInt32)good[12] << 24) | ((UInt32)good[13] << 16) | ((UInt32)good[14] << 8) | good[15];
    // The fixed seed gives the same damage on each run, so a failure can be repeated. Adding or
    // removing a call to random() changes all the damage that follows it.
    std::mt19937 random(62);
    int described = 0;
    int loaded = 0;
    for (int iteration = 0; iteration < 150; iteration++)
    {
        std::vector<UInt8> bytes = good;
        // Makes 1 to 6 changes per file.
        for (int flips = 1 + random() % 6; flips > 0; flips--)
        {
            // Positions start at the data offset, so the header and what else precedes the object
            // data stay intact and the damage lands in what the component readers parse. The data
            // must not be empty, or the remainder would divide by zero.
            const size_t at = dataOffset + random() % (bytes.size() - dataOffset);
            // Half of the changes store a random byte, the others flip the top bit. 0x05 becomes
            // 0x85, which turns a small count into a huge or negative one if the byte is the
            // highest of its number.
            bytes[at] = random() % 2 ? (UInt8)random() : (UInt8)(bytes[at] ^ 0x80);
        }
        // A new name per round keeps a path from standing for two different contents.
        const std::string path = Write("damaged" + std::to_string(iteration) + ".assets", bytes);
        // A DataToolError is an accepted outcome. Any other exception leaves the loop and fails
        // the test.
        try
        {
            DataFileDumper::Dump(path);
            described++;
        }
        catch (const DataToolError&)
        {
        }
        // The messages are not checked here, since damaged data may well cause some.
        LogRecorder log;
        PathNamePersistentManager manager;
        ParticleRenderer* renderer = PPtr<ParticleRenderer>(manager.InstanceIDForPathAndPathID(path, 60)).Resolve();
        // Failing to load is allowed. A renderer that does load must have its values within
        // limits, whatever the bytes said.
        if (renderer != nullptr)
        {
            loaded++;
            EXPECT_GE(renderer->GetXTile(), 1);
            EXPECT_GE(renderer->GetYTile(), 1);
            // The limit is on the product of the tiles, which two large damaged counts could
            // otherwise push past the range of an int.
            EXPECT_LE(renderer->GetFrameCount(), 65536);
            // A NaN fails this comparison too, so it must not get through the correction either.
            EXPECT_GE(renderer->GetCycles(), 0.0f);
        }
        // The results are dropped because running the readers is the test, and null is a valid
        // answer.
        PPtr<ParticleAnimator>(manager.InstanceIDForPathAndPathID(path, 40)).Resolve();
        PPtr<MeshParticleEmitter>(manager.InstanceIDForPathAndPathID(path, 31)).Resolve();
        DestroyLegacyScene(manager, path);
    }
    // Guards against an empty test: if all 150 files were refused, the checks above would never
    // have run.
    EXPECT_GT(described, 0);
    EXPECT_GT(loaded, 0);
}
