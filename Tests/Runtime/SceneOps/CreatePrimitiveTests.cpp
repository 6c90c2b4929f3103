/*
 * Checks which components, mesh and material CreatePrimitive gives each shape, and what happens
 * for missing resources and unknown types. The fixture installs hooks that replace the resource
 * lookup and the mesh and material setters with functions over global maps. Tests fill s_Resources
 * through AddResource and read s_Meshes and s_Materials back by component instance ID. The maps
 * are cleared before each test and the hooks removed after it.
 */
#include <gtest/gtest.h>

#include <map>

#include "Runtime/Misc/CreatePrimitive.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Tests/Runtime/SceneOps/SceneOpsTestSupport.h"

using Vorna::Component;
using Vorna::GameObject;

namespace
{
// Built-in resources stand-ins: named game objects, looked up by (class ID, name).
std::map<std::pair<int, std::string>, Object*> s_Resources;
std::map<SInt32, Object*> s_Meshes;     // mesh filter -> mesh
std::map<SInt32, Object*> s_Materials;  // renderer -> material 0

Object* FindResource(int classID, const std::string& name)
{
    // Uses find and not operator[], which would insert a null entry for every miss.
    auto it = s_Resources.find(std::make_pair(classID, name));
    return it == s_Resources.end() ? nullptr : it->second;
}
void SetMesh(Component* filter, Object* mesh) { s_Meshes[filter->GetInstanceID()] = mesh; }
void SetMaterial(Component* renderer, int index, Object* material)
{
    // Materials for other slots are dropped without a trace in the map.
    if (index == 0)
        s_Materials[renderer->GetInstanceID()] = material;
}

class CreatePrimitiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeSceneOpsTestEngine();
        SetGameObjectUtilityScriptHooks(GameObjectUtilityScriptHooks());
        s_Resources.clear();
        s_Meshes.clear();
        s_Materials.clear();
        PrimitiveResourceHooks hooks = { &FindResource, &SetMesh, &SetMaterial };
        SetPrimitiveResourceHooks(hooks);
    }
    void TearDown() override { SetPrimitiveResourceHooks(PrimitiveResourceHooks()); }

    Object* AddResource(int classID, const char* name)
    {
        Object* resource = created.Add(NewGameObject(name, {}, false));
        s_Resources[std::make_pair(classID, std::string(name))] = resource;
        return resource;
    }
    CreatedGameObjects created;
};

TEST_F(CreatePrimitiveTest, ShapesGetTheirComponentsInOrder)
{
    struct Case
    {
        int type;
        const char* name;
        int collider;
    };
    // Capsule and Cylinder expect the same collider class, 136.
    const Case cases[] = { { 0, "Sphere", 135 }, { 1, "Capsule", 136 }, { 2, "Cylinder", 136 }, { 3, "Cube", 65 }, { 4, "Plane", 64 } };
    for (const Case& c : cases)
    {
        LogRecorder log;
        GameObject* go = created.Add(CreatePrimitive(c.type));
        ASSERT_NE(nullptr, go) << c.name;
        EXPECT_STREQ(c.name, go->GetName());
        EXPECT_TRUE(go->IsActive());
        // The order matters to the next test, which takes the mesh filter from index 1 and the
        // renderer from index 3.
        EXPECT_EQ(std::vector<int>({ 4, 33, c.collider, 23 }), ComponentClassIDs(go)) << c.name;
    }
}

TEST_F(CreatePrimitiveTest, CubeGetsItsMeshAndMaterial)
{
    Object* mesh = AddResource(43, "Cube.fbx");
    Object* material = AddResource(21, "Default-Diffuse.mat");
    // A second mesh of the same class: the lookup has to tell the two apart by name.
    AddResource(43, "New-Sphere.fbx");
    GameObject* cube = created.Add(CreatePrimitive(kPrimitiveCube));
    ASSERT_NE(nullptr, cube);
    EXPECT_EQ(mesh, s_Meshes[cube->GetComponentAtIndex(1)->GetInstanceID()]);
    EXPECT_EQ(material, s_Materials[cube->GetComponentAtIndex(3)->GetInstanceID()]);
}

TEST_F(CreatePrimitiveTest, MissingResourcesAreReportedAndTheObjectStays)
{
    LogRecorder log;
    GameObject* plane = created.Add(CreatePrimitive(kPrimitivePlane));
    ASSERT_NE(nullptr, plane);
    // The setters would add an entry even for a null resource, so empty maps mean they were not
    // called for one.
    EXPECT_TRUE(s_Meshes.empty());
    EXPECT_TRUE(s_Materials.empty());
    EXPECT_EQ(1u, log.Count("The built-in resource New-Plane.fbx is missing."));
    EXPECT_EQ(1u, log.Count("The built-in resource Default-Diffuse.mat is missing."));
}

TEST_F(CreatePrimitiveTest, UnknownTypesCreateNothing)
{
    // Comparing counts also catches an object that was created but not returned.
    const int before = Object::FindObjectsOfType(ClassID(GameObject), nullptr, false);
    EXPECT_EQ(nullptr, CreatePrimitive(5));
    EXPECT_EQ(nullptr, CreatePrimitive(-1));
    EXPECT_EQ(before, Object::FindObjectsOfType(ClassID(GameObject), nullptr, false));
}
} // namespace
