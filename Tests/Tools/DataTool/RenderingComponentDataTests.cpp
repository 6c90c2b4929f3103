/*
 * Checks rendering components on their way from JSON to a data file, back to JSON, and into loaded
 * objects. The round trip tests build bytes, dump them, rebuild from the dump and compare, then
 * load the same file through a persistent manager and read the values. The damage tests corrupt
 * only the object data of a good file, many times over, and accept a null object but no broken
 * rule in one that loads. Objects outlive the manager's file, so tests destroy what they loaded
 * before they go on.
 */
#include <random>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/Lighting/LightProbes.h"
#include "Runtime/Camera/Projector.h"
#include "Runtime/Camera/Renderers/LODGroup.h"
#include "Runtime/Camera/Renderers/OcclusionArea.h"
#include "Runtime/Camera/Renderers/OcclusionPortal.h"
#include "Runtime/Graphics/LightmapSettings/LightmapSettings.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Runtime/Utilities/TempFolder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileDumper.h"

namespace
{
// An inactive game object with a projector, a LOD group of two levels over its mesh renderer, and
// the projector's material.
Json ProjectorAndLevels()
{
    // Path IDs follow the order of the array, from 1: Holder 1, Transform 2, Projector 3, LODGroup
    // 4, MeshRenderer 5, Material 6. The "#5" references use the same positions, and the tests
    // load by these numbers, so inserting an object in the middle shifts them all. The layer mask
    // 258 is 256 + 2, so it has bits in two different bytes. The null renderer in the second level
    // checks that an empty entry is kept.
    return Json::parse(R"({"objects": [
        {"class": "GameObject", "name": "Holder", "fields": {"m_Name": "Holder", "m_IsActive": 0,
          "m_Component": [{"first": 4, "second": "#2"}, {"first": 119, "second": "#3"}, {"first": 205, "second": "#4"},
                          {"first": 23, "second": "#5"}]}},
        {"class": "Transform", "fields": {"m_GameObject": "Holder"}},
        {"class": "Projector", "fields": {"m_GameObject": "Holder", "m_Enabled": 1, "m_NearClipPlane": 0.5, "m_FarClipPlane": 40,
          "m_FieldOfView": 30, "m_AspectRatio": 2, "m_Orthographic": 1, "m_OrthographicSize": 3, "m_Material": "Cast",
          "m_IgnoreLayers": {"m_Bits": 258}}},
        {"class": "LODGroup", "fields": {"m_GameObject": "Holder", "m_LocalReferencePoint": {"x": 1, "y": 2, "z": 3}, "m_Size": 4,
          "m_ScreenRelativeTransitionHeight": 0.05,
          "m_LODs": [{"screenRelativeHeight": 0.5, "renderers": [{"renderer": "#5"}]},
                     {"screenRelativeHeight": 0.1, "renderers": [{"renderer": "#5"}, {"renderer": null}]}],
          "m_Enabled": 0}},
        {"class": "MeshRenderer", "fields": {"m_GameObject": "Holder", "m_Enabled": 1}},
        {"class": "Material", "name": "Cast", "fields": {"m_Name": "Cast"}}]})");
}

// Every object of the file that is loaded goes, so later builds in this process reuse no ID.
void DestroyLoadedObjects(PathNamePersistentManager& manager, const std::string& path)
{
    // Path ID 1 is taken first because a game object there is destroyed with its whole hierarchy.
    // The cast decides: a null or an object of another class fails it, and the latter is destroyed
    // on its own.
    Object* holder = Object::InstanceIDToObjectThreadSafe(manager.InstanceIDForPathAndPathID(path, 1));
    if (Vorna::GameObject* gameObject = dynamic_cast<Vorna::GameObject*>(holder))
        DestroyGameObjectHierarchy(*gameObject);
    else if (holder != nullptr)
        DestroySingleObject(holder);
    // Each ID is looked up afresh after the hierarchy is gone, so components destroyed with it are
    // not destroyed twice. The limit of 6 matches the largest source here, ProjectorAndLevels; a
    // source with a seventh object needs a higher one.
    for (SInt32 pathID = 2; pathID <= 6; ++pathID)
    {
        if (Object* object = Object::InstanceIDToObjectThreadSafe(manager.InstanceIDForPathAndPathID(path, pathID)))
            DestroySingleObject(object);
    }
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class RenderingComponentDataTests : public DataToolFolderTest
{
};
} // namespace

