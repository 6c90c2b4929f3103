/*
 * Checks that animation data survives the way from JSON source to data file and back. Helper
 * functions make the sources, BuildSources turns them into bytes, and DataFileDumper::Dump reads a
 * written file back as JSON; building that dump again must give the same bytes. Other tests load
 * the clip through a PathNamePersistentManager and look at its curves, one of them after patching
 * single bytes to break the file. A LogRecorder shows whether the expected messages, or none, were
 * logged.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Persistence/PathNamePersistentManager.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileDumper.h"

namespace
{
// Two identity keys at 0 s and 0.5 s in the packed form, every code one that re-encodes to itself.
const char* const kCompressedRotation = R"({
    "m_Path": "Hips",
    "m_Times": {"m_NumItems": 2, "m_Data": [128, 12], "m_BitSize": 6},
    "m_Values": {"m_NumItems": 2, "m_Data": [251, 247, 223, 127, 251, 247, 223, 127]},
    "m_Slopes": {"m_NumItems": 8, "m_Range": 0, "m_Start": 0, "m_Data": [0, 0, 0, 0, 0, 0], "m_BitSize": 6},
    "m_PreInfinity": 2, "m_PostInfinity": 1})";

// Makes a source with one clip at path 1 that holds position, scale and float curves, a compressed
// rotation curve and an event. The argument names the field that turns compression on, so a test
// can choose either spelling. Plain rotation curves are left out, because a clip giving both forms
// is refused.
Json ClipSource(const char* compressedFieldName)
{
    Json fields = Json::parse(R"({
        "m_Name": "Walk",
        "m_PositionCurves": [{"path": "Hips", "curve": {"m_Curve": [
            {"time": 0, "value": {"x": 0, "y": 1, "z": 0}, "inSlope": {"x": 0, "y": 0, "z": 0}, "outSlope": {"x": 0, "y": 0, "z": 0}},
            {"time": 0.5, "value": {"x": 0, "y": 1.25, "z": 0}, "inSlope": {"x": 0, "y": 0.5, "z": 0}, "outSlope": {"x": 0, "y": 0.5, "z": 0}}],
            "m_PreInfinity": 2, "m_PostInfinity": 2}}],
        "m_ScaleCurves": [{"path": "", "curve": {"m_Curve": [
            {"time": 0.25, "value": {"x": 1, "y": 1, "z": 1}, "inSlope": {"x": 0, "y": 0, "z": 0}, "outSlope": {"x": 0, "y": 0, "z": 0}}],
            "m_PreInfinity": 2, "m_PostInfinity": 2}}],
        "m_FloatCurves": [{"path": "Hips/Light", "attribute": "m_Intensity", "classID": 108, "script": null, "curve": {"m_Curve": [
            {"time": 0, "value": 0.5, "inSlope": 0, "outSlope": 0}, {"time": 1, "value": 2, "inSlope": 0.25, "outSlope": 0.25}],
            "m_PreInfinity": 1, "m_PostInfinity": 0}}],
        "m_SampleRate": 30, "m_WrapMode": 2,
        "m_Bounds": {"m_Center": {"x": 0, "y": 1, "z": 0}, "m_Extent": {"x": 0.5, "y": 1, "z": 0.5}},
        "m_Events": [{"time": 0.5, "functionName": "Step", "data": "left", "objectReferenceParameter": null,
                      "floatParameter": 1.5, "intParameter": 3, "messageOptions": 1}]})");
    fields[compressedFieldName] = true;
    fields["m_CompressedRotationCurves"] = Json::array({ Json::parse(kCompressedRotation) });
    Json source;
    source["objects"] = Json::array({ Json{ { "name", "Walk" }, { "class", "AnimationClip" }, { "path", 1 }, { "fields", fields } } });
    return source;
}

class AnimationClipDataTests : public DataToolFolderTest
{
};

TEST_F(AnimationClipDataTests, BuildDumpBuildKeepsEveryCurveKindAndTheEvents)
{
    LogRecorder log;
    const std::vector<UInt8> first = BuildSources({ ClipSource("m_Compressed") });
    const Json dumped = DataFileDumper::Dump(Write("clip.assets", first));
    const Json& fields = dumped["objects"][0]["fields"];
    // The packed numbers must come back unchanged, which works because the constant holds only
    // codes that survive being encoded again.
    EXPECT_EQ(Json::parse(kCompressedRotation), fields["m_CompressedRotationCurves"][0]);
    EXPECT_TRUE(fields["m_RotationCurves"].empty());
    EXPECT_EQ("Step", fields["m_Events"][0]["functionName"]);
    // 1.25 has an exact binary form, so it can be compared without a tolerance.
    EXPECT_EQ(1.25, fields["m_PositionCurves"][0]["curve"]["m_Curve"][1]["value"]["y"]);
    // The dump goes through its text form and is parsed again, so that the printed JSON, and not
    // just the object in memory, is shown to be complete.
    EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) }));
    EXPECT_EQ(0u, log.Size());
}

TEST_F(AnimationClipDataTests, TheOlderCompressionFieldNameSetsCompressed)
{
    const std::vector<UInt8> older = BuildSources({ ClipSource("m_UseCompression") });
    // Equal bytes mean that the spelling matters only in the source; the dump below then shows the
    // newer name alone.
    EXPECT_EQ(BuildSources({ ClipSource("m_Compressed") }), older);
    const Json dumped = DataFileDumper::Dump(Write("older.assets", older));
    EXPECT_TRUE(dumped["objects"][0]["fields"]["m_Compressed"].get<bool>());
    EXPECT_FALSE(dumped["objects"][0]["fields"].contains("m_UseCompression"));
}

// A compressed clip given by plain rotation keys, the first key at the given time.
Json PlainRotationSource(double firstTime)
{
    // The fields are taken by reference, so the edits below change the source that is returned.
    Json source = ClipSource("m_Compressed");
    Json& fields = source["objects"][0]["fields"];
    fields.erase("m_CompressedRotationCurves");
    Json keys = Json::array();
    const double times[] = { firstTime, 0.5 };
    // Half angles in radians: the key (0, sin a, 0, cos a) is a unit quaternion that turns by 2a
    // about y, so the second key turns by 1 radian.
    const double angles[] = { 0.0, 0.5 };
    for (int k = 0; k < 2; k++)
    {
        Json value = { { "x", 0 }, { "y", std::sin(angles[k]) }, { "z", 0 }, { "w", std::cos(angles[k]) } };
        Json zero = { { "x", 0 }, { "y", 0 }, { "z", 0 }, { "w", 0 } };
        keys.push_back({ { "time", times[k] }, { "value", value }, { "inSlope", zero }, { "outSlope", zero } });
    }
    fields["m_RotationCurves"] = Json::array({ { { "path", "Hips" }, { "curve", { { "m_Curve", keys }, { "m_PreInfinity", 2 }, { "m_PostInfinity", 2 } } } } });
    return source;
}

TEST_F(AnimationClipDataTests, ACompressedClipGivenByPlainRotationKeysIsWrittenCompressed)
{
    LogRecorder log;
    const std::vector<UInt8> first = BuildSources({ PlainRotationSource(0) });
    EXPECT_EQ(0u, log.Size());
    const std::string path = Write("plain.assets", first);
    const Json dumped = DataFileDumper::Dump(path);
    const Json& fields = dumped["objects"][0]["fields"];
    // The keys were given in plain form, but the file holds them only as a compressed curve.
    EXPECT_TRUE(fields["m_RotationCurves"].empty());
    ASSERT_EQ(1u, fields["m_CompressedRotationCurves"].size());
    EXPECT_EQ("Hips", fields["m_CompressedRotationCurves"][0]["m_Path"]);
    EXPECT_EQ(2, fields["m_CompressedRotationCurves"][0]["m_Times"]["m_NumItems"]);
    // The second build starts from the packed form and the first from plain keys. Equal bytes show
    // that the rounding done by the first packing is not followed by further loss.
    EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) }));

    PathNamePersistentManager manager;
    // The 1 is the path that ClipSource gives the clip.
    AnimationClip* clip = PPtr<AnimationClip>(manager.InstanceIDForPathAndPathID(path, 1)).Resolve();
    ASSERT_NE(nullptr, clip);
    // Loading unpacks the compressed curve, so the clip offers it as an ordinary rotation curve.
    ASSERT_EQ(1u, clip->GetRotationCurves().size());
    const QuaternionAnimationCurve& curve = clip->GetRotationCurves()[0].curve;
    ASSERT_EQ(2, curve.GetKeyCount());
    // Packing rounds both times and values, so the keys are compared with tolerances, a wider one
    // for the values.
    EXPECT_NEAR(0.5, curve.GetKey(1).time, 1e-3);
    EXPECT_NEAR(std::sin(0.5), curve.GetKey(1).value.y, 5e-3);
    EXPECT_NEAR(std::cos(0.5), curve.GetKey(1).value.w, 5e-3);
    DestroySingleObject(clip);
}

TEST_F(AnimationClipDataTests, ACompressedClipWithNegativeKeyTimesSaysSoOnceAndGivingBothFormsIsRefused)
{
    LogRecorder log;
    BuildSources({ PlainRotationSource(-0.25) });
    EXPECT_EQ(1u, log.Count("Animation Clip Walk contains negative time keys. This may cause your animation to look wrong, as negative time keys "
                            "are not supported in compressed animation clips!"));

    Json both = PlainRotationSource(0);
    // PlainRotationSource removed this field; putting it back gives one clip both forms at once.
    both["objects"][0]["fields"]["m_CompressedRotationCurves"] = Json::array({ Json::parse(kCompressedRotation) });
    EXPECT_NE(std::string::npos, BuildSourcesError(both).find("not both"));
}

// Replaces the first occurrence of a byte pattern of the file.
void Patch(std::vector<UInt8>& bytes, const std::vector<UInt8>& pattern, size_t at, UInt8 value)
{
    std::vector<UInt8>::iterator found = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
    // ASSERT_NE returns from the function it stands in, which is why Patch returns void. The
    // failure leaves only Patch, and the caller carries on with the bytes unchanged.
    ASSERT_NE(bytes.end(), found);
    // The offset counts from the start of the match, so the pattern can begin well before the byte
    // to change and serve to find it.
    found[at] = value;
}

TEST_F(AnimationClipDataTests, AFileWithABrokenCompressedCurveLoadsTheCurveWithoutKeys)
{
    const std::vector<UInt8> good = BuildSources({ ClipSource("m_Compressed") });
    struct Case
    {
        const char* name;
        std::vector<UInt8> pattern;
        size_t at;
        UInt8 value;
    };
    // Counts are four bytes, lowest first. The first pattern is the value count 2, the data size 8
    // and the first data bytes; offset 0 turns the count into 1. The others are the time count 2,
    // the size 2, two data bytes, two zero bytes and the bit size 6 at offset 4 + 4 + 2 + 2 = 12.
    // With 9 bits, two times need 18 bits, more than the two bytes hold.
    const Case cases[] = {
        { "two times, one value", { 2, 0, 0, 0, 8, 0, 0, 0, 251, 247 }, 0, 1 },
        { "time bit size 40", { 2, 0, 0, 0, 2, 0, 0, 0, 128, 12, 0, 0, 6 }, 12, 40 },
        { "short time data", { 2, 0, 0, 0, 2, 0, 0, 0, 128, 12, 0, 0, 6 }, 12, 9 },
    };
    int file = 0;
    for (const Case& c : cases)
    {
        // Each case starts from the good bytes, so it carries a single defect.
        std::vector<UInt8> bytes = good;
        Patch(bytes, c.pattern, c.at, c.value);
        // The running number gives each case a path of its own, so no case loads the file of an
        // earlier one.
        const std::string path = Write("broken" + std::to_string(file++) + ".assets", bytes);
        // Made anew for each case, so the count below covers this load alone.
        LogRecorder log;
        PathNamePersistentManager manager;
        AnimationClip* clip = PPtr<AnimationClip>(manager.InstanceIDForPathAndPathID(path, 1)).Resolve();
        ASSERT_NE(nullptr, clip) << c.name;
        EXPECT_EQ(1u, log.Count("The compressed rotation curve \"Hips\" of the animation clip Walk")) << c.name;
        ASSERT_EQ(1u, clip->GetRotationCurves().size()) << c.name;
        // The broken curve keeps its place in the list but has no keys.
        EXPECT_EQ(0, clip->GetRotationCurves()[0].curve.GetKeyCount()) << c.name;
        // The position curve and the event are still there, so one bad curve does not cost the
        // clip its other data.
        EXPECT_EQ(1u, clip->GetPositionCurves().size()) << c.name;
        EXPECT_EQ("Step", clip->GetEvents()[0].functionName) << c.name;
        DestroySingleObject(clip);
    }
}

// An Animation holding the clip: its fields in stream order, and the older name of m_AnimatePhysics.
Json AnimationSource(const char* physicsFieldName)
{
    Json source = ClipSource("m_Compressed");
    // The new objects take the paths 2, 3 and 4 after the clip's 1. The component list refers to
    // the last two as "#3" and "#4", while the other references use the names "Walker" and "Walk".
    Json gameObject = Json::parse(R"({"class": "GameObject", "name": "Walker", "path": 2, "fields": {
        "m_Component": [{"first": 4, "second": "#3"}, {"first": 111, "second": "#4"}], "m_Name": "Walker", "m_IsActive": 1}})");
    Json transform = Json::parse(R"({"class": "Transform", "path": 3, "fields": {"m_GameObject": "Walker"}})");
    Json animation = Json::parse(R"({"class": "Animation", "path": 4, "fields": {
        "m_GameObject": "Walker", "m_Enabled": 1, "m_Animation": "Walk", "m_Animations": ["Walk", null], "m_WrapMode": 2,
        "m_PlayAutomatically": 0, "m_CullingType": 3,
        "m_UserAABB": {"m_Center": {"x": 1, "y": 2, "z": 3}, "m_Extent": {"x": 0.5, "y": 0.5, "z": 0.5}}}})");
    // Only this field's name differs between two sources made here, which lets the test compare
    // their bytes directly.
    animation["fields"][physicsFieldName] = 1;
    source["objects"].push_back(gameObject);
    source["objects"].push_back(transform);
    source["objects"].push_back(animation);
    return source;
}

TEST_F(AnimationClipDataTests, AnAnimationComponentBuildsDumpsAndRebuildsTheSameBytes)
{
    LogRecorder log;
    const std::vector<UInt8> first = BuildSources({ AnimationSource("m_AnimatePhysics") });
    const Json dumped = DataFileDumper::Dump(Write("animation.assets", first));
    const Json* animation = nullptr;
    // The object is found by its class, so the test does not depend on the order of the dump. The
    // pointer refers into dumped, which outlives it.
    for (const Json& object : dumped["objects"])
        if (object["class"] == "Animation")
            animation = &object;
    ASSERT_NE(nullptr, animation);
    std::vector<std::string> names;
    // An explicit iterator is used because a range-based loop over a JSON object gives the values
    // without their keys.
    for (auto field = (*animation)["fields"].begin(); field != (*animation)["fields"].end(); ++field)
        names.push_back(field.key());
    std::sort(names.begin(), names.end());
    // The list is complete, so a field that is missing from the dump or added to it fails the
    // test.
    EXPECT_EQ((std::vector<std::string> { "m_AnimatePhysics", "m_Animation", "m_Animations", "m_CullingType", "m_Enabled", "m_GameObject",
                                          "m_PlayAutomatically", "m_UserAABB", "m_WrapMode" }),
              names);
    // The source gave the number 1, but the dump must hold a real boolean.
    EXPECT_TRUE((*animation)["fields"]["m_AnimatePhysics"].get<bool>());
    EXPECT_EQ(3, (*animation)["fields"]["m_CullingType"]);
    // The null entry keeps its place in the list.
    EXPECT_EQ(2u, (*animation)["fields"]["m_Animations"].size());
    EXPECT_EQ(first, BuildSources({ Json::parse(dumped.dump()) }));
    // The older field name must lead to the same bytes as the current one.
    EXPECT_EQ(first, BuildSources({ AnimationSource("m_PlayFixedFrameRate") }));
    EXPECT_EQ(0u, log.Size());
}
} // namespace
