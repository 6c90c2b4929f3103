#include "Runtime/Export/ResourcesBindings.h"

#include <string>
#include <vector>

#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Tests/Runtime/Export/LogCapture.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"

using namespace ExportTest;

namespace
{
class ResourcesCallsTest : public ObjectModelTest
{
protected:
    static std::string Run(const char* method, std::initializer_list<void*> arguments)
    {
        std::vector<void*> list(arguments);
        MonoException* exception = nullptr;
        MonoObject* result = CallStaticMonoMethodOfClass(ScriptClass("ResourcesCalls"), method, list.empty() ? nullptr : list.data(), &exception);
        EXPECT_EQ(nullptr, exception) << method;
        return result != nullptr ? Text(result) : "null";
    }
};

TEST_F(ResourcesCallsTest, FindObjectsOfTypeAllIncludesHiddenObjectsAndUnloadDestroys)
{
    Vorna::GameObject* shown = CreateGameObject("Shown", NULL);
    Vorna::GameObject* hidden = CreateGameObjectWithHideFlags("Hidden", true, 4, NULL);
    std::string all = Run("NamesOfAll", {});
    EXPECT_EQ(0u, all.find("GameObject:")) << all;
    EXPECT_NE(std::string::npos, all.find("Shown;")) << all;
    EXPECT_NE(std::string::npos, all.find("Hidden;")) << all;
    EXPECT_EQ(all, Run("NamesOfAllThroughObject", {}));

    int hiddenID = hidden->GetInstanceID();
    Run("Unload", { Wrap(hidden) });
    EXPECT_EQ(nullptr, Object::InstanceIDToObjectThreadSafe(hiddenID));
    EXPECT_EQ(std::string::npos, Run("NamesOfAll", {}).find("Hidden;"));
    EXPECT_EQ("null", Run("Unload", { nullptr }));
    DestroyObjectImmediate(shown);
}

TEST_F(ResourcesCallsTest, FixedAnswersAndScriptObjectErrors)
{
    EXPECT_EQ("null", Run("AtPath", { String("Assets/Anything.prefab") }));
    EXPECT_EQ("null", Run("AtPath", { nullptr }));
    LogCapture log;
    EXPECT_EQ("null", Run("CreateNamed", { String("Nope") }));
    EXPECT_EQ(1u, log.Containing("Instance of Nope couldn't be created because there is no script with that name.").size());
    EXPECT_EQ("System.NullReferenceException|", Run("SetDirtyOfNothing", {}));
}
} // namespace
