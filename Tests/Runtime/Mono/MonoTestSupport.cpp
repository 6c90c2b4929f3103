#include "Tests/Runtime/Mono/MonoTestSupport.h"
#include "Tests/Runtime/Utilities/TestFolders.h"

#include <fstream>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Mono/MonoIncludes.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoUtility.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Utilities/TempFolder.h"

namespace StandIns
{
// The script behaviour class (ID 114) as far as these tests need it: a component class of that
// name and ID.
class MonoBehaviour : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(MonoBehaviour, Vorna::Component, 114)

public:
    MonoBehaviour(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
};

IMPLEMENT_CLASS(MonoBehaviour)
} // namespace StandIns

namespace
{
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

        std::string build = TestBuildFolder();
        s_SearchPath = AppendPathName(build, "Data/Managed");
        {
            StdoutCapture capture;
            s_InitializeResult = InitializeScriptRuntime(std::vector<std::string>(1, s_SearchPath), s_SearchPath);
            s_InitializeOutput = capture.Text();
        }
        ASSERT_TRUE(s_InitializeResult);

        s_DataFolder = new TempFolder();
        std::string managed = *s_DataFolder / "Managed";
        ASSERT_TRUE(CreateDirectory(managed));
        std::string scripts = AppendPathName(build, "Tests/Runtime/Mono/Managed");
        for (const char* name : { "VornaEngine.dll", "VornaEngine.dll.mdb" })
            CopyTestFile(AppendPathName(s_SearchPath, name), AppendPathName(managed, name));
        for (const char* name : { "MonoTestScripts.dll", "MonoTestScripts.dll.mdb" })
            CopyTestFile(AppendPathName(scripts, name), AppendPathName(managed, name));
        const char garbage[] = "MZ this is not an assembly at all";
        ASSERT_TRUE(WriteBytesToFile(garbage, sizeof(garbage), AppendPathName(managed, "Corrupt.dll")));
        ASSERT_TRUE(CreateDirectory(AppendPathName(managed, "Unreadable.dll")));
        SetCurrentDirectory(s_DataFolder->Path());

        s_Manager = static_cast<MonoManager*>(Object::CreateObjectByClassID(116, 0, kMemBaseObject, CreateAndRegister));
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

int LineOf(const std::string& path, const char* marker)
{
    std::ifstream file(path.c_str());
    std::string text;
    for (int line = 1; std::getline(file, text); line++)
    {
        if (text.find(marker) != std::string::npos)
            return line;
    }
    return -1;
}

std::vector<std::string> StandardAssemblyNames()
{
    std::vector<std::string> names;
    names.push_back("VornaEngine.dll");
    names.push_back("VornaEditor.dll");
    names.push_back("MonoTestScripts.dll");
    return names;
}

MonoManager& Manager()
{
    return *s_Manager;
}

void ReloadStandardAssemblies()
{
    s_Manager->SetAssemblyNames(StandardAssemblyNames());
    StdoutCapture quiet;
    ASSERT_EQ(MonoManager::kEverythingLoaded, s_Manager->ReloadAssembly(s_Manager->GetAvailableAssemblyMask()));
}

MonoClass* ScriptClass(const char* name, const char* nameSpace)
{
    return mono_class_from_name(s_Manager->GetImage(2), nameSpace, name);
}

Object* NewScriptBehaviourStandIn()
{
    return Object::CreateObjectByClassID(114, 0, kMemBaseObject, CreateAndRegister);
}

MonoClass* EngineClass(const char* name)
{
    return mono_class_from_name(s_Manager->GetImage(0), "VornaEngine", name);
}
} // namespace MonoTestSupport

dynamic_array<UInt8> DamagedCopy(const dynamic_array<UInt8>& bytes, std::mt19937& random)
{
    dynamic_array<UInt8> copy(bytes);
    for (int changes = 1 + random() % 4; changes > 0 && !copy.empty(); changes--)
        copy[random() % copy.size()] = (UInt8)random();
    copy.resize_uninitialized(random() % (copy.size() + 1));
    return copy;
}

StdoutCapture::StdoutCapture()
    : m_Capturing(true)
{
    fflush(stdout);
    ::testing::internal::CaptureStdout();
}

StdoutCapture::~StdoutCapture()
{
    Text();
}

const std::string& StdoutCapture::Text()
{
    if (m_Capturing)
    {
        fflush(stdout);
        m_Text = ::testing::internal::GetCapturedStdout();
        m_Capturing = false;
    }
    return m_Text;
}
