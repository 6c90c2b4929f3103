/*
 * Checks two registries of serialized names: type names that convert to others, kept as ordered
 * lists, and former field names, kept as sets under a class and its current field name. Both
 * outlive a single test, so the tests clear them before registering anything and again when done.
 */
#include <gtest/gtest.h>

#include "Runtime/Serialize/SerializedNames.h"

namespace
{
TEST(SerializedNames, TypeNameConversionsKeepTheirOrder)
{
    ClearSerializedNameRegistries();
    RegisterTypeNameConversions();
    EXPECT_EQ((std::vector<std::string>{ "PPtr<Texture2D>", "PPtr<Texture>" }), GetTypeNameConversions("PPtr<FileTexture>"));
    EXPECT_EQ((std::vector<std::string>{ "Vector2f", "Vector4f" }), GetTypeNameConversions("Vector3f"));
    EXPECT_EQ((std::vector<std::string>{ "dynamic_array" }), GetTypeNameConversions("TypelessData"));
    EXPECT_EQ((std::vector<std::string>{ "PPtr<Object>" }), GetTypeNameConversions("PPtr<EditorExtension>"));
    // A type with no conversion gives an empty list, not an error.
    EXPECT_TRUE(GetTypeNameConversions("vector").empty());
    RegisterTypeNameConversion("PPtr<LodMesh>", "PPtr<Mesh>");
    EXPECT_EQ((std::vector<std::string>{ "PPtr<Mesh>" }), GetTypeNameConversions("PPtr<LodMesh>"));
    // Clearing drops the built-in conversions too, so Vector3f loses the two checked above.
    ClearSerializedNameRegistries();
    EXPECT_TRUE(GetTypeNameConversions("Vector3f").empty());
}

TEST(SerializedNames, FieldRenamesAreKeptPerClassAndCurrentName)
{
    ClearSerializedNameRegistries();
    RegisterFieldRename("Projector", "m_IsOrthoGraphic", "m_Orthographic");
    RegisterFieldRename("Animation", "m_PlayFixedFrameRate", "m_AnimatePhysics");
    // A second old name joins the first, even with another class registered in between.
    RegisterFieldRename("Projector", "m_OrthoGraphic", "m_Orthographic");
    EXPECT_EQ((std::set<std::string>{ "m_IsOrthoGraphic", "m_OrthoGraphic" }), GetFieldRenames("Projector", "m_Orthographic"));
    EXPECT_EQ((std::set<std::string>{ "m_PlayFixedFrameRate" }), GetFieldRenames("Animation", "m_AnimatePhysics"));
    EXPECT_TRUE(GetFieldRenames("Camera", "m_Orthographic").empty());
    ClearSerializedNameRegistries();
}
} // namespace