TEST_F(RenderingComponentDataTests, BuildDumpBuildGivesIdenticalBytesAndTheComponentsLoad)
{
    std::vector<UInt8> first = BuildSources({ProjectorAndLevels()});
    std::string path = Write("components", first);
    Json dumped = DataFileDumper::Dump(path);
    EXPECT_EQ(258, dumped["objects"][2]["fields"]["m_IgnoreLayers"]["m_Bits"]);
    // The second level lists one real renderer and one null, so a count of 2 shows that the dump
    // did not drop the null.
    EXPECT_EQ(2u, dumped["objects"][3]["fields"]["m_LODs"][1]["renderers"].size());
    // The dump goes through text and is parsed again, so the comparison also covers number
    // formatting and string escapes, not just the Json object in memory.
    EXPECT_EQ(first, BuildSources({Json::parse(dumped.dump())}));

    PathNamePersistentManager manager;
    Projector* projector = PPtr<Projector>(manager.InstanceIDForPathAndPathID(path, 3)).Resolve();
    // An assertion rather than an expectation, since the lines below dereference the pointer.
    ASSERT_NE(nullptr, projector);
    EXPECT_FLOAT_EQ(0.5f, projector->GetNearClipPlane());
    EXPECT_FLOAT_EQ(40.0f, projector->GetFarClipPlane());
    EXPECT_FLOAT_EQ(30.0f, projector->GetFieldOfView());
    EXPECT_FLOAT_EQ(2.0f, projector->GetAspectRatio());
    EXPECT_TRUE(projector->GetOrthographic());
    EXPECT_FLOAT_EQ(3.0f, projector->GetOrthographicSize());
    EXPECT_EQ(258u, projector->GetIgnoreLayers());
    EXPECT_NE(nullptr, projector->GetMaterial().Resolve());
    LODGroup* group = PPtr<LODGroup>(manager.InstanceIDForPathAndPathID(path, 4)).Resolve();
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(Vector3f(1, 2, 3), group->GetLocalReferencePoint());
    EXPECT_FLOAT_EQ(4.0f, group->GetSize());
    EXPECT_FLOAT_EQ(0.05f, group->GetScreenRelativeTransitionHeight());
    EXPECT_FALSE(group->GetEnabled());
    ASSERT_EQ(2, group->GetLODCount());
    EXPECT_FLOAT_EQ(0.1f, group->GetLODs()[1].screenRelativeHeight);
    // Compares instance IDs, so the reference is checked against the path ID 5 of the mesh
    // renderer without resolving it.
    EXPECT_EQ(manager.InstanceIDForPathAndPathID(path, 5), group->GetLODs()[1].renderers[0].renderer.GetInstanceID());
    // Inactive: not registered.
    EXPECT_EQ(-1, group->GetLODGroupIndexValue());
    DestroyLoadedObjects(manager, path);
}

