#include "Runtime/Export/SystemInfoBindings.h"

#include <string>
#include <vector>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include "Platform/Foundation/UserDefaults.h"
#include "Platform/System/SystemInfo.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/DeviceInfo/DeviceInfo.h"
#include "Runtime/GfxDevice/GLFunctions/GLFunctions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Tests/Runtime/Export/LogCapture.h"
#include "Tests/Runtime/Export/ObjectModelTestSupport.h"
#include "Tests/Runtime/GfxDevice/GLESTestContext.h"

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
// An interface with a six-byte hardware address that is not all zeros, or "".
std::string InterfaceWithAddress()
{
    FILE* list = popen("for f in /sys/class/net/*/address; do printf '%s %s\\n' \"$f\" \"$(cat \"$f\")\"; done", "r");
    if (list == nullptr)
        return "";
    char line[512];
    std::string found;
    while (fgets(line, sizeof line, list) != nullptr)
    {
        std::string text(line);
        size_t blank = text.find(' ');
        std::string address = text.substr(blank + 1, 17);
        if (!found.empty() || blank == std::string::npos || address.size() != 17 || address == "00:00:00:00:00:00")
            continue;
        std::string path = text.substr(0, blank);
        path = path.substr(0, path.rfind('/'));
        found = path.substr(path.rfind('/') + 1);
    }
    pclose(list);
    return found;
}

std::string ShellOutput(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[256];
    size_t got;
    while (pipe != nullptr && (got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, got);
    if (pipe != nullptr)
        pclose(pipe);
    return output;
}

class SystemInfoDeviceTest : public SystemInfoCallsTest
{
protected:
    void TearDown() override
    {
        SetDeviceSettings(DeviceSettings());
        SetProcessorCountOverride(0);
        gGraphicsCaps = GraphicsCapabilities();
        SystemInfoCallsTest::TearDown();
    }
};

TEST_F(SystemInfoDeviceTest, DeviceAnswersAreTheHandheldsAndTheSettings)
{
    DeviceSettings settings;
    settings.deviceName = "Test Phone";
    settings.deviceModel = "Model X";
    settings.systemName = "VornaOS";
    settings.systemVersion = "4.3.2";
    settings.processorType = "x86_64";
    settings.networkInterface = "no-such-interface0";
    SetDeviceSettings(settings);
    SetProcessorCountOverride(3);
    std::string expected = "os=VornaOS 4.3.2\nprocessor=ARMv7\nprocessors=3\nmemory=" + std::to_string(GetSystemMemorySize()) +
                           "\nname=Test Phone\nmodel=Model X\nid=\ntype=Handheld 1\nsensors=True True True False";
    EXPECT_EQ(expected, Run("DeviceFacts", {}));
}

TEST_F(SystemInfoDeviceTest, UniqueIdentifierIsTheDigestOfTheUpperCaseHardwareAddress)
{
    std::string name = InterfaceWithAddress();
    if (name.empty())
        GTEST_SKIP() << "no network interface with a hardware address";
    DeviceSettings settings;
    settings.networkInterface = name;
    SetDeviceSettings(settings);
    std::string digest = ShellOutput("printf '%s' \"$(tr a-f A-F < /sys/class/net/" + name + "/address)\" | md5sum");
    ASSERT_GE(digest.size(), 32u) << digest;
    std::string facts = Run("DeviceFacts", {});
    EXPECT_NE(std::string::npos, facts.find("\nid=" + digest.substr(0, 32) + "\n")) << facts << " / " << name;
}

TEST_F(SystemInfoDeviceTest, GraphicsAnswersReadTheCapabilitiesOfAMesaContext)
{
    GLESTestContext context(2);
    ASSERT_TRUE(context.IsOk()) << "no EGL/GL ES 2.0 context (Mesa's llvmpipe is needed)";
    ASSERT_TRUE(LoadGLFunctions(kGLApiES2, GLESTestContext::GetProcAddress));
    testing::internal::CaptureStdout();
    QueryGLDriverInfo();
    testing::internal::GetCapturedStdout();
    ResetGLExtensionCache();
    gGraphicsCaps.videoMemoryMB = 127.9f;
    gGraphicsCaps.vendorID = 0x10de;
    gGraphicsCaps.rendererID = 77;
    gGraphicsCaps.shaderCaps = 30;
    gGraphicsCaps.hasVertexPrograms = true;
    const char* renderer = reinterpret_cast<const char*>(gGL.glGetString(0x1F01));
    ASSERT_NE(nullptr, renderer);
    EXPECT_EQ(std::string(renderer) + "|" + gGraphicsCaps.vendorString + "|" + gGraphicsCaps.versionString + "|127 4318 77 30 -1 True",
              Run("GraphicsFacts", {}));
}

TEST_F(SystemInfoDeviceTest, RenderTargetAnswersNeedRenderTextures)
{
    struct Case
    {
        bool renderToTexture;
        bool shadows;
        int npotLevel;
        bool depthFormat;
        const char* answer;
    };
    // Formats asked: -1, 0, 1, 3, 7, 10, 11, 1000.
    const Case cases[] = {
        { false, true, 2, true, "False False False 0 00000000" },
        { true, true, 2, true, "True True True 4 01111000" },
        { true, true, 0, false, "True False False 4 01011000" },
        { true, false, 1, true, "True False True 4 01111000" },
    };
    for (const Case& c : cases)
    {
        gGraphicsCaps = GraphicsCapabilities();
        gGraphicsCaps.hasRenderToTexture = c.renderToTexture;
        gGraphicsCaps.hasShaderShadows = c.shadows;
        gGraphicsCaps.npotLevel = c.npotLevel;
        gGraphicsCaps.maxMRTs = 4;
        gGraphicsCaps.supportsRenderTextureFormat[0] = true;
        gGraphicsCaps.supportsRenderTextureFormat[1] = c.depthFormat;
        gGraphicsCaps.supportsRenderTextureFormat[3] = true;
        EXPECT_EQ(c.answer, Run("RenderTargetFacts", {})) << c.renderToTexture << c.shadows << c.npotLevel << c.depthFormat;
    }
}
} // namespace
