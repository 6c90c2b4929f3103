/*
 * Checks how field values outside their allowed set are handled in two places. The data tool must
 * refuse to build such an object and name the object and field in its error, while the runtime's
 * consistency check must put a default in place and log a single warning. Both tests walk a table
 * of cases, and the tool's table holds JSON while the runtime's table holds functions that damage
 * a live object.
 */
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"

namespace
{
// One object for the tool to refuse: its class, its fields as JSON text, and the end of the error
// message that must come back.
struct FieldCase
{
    const char* className;
    const char* fields;
    const char* problem;
};

// Each value lies outside its field's set; the tool names the object and the field.
const FieldCase kCases[] = {
    { "Camera", R"({"m_ClearFlags": 99})", "m_ClearFlags is 99, outside its range: using 1." },
    { "Camera", R"({"m_RenderingPath": 1000})", "m_RenderingPath is 1000, outside its range: using 2." },
    { "Light", R"({"m_Type": 77})", "m_Type is 77, outside its range: using 2." },
    { "Light", R"({"m_Shadows": {"m_Type": 99}})", "m_Shadows.m_Type is 99, outside its range: using 0." },
    { "Light", R"({"m_RenderMode": 99})", "m_RenderMode is 99, outside its range: using 0." },
    { "Rigidbody", R"({"m_Interpolate": 99})", "m_Interpolate is 99, outside its range: using 0." },
    { "AudioClip", R"({"m_Type": 99})", "m_Type is 99, outside its range: using 0." },
    { "AudioClip", R"({"m_Format": 99})", "m_Format is 99, outside its range: using 0." },
    { "AudioClip", R"({"m_Stream": 7})", "m_Stream is 7, outside its range: using 0." },
    { "Texture2D", R"({"m_Width": 1, "m_Height": 1, "m_TextureFormat": 4, "m_CompleteImageSize": 4, "m_ImageCount": 1, "image data": [1,2,3,4],
                      "m_TextureSettings": {"m_FilterMode": 99}})", "m_TextureSettings.m_FilterMode is 99, outside its range: using 2." },
    { "Texture2D", R"({"m_Width": 4, "m_Height": 4, "m_TextureFormat": 12, "m_CompleteImageSize": 64, "m_ImageCount": 1})",
      "Texture 'Thing' is refused: its image data (64 bytes, m_CompleteImageSize 64, m_ImageCount 1) does not fit 4x4, format 12" },
    { "Texture2D", R"({"m_Width": 0, "m_Height": 0, "m_TextureFormat": 4, "m_CompleteImageSize": 0, "m_ImageCount": 1})",
      "Texture 'Thing' is refused: its image data (0 bytes, m_CompleteImageSize 0, m_ImageCount 1) does not fit 0x0, format 4" },
};

class OutOfRangeFieldTest : public DataToolFolderTest
{
};

TEST_F(OutOfRangeFieldTest, TheToolRefusesTheObjectNamingTheField)
{
    for (const FieldCase& c : kCases)
    {
        Json fields = Json::parse(c.fields);
        const std::string className = c.className;
        if (className == "AudioClip" || className == "Texture2D")
            fields["m_Name"] = "Thing";
        // Fills in as many bytes as the case declares, so the declared and actual sizes agree and
        // the refusal comes from the size not fitting the texture's dimensions and format. For the
        // 4x4 case that is 64 bytes; for the 0x0 case it is an empty array. The filter mode case
        // brings its own 4 bytes and is left alone.
        if (fields.contains("m_CompleteImageSize") && !fields.contains("image data"))
            fields["image data"] = std::vector<int>(size_t(fields["m_CompleteImageSize"].get<int>()), 7);
        Json source = { { "objects", Json::array({ { { "class", c.className }, { "name", "Thing" }, { "fields", fields } } }) } };
        DataFileBuilder builder;
        std::string error;
        try
        {
            builder.AddSource(source, "a.json");
            builder.Build();
        }
        catch (const DataToolError& thrown)
        {
            error = thrown.what();
        }
        // The whole message is compared, including the source name given to AddSource and the
        // object's index. If nothing was thrown, error is still empty and the comparison fails, so
        // a build that wrongly succeeds is caught here too.
        EXPECT_EQ(std::string("a.json: object 0 \"Thing\": ") + c.problem, error) << c.className << " " << c.fields;
    }
}

// One live object to repair: damage writes the bad value, value reads the same field back,
// expected is the default that the check must leave there, and field is how the warning must
// begin.
struct PlayerCase
{
    int classID;
    std::function<void(Object&)> damage;
    std::function<int(Object&)> value;
    int expected;
    const char* field;
};

TEST_F(OutOfRangeFieldTest, ThePlayerUsesTheDefaultWithOneWarning)
{
    // The casts from Object are valid only while classID names the class that both functions cast
    // to, so the three must be changed together.
    const PlayerCase cases[] = {
        { 20, [](Object& o) { static_cast<Camera&>(o).SetClearFlags(99); }, [](Object& o) { return int(static_cast<Camera&>(o).GetClearFlags()); },
          Camera::kSkybox, "m_ClearFlags is 99" },
        { 108, [](Object& o) { static_cast<Light&>(o).GetShadowSettings().m_Type = 99; },
          [](Object& o) { return static_cast<Light&>(o).GetShadowType(); }, 0, "m_Shadows.m_Type is 99" },
        { 54, [](Object& o) { static_cast<Rigidbody&>(o).SetInterpolation(99); },
          [](Object& o) { return static_cast<Rigidbody&>(o).GetInterpolation(); }, 0, "m_Interpolate is 99" },
        { 83, [](Object& o) { static_cast<AudioClip&>(o).m_Stream = -3; }, [](Object& o) { return static_cast<AudioClip&>(o).m_Stream; }, 0,
          "m_Stream is -3" },
        { 28, [](Object& o) { static_cast<Texture2D&>(o).GetSettings().m_FilterMode = 99; },
          [](Object& o) { return static_cast<Texture2D&>(o).GetFilterMode(); }, 2, "m_TextureSettings.m_FilterMode is 99" },
    };
    for (const PlayerCase& c : cases)
    {
        Object* object = Object::CreateObjectByClassID(c.classID, 0, kMemBaseObject, CreateAndRegister);
        ASSERT_NE(nullptr, object) << c.field;
        // Reset gives the other fields their defaults, so the damaged field is the only one that
        // should lead to a finding.
        object->Reset();
        c.damage(*object);
        // Recording starts after the damage is done, so the single entry expected below can only
        // come from the check or the getter.
        LogRecorder log;
        std::vector<ConsistencyFinding> findings = CheckConsistencyOfLoadedObjects({ object }, "level0");
        EXPECT_EQ(c.expected, c.value(*object)) << c.field;
        ASSERT_EQ(1u, findings.size()) << c.field;
        std::vector<LogRecorder::Entry> entries = log.Entries();
        ASSERT_EQ(1u, entries.size()) << c.field;
        EXPECT_EQ(LogType_Warning, entries[0].type);
        // Position 0 means the message starts with the field name; merely containing it is not
        // enough.
        EXPECT_EQ(0u, entries[0].message.find(c.field)) << entries[0].message;
        EXPECT_NE(std::string::npos, entries[0].message.find("in 'level0')")) << entries[0].message;
        DestroySingleObject(object);
    }
}
} // namespace