// Damaged component data loads as something or nothing, never a crash.
TEST_F(RenderingComponentDataTests, DamagedDataNeverCrashesTheReaders)
{
    // Built once and never changed; each iteration damages its own copy, so damage does not pile
    // up.
    const std::vector<UInt8> good = BuildSources({ProjectorAndLevels()});
    // The header keeps the data offset as a big-endian word at byte 12; bytes 0, 0, 2, 0 would
    // give 512. The casts matter because a plain UInt8 becomes a signed int, and a high byte of
    // 0x80 or more would shift into its sign bit.
    const UInt32 dataOffset = ((UInt32)good[12] << 24) | ((UInt32)good[13] << 16) | ((UInt32)good[14] << 8) | good[15];
    // A fixed seed gives the same sequence of numbers on each run, so a failing iteration can be
    // repeated.
    std::mt19937 random(63);
    int loaded = 0;
    for (int iteration = 0; iteration < 300; ++iteration)
    {
        std::vector<UInt8> bytes = good;
        // Iterations 0, 3, 6 and so on, 100 of the 300, cut the file short. The remainder is below
        // the data size, so at least one byte is lost while everything before the data offset
        // stays. With 100 data bytes, 0 to 99 remain. The modulo needs a data section that is not
        // empty.
        if (iteration % 3 == 0)
            bytes.resize(dataOffset + random() % (bytes.size() - dataOffset));
        else
        {
            // One to six changes, which may hit the same byte more than once.
            for (int flips = 1 + random() % 6; flips > 0; flips--)
            {
                const size_t at = dataOffset + random() % (bytes.size() - dataOffset);
                // Half the changes write a random byte, which may equal the old one. The others
                // flip the top bit, so 0x05 becomes 0x85; in the highest byte of a length or a
                // signed number that makes a huge or negative value.
                bytes[at] = random() % 2 ? (UInt8)random() : (UInt8)(bytes[at] ^ 0x80);
            }
        }
        const std::string path = Write("damaged" + std::to_string(iteration), bytes);
        LogRecorder log;
        PathNamePersistentManager manager;
        // Null is a valid result here, so neither pointer is asserted.
        Projector* projector = PPtr<Projector>(manager.InstanceIDForPathAndPathID(path, 3)).Resolve();
        LODGroup* group = PPtr<LODGroup>(manager.InstanceIDForPathAndPathID(path, 4)).Resolve();
        if (projector != nullptr && group != nullptr)
        {
            ++loaded;
            // A damaged array length can claim any number of levels, but a group that loads must
            // report no more than 8.
            EXPECT_LE(group->GetLODCount(), 8);
        }
        DestroyLoadedObjects(manager, path);
    }
    // Without this the test would also pass if no damaged file loaded at all, and the readers'
    // results would go unchecked.
    EXPECT_GT(loaded, 0);
}

TEST_F(RenderingComponentDataTests, ProbeSetsAndProbeGroupsRoundTrip)
{
    Json coefficients = Json::object();
    // Each value is half its index, so a coefficient that lands in the wrong slot shows up. The
    // halves are exact in a float, which allows the plain equality below: 0.5 * 26 = 13 for the
    // last one.
    for (int i = 0; i < 27; i++)
        coefficients["sh[" + std::to_string(i) + "]"] = 0.5 * i;
    Json cell = Json::object();
    for (int i = 0; i < 4; i++)
    {
        // Gives the indices 0, 1, 2 and -1, so the cell also carries a negative index through the
        // round trip.
        cell["indices[" + std::to_string(i) + "]"] = i == 3 ? -1 : i;
        cell["neighbors[" + std::to_string(i) + "]"] = 0;
    }
    Json matrix = Json::object();
    // Each element encodes its own place: row 1, column 2 gives 10 * 1 + 2 = 12 under the key
    // "e12". Swapped rows and columns would give 21 or a missing element.
    for (int row = 0; row < 3; row++)
        for (int column = 0; column < 4; column++)
            matrix["e" + std::to_string(row) + std::to_string(column)] = 10 * row + column;
    cell["matrix"] = matrix;
    Json position = Json{{"x", 1}, {"y", 2}, {"z", 3}};
    // Path IDs by position: Probes 1, Group 2, Transform 3, LightProbeGroup 4, LightmapSettings 5.
    // The probe arrays are added in code below.
    Json source = Json::parse(R"({"objects": [
        {"class": "LightProbes", "name": "Probes", "fields": {"m_Name": "Probes"}},
        {"class": "GameObject", "name": "Group", "fields": {"m_Name": "Group", "m_IsActive": 0,
          "m_Component": [{"first": 4, "second": "#3"}, {"first": 220, "second": "#4"}]}},
        {"class": "Transform", "fields": {"m_GameObject": "Group"}},
        {"class": "LightProbeGroup", "fields": {"m_GameObject": "Group"}},
        {"class": "LightmapSettings", "fields": {"m_LightProbes": "Probes", "m_LightmapsMode": 7}}]})");
    // A reference into source, so the additions below change the document that is built.
    Json& fields = source["objects"][0]["fields"];
    fields["bakedPositions"] = Json::array({position, position, position});
    fields["bakedCoefficients"] = Json::array({coefficients, coefficients, coefficients});
    fields["tetrahedra"] = Json::array({cell});
    fields["hullRays"] = Json::array({position, position, position});

    std::vector<UInt8> first = BuildSources({source});
    std::string path = Write("probes", first);
    Json dumped = DataFileDumper::Dump(path);
    EXPECT_EQ(-1, dumped["objects"][0]["fields"]["tetrahedra"][0]["indices[3]"]);
    EXPECT_EQ(12, dumped["objects"][0]["fields"]["tetrahedra"][0]["matrix"]["e12"]);
    EXPECT_EQ(first, BuildSources({Json::parse(dumped.dump())}));
    PathNamePersistentManager manager;
    LightProbes* probes = PPtr<LightProbes>(manager.InstanceIDForPathAndPathID(path, 1)).Resolve();
    ASSERT_NE(nullptr, probes);
    EXPECT_EQ(3, probes->GetPositionCount());
    EXPECT_EQ(1, probes->GetTetrahedraSize());
    EXPECT_EQ(13.0f, probes->GetCoefficients()[1].sh[26]);
    LightmapSettings* settings = PPtr<LightmapSettings>(manager.InstanceIDForPathAndPathID(path, 5)).Resolve();
    ASSERT_NE(nullptr, settings);
    EXPECT_EQ(7, settings->GetLightmapsMode());
    // The same pointer, not just equal data: the settings' reference must lead to the probe set
    // already loaded from path ID 1.
    EXPECT_EQ(probes, settings->GetLightProbesObject());
    // The settings go before the probe set they refer to. The helper then takes whatever else of
    // the file is loaded.
    DestroySingleObject(settings);
    DestroySingleObject(probes);
    DestroyLoadedObjects(manager, path);
}

