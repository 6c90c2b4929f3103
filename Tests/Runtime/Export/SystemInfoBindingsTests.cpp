#include "Runtime/Export/SystemInfoBindings.h"

#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "Platform/Foundation/UserDefaults.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Tests/Runtime/Export/LogCapture.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"

using namespace ExportTest;

namespace
{
class SystemInfoCallsTest : public ObjectModelTest
{
protected:
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        char folder[] = "/tmp/vorna-prefs-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_Folder = folder;
        UserDefaults::SetStandardPath(m_Folder + "/UserDefaults");
    }
    void TearDown() override
    {
        UserDefaults::SetStandardPath("");
        unlink((m_Folder + "/UserDefaults").c_str());
        rmdir(m_Folder.c_str());
        ObjectModelTest::TearDown();
    }
    std::string m_Folder;

    static std::string Run(const char* method, std::initializer_list<void*> arguments)
    {
        std::vector<void*> list(arguments);
        MonoException* exception = nullptr;
        MonoObject* result = CallStaticMonoMethodOfClass(ScriptClass("SystemInfoCalls"), method, list.empty() ? nullptr : list.data(), &exception);
        EXPECT_EQ(nullptr, exception) << method;
        return result != nullptr ? Text(result) : "null";
    }
};

TEST_F(SystemInfoCallsTest, PreferencesKeepTheirKindAndReadOthersAsTheDefault)
{
    struct Case
    {
        const char* kind;
        const char* answer;
    };
    const Case cases[] = {
        { "int", "True True 7 -1.5 none" },
        { "float", "True True -1 2.5 none" },
        { "string", "True True -1 -1.5 text" },
    };
    for (const Case& c : cases)
    {
        std::string key = std::string("pref ") + c.kind + " \xC3\xBC";
        EXPECT_EQ(c.answer, Run("WriteAndRead", { String(c.kind), String(key.c_str()) })) << c.kind;
    }
    EXPECT_EQ("True", Run("HasKey", { String("pref int \xC3\xBC") }));
    Run("DeleteKey", { String("pref int \xC3\xBC") });
    EXPECT_EQ("False", Run("HasKey", { String("pref int \xC3\xBC") }));
    EXPECT_EQ("True", Run("HasKey", { String("pref float \xC3\xBC") }));
    Run("DeleteAll", {});
    EXPECT_EQ("False", Run("HasKey", { String("pref float \xC3\xBC") }));
    EXPECT_EQ("False", Run("HasKey", { String("pref string \xC3\xBC") }));
    EXPECT_EQ("False", Run("HasKey", { nullptr }));
}

TEST_F(SystemInfoCallsTest, SavedPreferencesAreReadBackFromTheFile)
{
    Run("WriteAndRead", { String("int"), String("kept int") });
    Run("WriteAndRead", { String("string"), String("kept string") });
    PlayerPrefs_CUSTOM_Save();
    UserDefaults reader(m_Folder + "/UserDefaults");
    EXPECT_EQ((std::vector<std::string>{ "kept int", "kept string" }), reader.DictionaryRepresentationKeys());
    UserDefaultsValue value;
    EXPECT_TRUE(reader.ValueForKey("kept int", &value));
}

TEST_F(SystemInfoCallsTest, LayersProfilerCacheAndReproductionAnswers)
{
    RegisterDefaultTagsAndLayers();
    RegisterLayer(31, "Top");
    struct Case
    {
        const char* call;
        const char* answer;
        const char* logged;
    };
    const Case cases[] = {
        { "LayerToName 32", "[]", "Layer index out of bounds" },
        { "LayerToName -1", "[]", "Layer index out of bounds" },
        { "LayerToName 31", "[Top]", nullptr },
        { "LayerToName 0", "[Default]", nullptr },
        { "NameToLayer Default", "0", nullptr },
        { "NameToLayer Nope", "-1", nullptr },
        { "Profiler enabled", "False", "Profiler is not supported in this build" },
        { "Profiler binary log", "False", "Profiler is not supported in this build" },
        { "Profiler log file", "null", "Profiler is not supported in this build" },
        { "Profiler supported", "False", nullptr },
        { "Profiler samples", "0", nullptr },
        { "Reproduction", "VornaEngine.VornaException|This method only works with internal development builds.", nullptr },
        { "DeleteFromCache", "False", nullptr },
        { "GetVersionFromCache", "-1", nullptr },
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        EXPECT_EQ(c.answer, Run("Call", { String(c.call) })) << c.call;
        if (c.logged == nullptr)
        {
            EXPECT_TRUE(log.Entries().empty()) << c.call;
            continue;
        }
        ASSERT_EQ(1u, log.Entries().size()) << c.call;
        EXPECT_EQ(c.logged, log.Entries()[0].message);
        EXPECT_EQ(kError, log.Entries()[0].mode & kError) << c.call;
    }
}
} // namespace
