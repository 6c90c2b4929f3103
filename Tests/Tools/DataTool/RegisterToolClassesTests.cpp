/*
 * Builds scenes of a single object through the data file builder and checks which classes it
 * accepts. Each test first calls InitializeDataToolTestClasses, then asks either the class
 * registry for IDs or the builder for an object. A class can therefore be known by name and still
 * be refused.
 */
#include "Tools/DataTool/RegisterToolClasses.h"

#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Tests/Tools/DataTool/DataToolTestSupport.h"
#include "Tools/DataTool/DataFileBuilder.h"

namespace
{
// Turns the build's outcome into text so a test can compare it in one line: the message of a
// DataToolError, or "no error". Any other exception type passes through and fails the test.
std::string BuildOneObjectError(const std::string& className)
{
    DataFileBuilder builder;
    builder.AddSource(Json{ { "objects", Json::array({ Json{ { "class", className } } }) } }, "scene");
    try
    {
        builder.Build();
    }
    catch (const DataToolError& error)
    {
        return error.what();
    }
    return "no error";
}
} // namespace

TEST(RegisterToolClasses, ToolKnowsThePlayerClassList)
{
    InitializeDataToolTestClasses();
    EXPECT_EQ(20, Object::StringToClassID("Camera"));
    EXPECT_EQ(220, Object::StringToClassID("LightProbeGroup"));
    EXPECT_EQ(114, Object::StringToClassID("MonoBehaviour"));
}

TEST(RegisterToolClasses, ClassesWithoutFactoryAreRefusedClearly)
{
    InitializeDataToolTestClasses();
    // The expected text is exact: "scene" is the source name given to AddSource, and the index is
    // 0 because the source holds one object.
    for (const char* name : { "Renderer", "GUIElement" })
        EXPECT_EQ(std::string("scene: object 0: \"") + name + "\" is not a class the tool can create", BuildOneObjectError(name));
    EXPECT_EQ("no error", BuildOneObjectError("TextAsset"));
    EXPECT_EQ("no error", BuildOneObjectError("Material"));
    EXPECT_EQ("no error", BuildOneObjectError("MeshRenderer"));
    EXPECT_EQ("no error", BuildOneObjectError("MeshFilter"));
    EXPECT_EQ("no error", BuildOneObjectError("SkinnedMeshRenderer"));
    EXPECT_EQ("no error", BuildOneObjectError("Camera"));
    EXPECT_EQ("no error", BuildOneObjectError("ParticleAnimator"));
    EXPECT_EQ("no error", BuildOneObjectError("Projector"));
    EXPECT_EQ("no error", BuildOneObjectError("LODGroup"));
    EXPECT_EQ("no error", BuildOneObjectError("LightProbes"));
    EXPECT_EQ("no error", BuildOneObjectError("LightProbeGroup"));
    EXPECT_EQ("no error", BuildOneObjectError("OcclusionArea"));
    EXPECT_EQ("no error", BuildOneObjectError("OcclusionPortal"));
    EXPECT_EQ("no error", BuildOneObjectError("WindZone"));
    EXPECT_EQ("no error", BuildOneObjectError("Tree"));
    for (const char* name : { "GUILayer", "GUIText", "GUITexture", "Flare", "LensFlare", "FlareLayer", "Halo", "HaloLayer" })
        EXPECT_EQ("no error", BuildOneObjectError(name));
}