TEST_F(RenderingComponentDataTests, OcclusionAreasAndPortalsRoundTrip)
{
    // Path IDs by position: Door 1, Transform 2, OcclusionArea 3, OcclusionPortal 4. The vector
    // components differ within most fields, so a swapped axis is noticed.
    Json source = Json::parse(R"({"objects": [
        {"class": "GameObject", "name": "Door", "fields": {"m_Name": "Door", "m_IsActive": 0,
          "m_Component": [{"first": 4, "second": "#2"}, {"first": 192, "second": "#3"}, {"first": 41, "second": "#4"}]}},
        {"class": "Transform", "fields": {"m_GameObject": "Door"}},
        {"class": "OcclusionArea", "fields": {"m_GameObject": "Door", "m_Size": {"x": 2, "y": 3, "z": 4},
          "m_Center": {"x": -1, "y": 0, "z": 1}, "m_IsViewVolume": 0, "m_IsTargetVolume": 1, "m_TargetResolution": 7}},
        {"class": "OcclusionPortal", "fields": {"m_GameObject": "Door", "m_Open": 0,
          "m_Center": {"x": 5, "y": 6, "z": 7}, "m_Size": {"x": 1, "y": 2, "z": 1}}}]})");
    std::vector<UInt8> first = BuildSources({source});
    std::string path = Write("occlusion", first);
    Json dumped = DataFileDumper::Dump(path);
    EXPECT_EQ(7, dumped["objects"][2]["fields"]["m_TargetResolution"]);
    EXPECT_EQ(first, BuildSources({Json::parse(dumped.dump())}));
    PathNamePersistentManager manager;
    OcclusionArea* area = PPtr<OcclusionArea>(manager.InstanceIDForPathAndPathID(path, 3)).Resolve();
    OcclusionPortal* portal = PPtr<OcclusionPortal>(manager.InstanceIDForPathAndPathID(path, 4)).Resolve();
    ASSERT_NE(nullptr, area);
    ASSERT_NE(nullptr, portal);
    EXPECT_EQ(Vector3f(2, 3, 4), area->GetSize());
    EXPECT_EQ(7, area->GetTargetResolution());
    EXPECT_FALSE(area->GetIsViewVolume());
    EXPECT_FALSE(portal->GetOpen());
    EXPECT_EQ(Vector3f(5, 6, 7), portal->GetCenter());
    // A portal is expected to have index -1 after loading, here under an inactive game object and
    // in the damage test below under an active one.
    EXPECT_EQ(-1, portal->GetPortalIndex());
    DestroyLoadedObjects(manager, path);
}

