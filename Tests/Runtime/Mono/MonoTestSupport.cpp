/*
 * Starts one script runtime for the whole test binary and keeps its output, data folder and
 * manager in file-level variables that the MonoTestSupport functions hand out. The registered
 * environment fills them before the first test and frees the folder and the manager after the
 * last, so Manager() and DataFolder(), which follow plain pointers, may be called in between but
 * not during static initialization. The damaging of bytes and the capture of standard output at
 * the end stand apart from the runtime.
 */
#include "Tests/Runtime/Mono/MonoTestSupport.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Mono/ScriptBehaviourStandIn.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace
{
const ScriptTest::TestScripts kMonoTestScripts = { "MonoTestScripts.dll", "Tests/Runtime/Mono/Managed", "TestScripts" };

std::string s_InitializeOutput;
bool s_InitializeResult = false;
std::string s_SearchPath;
TempFolder* s_DataFolder = NULL;
MonoManager* s_Manager = NULL;

void RegisterScriptingClasses()
{
    RegisterClass_GameObject();
    RegisterClass_Component();
    RegisterClass_TextAsset();
    RegisterClass_MonoScript();
    RegisterClass_MonoManager();
    StandIns::RegisterClass_MonoBehaviour();
}

class ScriptRuntimeEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        InitializeTestClassRegistry(RegisterScriptingClasses);
        // Numbering the messages needs the identifiers linked in.
        ASSERT_STREQ("OnApplicationPause", kApplicationPause.messageName);
        Vorna::GameObject::InitializeMessageIdentifiers();

        s_SearchPath = ScriptTest::EngineManagedFolder();
        {
            StdoutCapture capture;
            s_InitializeResult = ScriptTest::StartScriptRuntime();
            // Text() also ends the capture. That has to happen before ReloadStandardAssemblies
            // below opens its own, because googletest allows one capture of standard output at a
            // time.
            s_InitializeOutput = capture.Text();
        }
        ASSERT_TRUE(s_InitializeResult);

        ScriptTest::UseTestScripts(kMonoTestScripts);
        s_DataFolder = ScriptTest::NewDataFolder(kMonoTestScripts);
        std::string managed = *s_DataFolder / "Managed";
        const char garbage[] = "MZ this is not an assembly at all";
        ASSERT_TRUE(WriteBytesToFile(garbage, sizeof(garbage), AppendPathName(managed, "Corrupt.dll")));
        // A folder with the name of an assembly: it exists, but its contents can't be read as a
        // file.
        ASSERT_TRUE(CreateDirectory(AppendPathName(managed, "Unreadable.dll")));

        s_Manager = ScriptTest::NewScriptManager();
        ASSERT_NE(nullptr, s_Manager);
        MonoTestSupport::ReloadStandardAssemblies();
    }

    void TearDown() override
    {
        DestroySingleObject(s_Manager);
        s_Manager = NULL;
        delete s_DataFolder;
        s_DataFolder = NULL;
    }
};

::testing::Environment* const s_Environment = ::testing::AddGlobalTestEnvironment(new ScriptRuntimeEnvironment);
} // namespace

namespace MonoTestSupport
{
const std::string& InitializeOutput()
{
    return s_InitializeOutput;
}

bool InitializeResult()
{
    return s_InitializeResult;
}

const std::string& ManagedSearchPath()
{
    return s_SearchPath;
}

const std::string& DataFolder()
{
    return s_DataFolder->Path();
}

std::string ScriptSourcePath(const char* fileName)
{
    return AppendPathName(TestSourceFolder(), std::string("Tests/Runtime/Mono/Scripts/") + fileName);
}

std::vector<std::string> StandardAssemblyNames()
{
    return ScriptTest::AssemblyNames(kMonoTestScripts);
}

MonoManager& Manager()
{
    return *s_Manager;
}

void ReloadStandardAssemblies()
{
    // Swallows what loading prints; the destructor ends the capture and the text is dropped. A
    // test must not call this while a capture of its own is running.
    StdoutCapture quiet;
    ScriptTest::LoadTestScripts();
}

Object* NewScriptBehaviourStandIn()
{
    return Object::CreateObjectByClassID(ClassID(MonoBehaviour), 0, kMemBaseObject, CreateAndRegister);
}
} // namespace MonoTestSupport

dynamic_array<UInt8> DamagedCopy(const dynamic_array<UInt8>& bytes, std::mt19937& random)
{
    dynamic_array<UInt8> copy(bytes);
    // Makes one to four changes at random places. A place may be hit twice or get the value it
    // had, so a copy can come out unchanged. Empty input skips the loop, which would otherwise
    // divide by a size of 0.
    for (int changes = 1 + random() % 4; changes > 0 && !copy.empty(); changes--)
        copy[random() % copy.size()] = (UInt8)random();
    // The + 1 lets the full length come up too: 73 bytes are cut to anything from 0 to 73. It also
    // keeps the divisor at 1 for an empty array.
    copy.resize_uninitialized(random() % (copy.size() + 1));
    return copy;
}

StdoutCapture::StdoutCapture()
    : m_Capturing(true)
{
    // Text still waiting in the buffer would otherwise be written into the capture.
    fflush(stdout);
    ::testing::internal::CaptureStdout();
}

StdoutCapture::~StdoutCapture()
{
    // Ends the capture if nobody asked for the text, so standard output isn't left redirected.
    Text();
}

const std::string& StdoutCapture::Text()
{
    // The flag lets Text() be called again, also by the destructor: later calls return the kept
    // text and don't ask googletest to end a capture that is over.
    if (m_Capturing)
    {
        fflush(stdout);
        m_Text = ::testing::internal::GetCapturedStdout();
        m_Capturing = false;
    }
    return m_Text;
}
