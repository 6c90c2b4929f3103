#include <gtest/gtest.h>

#include <string>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/ScriptBindings/InternalCallRegistry.h"
#include "Runtime/Mono/ScriptingUtility.h"
#include "Tests/Runtime/ScriptBindings/ExportGeneratedTestSupport.h"

using namespace ExportGeneratedTestSupport;

// The binding layer of this binary is built from the engine's call list with the rows of
// Scratch/ScratchCalls.tsv added, and nothing else written for them.
void RegisterExportGeneratedTestClasses()
{
}

namespace InternalCallScratchTests
{
const InternalCallEntry* FindEntry(const std::string& name)
{
    for (size_t i = 0; i < kInternalCallTableSize; i++)
    {
        if (name == kInternalCallTable[i].name)
            return &kInternalCallTable[i];
    }
    return nullptr;
}
} // namespace InternalCallScratchTests

using namespace InternalCallScratchTests;

TEST(InternalCallScratchBuild, AddedRowsAreBoundEntriesOfTheTable)
{
    for (const char* name : { "VornaEngine.GameObject::get_scratchLayer", "VornaEngine.GameObject::set_scratchLayer" })
    {
        const InternalCallEntry* entry = FindEntry(name);
        ASSERT_NE(nullptr, entry) << name;
        EXPECT_TRUE(entry->bound) << name;
        EXPECT_EQ(std::string("Scratch"), entry->family);
    }
    EXPECT_NE(nullptr, FindEntry("VornaEngine.GameObject::get_layer"));
}

TEST(InternalCallScratchBuild, AScriptCallsTheAddedPropertyOnTheOwnersMembers)
{
    Manager();
    Vorna::GameObject* gameObject = static_cast<Vorna::GameObject*>(Object::CreateObjectByClassID(ClassID(GameObject), 0, kMemBaseObject, CreateAndRegister));
    ASSERT_NE(nullptr, gameObject);
    MonoObject* wrapper = ObjectToScriptingObject(gameObject);
    ASSERT_NE(nullptr, wrapper);
    EXPECT_EQ("5 9", CallDriverForString("LayerThroughScratchCalls", { wrapper }));
    EXPECT_EQ(9u, gameObject->GetLayer());
    DestroySingleObject(gameObject);
    // The forwarding native finds no owner behind the wrapper and raises instead of calling.
    EXPECT_EQ("NullReferenceException", CallDriverForString("ScratchLayerOf", { wrapper }));
}