// Damaged probe sets load as something or nothing; whatever loads interpolates anywhere without
// leaving its arrays.
TEST_F(RenderingComponentDataTests, DamagedProbeSetsNeverCrashTheWalk)
{
    Json coefficients = Json::object();
    for (int i = 0; i < 27; i++)
        coefficients["sh[" + std::to_string(i) + "]"] = i;
    Json cells = Json::array();
    for (int c = 0; c < 3; c++)
    {
        Json cell = Json::object();
        for (int i = 0; i < 4; i++)
        {
            // The cells hold 0 1 2 3, then 1 2 3 0, then 2 3 0 -1. For c = 2 the term c % 2 is 0,
            // so the special case yields -1. The other indices stay below the four positions, so
            // one that is out of range comes from the damage.
            cell["indices[" + std::to_string(i) + "]"] = c == 2 && i == 3 ? -1 - (c % 2) : (c + i) % 4;
            // Neighbours stay within 0 to 2, the three cells, so the undamaged links lead from
            // cell to cell.
            cell["neighbors[" + std::to_string(i) + "]"] = (c + i) % 3;
        }
        Json matrix = Json::object();
        for (int row = 0; row < 3; row++)
            for (int column = 0; column < 4; column++)
                matrix["e" + std::to_string(row) + std::to_string(column)] = 0.25 * (row + 1) - 0.1 * column;
        cell["matrix"] = matrix;
        cells.push_back(cell);
    }
    Json positions = Json::array();
    // Gives (0, 0, 0), (1, 1, -1), (2, 0, -2) and (3, 1, -3), one position for each of the four
    // coefficient sets.
    for (int i = 0; i < 4; i++)
        positions.push_back(Json{{"x", i}, {"y", i % 2}, {"z", -i}});
    Json source = Json::parse(R"({"objects": [{"class": "LightProbes", "name": "Probes", "fields": {"m_Name": "Probes"}}]})");
    Json& fields = source["objects"][0]["fields"];
    fields["bakedPositions"] = positions;
    fields["bakedCoefficients"] = Json::array({coefficients, coefficients, coefficients, coefficients});
    fields["tetrahedra"] = cells;
    fields["hullRays"] = positions;
    const std::vector<UInt8> good = BuildSources({source});
    const UInt32 dataOffset = ((UInt32)good[12] << 24) | ((UInt32)good[13] << 16) | ((UInt32)good[14] << 8) | good[15];
    std::mt19937 random(197);
    int walked = 0;
    for (int iteration = 0; iteration < 400; ++iteration)
    {
        std::vector<UInt8> bytes = good;
        // A quarter of the files, 100 of 400, are cut short; the rest get one to four byte
        // changes.
        if (iteration % 4 == 0)
            bytes.resize(dataOffset + random() % (bytes.size() - dataOffset));
        else
        {
            for (int flips = 1 + random() % 4; flips > 0; flips--)
            {
                const size_t at = dataOffset + random() % (bytes.size() - dataOffset);
                bytes[at] = random() % 2 ? (UInt8)random() : (UInt8)(bytes[at] ^ 0x80);
            }
        }
        const std::string path = Write("probes" + std::to_string(iteration), bytes);
        LogRecorder log;
        PathNamePersistentManager manager;
        LightProbes* probes = PPtr<LightProbes>(manager.InstanceIDForPathAndPathID(path, 1)).Resolve();
        // Nothing was loaded, and the probe set is the file's only object, so there is nothing to
        // destroy either.
        if (probes == nullptr)
            continue;
        // A set can load without cells. It is still queried below but does not count as walked.
        if (probes->GetTetrahedraSize() > 0)
            ++walked;
        for (int point = 0; point < 8; ++point)
        {
            float out[27];
            float weights[4];
            // The remembered cell runs from -1 to 3 while the good file has cells 0 to 2, so the
            // walk must also cope with a starting hint outside the array on either side. The
            // conversion to int comes before the subtraction, so 0 really becomes -1.
            int remembered = int(random() % 5) - 1;
            int start = -1;
            // Each coordinate is a whole number from -3 to 3, so points fall both among the
            // positions and well away from them.
            probes->GetInterpolatedLightProbe(Vector3f(float(random() % 7) - 3, float(random() % 7) - 3, float(random() % 7) - 3), &remembered,
                                              start, out, weights);
            // With cells present, start must come back as a valid cell index; its preset of -1
            // makes a call that leaves it unset fail. With no cells any value is accepted. The
            // printed iteration is also the number in the damaged file's name.
            EXPECT_TRUE(probes->GetTetrahedraSize() == 0 || (start >= 0 && start < probes->GetTetrahedraSize())) << iteration;
        }
        DestroySingleObject(probes);
    }
    EXPECT_GT(walked, 0);
}

