/*
 * Exercises the script bindings of wind zones, trees and the terrain renderers from managed probe
 * classes. A static initializer hands the probe assembly and two registration functions to the
 * script test environment, one for native classes and one for engine calls. The tests then invoke
 * probe methods through the Mono embedding API with script wrappers of native objects as
 * arguments. Results come back as arrays, booleans or strings, and the wind zone test also
 * compares them with the state of the native component.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/ExportGenerated/TerrainRenderersBindings.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/Drawing/Tree.h"
#include "Runtime/Terrain/Drawing/WindZone.h"
#include "Tests/Runtime/ScriptBindings/EngineCallTestSupport.h"
#include "Tests/Runtime/Mono/ScriptFrameTestSupport.h"

namespace
{
// Passed to the environment below as a callback. Creating an object by class ID, as the terrain
// test does, relies on its class being registered first.
void RegisterWindZoneScriptClasses()
{
    RegisterClass_WindZone();
    RegisterClass_Tree();
    RegisterClass_Texture();
    RegisterClass_Texture2D();
    RegisterClass_Mesh();
    Vorna::RegisterClass_Material();
    RegisterClass_Shader();
    RegisterClass_TerrainData();
}

// Engine calls are named by strings, so the compiler cannot check these lists: a renamed binding
// has to be renamed here too. The INTERNAL_CALL_ prefix is part of the name where it appears.
void RegisterWindZoneScriptCalls()
{
    ScriptTest::RegisterEngineCalls("VornaEngine.WindZone",
                                    { "get_mode", "set_mode", "get_radius", "set_radius", "get_windMain", "set_windMain",
                                      "get_windTurbulence", "set_windTurbulence", "get_windPulseMagnitude",
                                      "set_windPulseMagnitude", "get_windPulseFrequency", "set_windPulseFrequency" });
    ScriptTest::RegisterEngineCalls("VornaEngine.Tree", { "get_data", "set_data" });
    ScriptTest::RegisterEngineCalls("VornaEngine.TerrainRenderer",
                                    { "INTERNAL_CALL_TerrainRenderer", "Dispose", "get_terrainData", "set_terrainData",
                                      "get_lightmapIndex", "set_lightmapIndex", "SetLightmapSize", "SetNeighbors",
                                      "Internal_RenderStep1", "RenderStep2", "RenderStep3", "ReloadAll", "ReloadBounds",
                                      "ReloadPrecomputedError" });
    ScriptTest::RegisterEngineCalls("VornaEngine.DetailRenderer",
                                    { "INTERNAL_CALL_DetailRenderer", "Dispose", "get_lightmapIndex", "set_lightmapIndex",
                                      "ReloadAllDetails", "ReloadDirtyDetails", "Render" });
    ScriptTest::RegisterEngineCalls("VornaEngine.TreeRenderer",
                                    { "INTERNAL_CALL_TreeRenderer", "Cleanup", "get_lightmapIndex", "set_lightmapIndex",
                                      "ReloadTrees", "INTERNAL_CALL_RemoveTrees", "InjectTree", "InvalidateImposters", "Render",
                                      "RenderShadowCasters" });
}

::testing::Environment* const s_WindZoneScriptEnvironment = ScriptTest::AddScriptFrameEnvironment(
    { { "TerrainDrawingTestScripts.dll", "Tests/Runtime/Terrain/Drawing/Managed", "TerrainDrawingScripts" }, &RegisterWindZoneScriptClasses, nullptr,
      &RegisterWindZoneScriptCalls });

class WindZoneScriptTest : public ScriptFrameTest
{
protected:
    // Looks a static probe method up by name and argument count and invokes it without an
    // instance. A missing method or a script exception is recorded as a failure and gives null, so
    // callers check the result before they dereference it.
    MonoObject* Call(const char* method, std::initializer_list<void*> arguments)
    {
        MonoClass* probe = ScriptTest::ScriptClass("WindZoneProbe");
        MonoMethod* found = mono_class_get_method_from_name(probe, method, int(arguments.size()));
        // EXPECT with an explicit return, because gtest's ASSERT macros cannot be used in a
        // function that returns a value.
        EXPECT_NE(nullptr, found) << method;
        if (found == nullptr)
            return nullptr;
        // mono_runtime_invoke wants a mutable array while the elements of an initializer_list are
        // const, hence the copy. Objects are passed as the pointer itself; a value type would need
        // a pointer to its value.
        std::vector<void*> values(arguments);
        MonoObject* exception = nullptr;
        MonoObject* result = mono_runtime_invoke(found, nullptr, values.data(), &exception);
        EXPECT_EQ(nullptr, exception) << method;
        return exception == nullptr ? result : nullptr;
    }

    // Gives null a visible text, so a failed call ends in a readable mismatch and not in a crash.
    static std::string Text(MonoObject* result)
    {
        if (result == nullptr)
            return "(none)";
        // Mono allocates this buffer, so the text is copied out before mono_free releases it.
        char* utf8 = mono_string_to_utf8(reinterpret_cast<MonoString*>(result));
        std::string text = utf8;
        mono_free(utf8);
        return text;
    }
};
} // namespace

TEST_F(WindZoneScriptTest, PropertiesReadAndWriteTheFieldsUnchecked)
{
    Vorna::GameObject* go = Track(NewGameObject("Wind", { 4, WindZone::GetClassIDStatic() }));
    WindZone* zone = go->QueryComponent<WindZone>();
    MonoObject* result = Call("SetAndRead", { ObjectToScriptingObject(zone) });
    ASSERT_NE(nullptr, result);
    MonoArray* values = reinterpret_cast<MonoArray*>(result);
    ASSERT_EQ(12u, mono_array_length(values));
    // The first six values are the component's defaults, the last six what the script wrote. Both
    // halves run in the order mode, radius, main, turbulence, pulse magnitude, pulse frequency.
    const float expected[12] = { 0.0f, 20.0f, 1.0f, 1.0f, 0.5f, 0.01f, 7.0f, -3.0f, 2.5f, 0.25f, 9.0f, 0.125f };
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(expected[i], mono_array_get(values, float, i)) << i;
    // The native getters prove that the setters reached the component itself. Mode 7 and radius -3
    // arrive unclamped.
    EXPECT_EQ(7, zone->GetMode());
    EXPECT_FLOAT_EQ(-3.0f, zone->GetRadius());
    EXPECT_FLOAT_EQ(0.125f, zone->GetWindPulseFrequency());
}

TEST_F(WindZoneScriptTest, TreeDataReadsNullEvenAfterItWasSet)
{
    Vorna::GameObject* go = Track(NewGameObject("Tree", { 4, Tree::GetClassIDStatic() }));
    Tree* tree = go->QueryComponent<Tree>();
    MonoObject* result = Call("DataReadsNullAfterItWasSet", { ObjectToScriptingObject(tree), ObjectToScriptingObject(go) });
    ASSERT_NE(nullptr, result);
    // A bool comes back boxed, and unboxing gives a pointer to the value inside that object.
    EXPECT_TRUE(*static_cast<MonoBoolean*>(mono_object_unbox(result)));
}

TEST_F(WindZoneScriptTest, CallsOnADestroyedComponentRaiseNullReference)
{
    Vorna::GameObject* go = Track(NewGameObject("Gone", { 4, WindZone::GetClassIDStatic(), Tree::GetClassIDStatic() }));
    MonoObject* zone = ObjectToScriptingObject(go->QueryComponent<WindZone>());
    MonoObject* tree = ObjectToScriptingObject(go->QueryComponent<Tree>());
    // Pinned handles keep both wrappers alive and at the same address once their native components
    // are gone. Without them a collection could reclaim the wrappers before the later calls.
    uint32_t zoneHandle = mono_gchandle_new(zone, true), treeHandle = mono_gchandle_new(tree, true);
    // Shows that both wrappers work before the destruction: 20 is the default radius, and the data
    // of a tree reads as null.
    EXPECT_EQ("20", Text(Call("ReadRadius", { zone })));
    EXPECT_EQ("null", Text(Call("ReadData", { tree })));
    DestroyGameObjectHierarchy(go);
    // The managed wrapper still exists but its native component does not. Scripts must see the
    // same exception as for a real null, which the third call passes.
    EXPECT_EQ("NullReferenceException", Text(Call("ReadRadius", { mono_gchandle_get_target(zoneHandle) })));
    EXPECT_EQ("NullReferenceException", Text(Call("ReadData", { mono_gchandle_get_target(treeHandle) })));
    EXPECT_EQ("NullReferenceException", Text(Call("ReadRadius", { nullptr })));
    // The checks above are EXPECTs, which carry on after a failure, so the handles are released
    // either way.
    mono_gchandle_free(zoneHandle);
    mono_gchandle_free(treeHandle);
}

TEST_F(WindZoneScriptTest, RendererHandlesDriveTheirRenderersUntilDisposed)
{
    TerrainData* terrain = static_cast<TerrainData*>(Object::CreateObjectByClassID(TerrainData::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    terrain->Reset();
    terrain->GetHeightmap().SetResolution(33);
    terrain->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    MonoClass* probe = ScriptTest::ScriptClass("TerrainRendererProbe");
    MonoMethod* run = mono_class_get_method_from_name(probe, "Run", 1);
    ASSERT_NE(nullptr, run);
    // One argument array serves all three probe runs, so the terrain must stay alive until the
    // last of them has finished.
    void* arguments[] = { ObjectToScriptingObject(terrain) };
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(run, nullptr, arguments, &exception);
    ASSERT_EQ(nullptr, exception);
    // The probe logs its steps into one string, so their order is checked along with their
    // results. An exception inside a step is expected as text here, whereas one that escapes the
    // probe is caught by the assertion above.
    EXPECT_EQ("5 9 data null ok ok ok ok ok ok ok ok NullReferenceException() NullReferenceException() NullReferenceException()", Text(result));

    MonoMethod* details = mono_class_get_method_from_name(probe, "RunDetails", 1);
    ASSERT_NE(nullptr, details);
    result = mono_runtime_invoke(details, nullptr, arguments, &exception);
    ASSERT_EQ(nullptr, exception);
    EXPECT_EQ("5 44 ok ok ok ok NullReferenceException() NullReferenceException()", Text(result));

    MonoMethod* trees = mono_class_get_method_from_name(probe, "RunTrees", 1);
    ASSERT_NE(nullptr, trees);
    result = mono_runtime_invoke(trees, nullptr, arguments, &exception);
    ASSERT_EQ(nullptr, exception);
    // Entries of ok follow some of the exceptions, so a step that throws does not end the run.
    EXPECT_EQ("NullReferenceException 5 300 ok ok ok ok NullReferenceException() NullReferenceException() ok ok NullReferenceException()", Text(result));
    // This terrain was not handed to Track, so the test destroys it itself.
    DestroySingleObject(terrain);
}