// Damaged occlusion components and probe groups load as something or nothing, never a crash.
TEST_F(RenderingComponentDataTests, DamagedOcclusionDataNeverCrashesTheReaders)
{
    // The game object is active here, unlike in the round trip test, so its components load under
    // an active holder. Path IDs: area 3, portal 4, probe group 5.
    Json source = Json::parse(R"({"objects": [
        {"class": "GameObject", "name": "Door", "fields": {"m_Name": "Door", "m_IsActive": 1,
          "m_Component": [{"first": 4, "second": "#2"}, {"first": 192, "second": "#3"}, {"first": 41, "second": "#4"},
                          {"first": 220, "second": "#5"}]}},
        {"class": "Transform", "fields": {"m_GameObject": "Door"}},
        {"class": "OcclusionArea", "fields": {"m_GameObject": "Door", "m_TargetResolution": 3}},
        {"class": "OcclusionPortal", "fields": {"m_GameObject": "Door", "m_Open": 0}},
        {"class": "LightProbeGroup", "fields": {"m_GameObject": "Door"}}]})");
    const std::vector<UInt8> good = BuildSources({source});
    const UInt32 dataOffset = ((UInt32)good[12] << 24) | ((UInt32)good[13] << 16) | ((UInt32)good[14] << 8) | good[15];
    std::mt19937 random(41);
    int loaded = 0;
    for (int iteration = 0; iteration < 200; ++iteration)
    {
        std::vector<UInt8> bytes = good;
        if (iteration % 3 == 0)
            bytes.resize(dataOffset + random() % (bytes.size() - dataOffset));
        else
        {
            for (int flips = 1 + random() % 4; flips > 0; flips--)
            {
                const size_t at = dataOffset + random() % (bytes.size() - dataOffset);
                bytes[at] = random() % 2 ? (UInt8)random() : (UInt8)(bytes[at] ^ 0x80);
            }
        }
        const std::string path = Write("occlusion" + std::to_string(iteration), bytes);
        LogRecorder log;
        PathNamePersistentManager manager;
        OcclusionPortal* portal = PPtr<OcclusionPortal>(manager.InstanceIDForPathAndPathID(path, 4)).Resolve();
        if (portal != nullptr)
        {
            ++loaded;
            EXPECT_EQ(-1, portal->GetPortalIndex());
            // Calls the setter on a portal whose index is -1, to show that it can be toggled in
            // that state.
            portal->SetOpen(!portal->GetOpen());
        }
        // These two are resolved only to run their readers; the results are dropped because null
        // and an object are equally acceptable.
        PPtr<OcclusionArea>(manager.InstanceIDForPathAndPathID(path, 3)).Resolve();
        PPtr<Object>(manager.InstanceIDForPathAndPathID(path, 5)).Resolve();
        // Runs whether or not the portal loaded, since the other objects may have.
        DestroyLoadedObjects(manager, path);
    }
    EXPECT_GT(loaded, 0);
}
