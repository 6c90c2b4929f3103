/*
 * Compiles shader text and manages the lifetime of the result, from which passes, queues and
 * property sheets are served. Parse replaces the compiled form and PostLoad then finishes it and
 * finds the shadow passes again, so the two are called in that order. One error shader is shared
 * by every shader whose text fails, which is why a form is compared with it before being deleted.
 * A null form means that the shader waits for parsing or is in the middle of it. Materials hang on
 * a list in their shader, through which detail changes and reloads reach them.
 */
#include "Runtime/Shaders/Assets/Shader.h"

#include <strings.h>

#include <memory>
#include <vector>

#include "Runtime/Shaders/lumaform/ParsedShader.h"
#include "Runtime/Shaders/lumaform/ShaderParser.h"
#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Pass.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Assets/ScriptMapper.h"
#include "Runtime/Shaders/ShaderBuilder.h"
#include "Runtime/Shaders/Base/ShaderErrors.h"
#include "Runtime/Shaders/Base/ShaderKeywords.h"
#include "Runtime/Shaders/ShaderSystem.h"
#include "Runtime/Shaders/Base/ShaderTagValues.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

using Lumaform::IntShader;

namespace
{
const char kDefaultShaderText[] =
    "Shader \"Default\" {\tSubShader { Tags { \"ForceSupported\" = \"True\" } Pass{ Cull Off SetTexture[_Dummy] { "
    "constantColor (1,0,1,1) combine constant }}}\t \n}";

// Shared by many Shader objects and owned by none of them; only CleanupShaders deletes it.
IntShader* s_ErrorShader = nullptr;
Shader* s_DefaultShader = nullptr;
// Kept beside the pointer so that GetDefault can tell whether the object still exists without
// dereferencing a stale pointer.
SInt32 s_DefaultShaderID = 0;

int CurrentRendererKind()
{
    return (int)GetGfxDevice().GetRenderer();
}

IntShader* CompileText(const char* text, int length, ShaderErrors& errors)
{
    std::unique_ptr<ParsedShader> tree;
    IntShader* shader = Lumaform::CompileShader(text, length, tree, errors, CurrentRendererKind());
    tree.reset();
    return shader;
}

void EnsureErrorShader()
{
    if (s_ErrorShader != nullptr)
        return;
    InitShaderSystem();
    ShaderErrors errors;
    // The array size includes the terminating zero, which is not part of the text, hence the minus
    // one.
    s_ErrorShader = CompileText(kDefaultShaderText, (int)sizeof(kDefaultShaderText) - 1, errors);
    if (!errors.GetErrors().empty())
        ErrorString("Default Shader has errors! Something is wrong.");
}

// Returns the first match in subshader order, then pass order. The tag value is compared by name
// without regard to case, and -1 stands for a pass without the tag.
Lumaform::Pass* FindPassWithLightMode(IntShader* shader, LightMode mode)
{
    if (shader == nullptr)
        return nullptr;
    const int tagID = Lumaform::GetShaderTagID("LIGHTMODE");
    for (int s = 0; s < shader->GetSubShaderCount(); ++s)
    {
        Lumaform::SubShader& sub = shader->GetSubShader(s);
        for (int p = 0; p < sub.GetPassCount(); ++p)
        {
            int value = sub.GetPass(p)->GetTag(tagID);
            if (value != -1 && strcasecmp(Lumaform::GetShaderTagName(value).c_str(), kLightModeNames[mode]) == 0)
                return sub.GetPass(p);
        }
    }
    return nullptr;
}

std::vector<Shader*> LoadedShaders()
{
    std::vector<Object*> objects;
    Object::FindObjectsOfType(Shader::GetClassIDStatic(), &objects, true);
    std::vector<Shader*> shaders;
    for (Object* object : objects)
        shaders.push_back(static_cast<Shader*>(object));
    return shaders;
}
} // namespace

Shader::Shader(MemLabelId label, ObjectCreationMode mode)
    : TextAsset(label, mode), m_Shader(nullptr), m_ShadowCasterPass(nullptr), m_ShadowCollectorPass(nullptr),
      m_NeedsParsing(false), m_BeingParsed(false)
{
    // The error shader has to exist before the next line borrows it. A new object thus starts with
    // a drawable form, before any text has been parsed.
    EnsureErrorShader();
    m_Shader = s_ErrorShader;
    if (mode != CreateWithoutRegistering)
        PostLoad();
}

Shader::~Shader()
{
    // Deleting the shared error shader here would leave every other shader that borrows it with a
    // dangling pointer.
    if (m_Shader != s_ErrorShader)
        delete m_Shader;
    m_Shader = nullptr;
    if (!IsPersistent() && GetScriptMapper() != nullptr)
        GetScriptMapper()->RemoveShader(this);
    // The list nodes belong to the materials, which may outlive the shader. Each removal shortens
    // the list, so the loop ends once no material is linked to it.
    while (!m_Users.empty())
        m_Users.front().remove_from_list();
    if (this == s_DefaultShader)
        s_DefaultShader = nullptr;
}

void Shader::ThreadAwake()
{
    // Nothing is compiled here: the borrowed form is dropped and the shader marked, so that
    // AwakeAfterLoad or a look-up through FindShaderByName parses it later. A shader with a form
    // of its own keeps it.
    if (m_Shader == s_ErrorShader)
    {
        m_Shader = nullptr;
        m_NeedsParsing = true;
    }
}

void Shader::AwakeAfterLoad(int awakeMode)
{
    TextAsset::AwakeAfterLoad(awakeMode);
    Parse();
    PostLoad();
}

bool Shader::SetScript(const ScriptString& text)
{
    AssignScriptText(text);
    // These point into the compiled form that Parse is about to delete.
    m_ShadowCasterPass = nullptr;
    m_ShadowCollectorPass = nullptr;
    Parse();
    PostLoad();
    return IsSupported();
}

void Shader::Parse()
{
    m_NeedsParsing = false;
    // A fallback chain that comes back here must find nothing, not a freed or half-made form.
    IntShader* old = m_Shader;
    m_Shader = nullptr;
    if (old != s_ErrorShader)
        delete old;
    // Together with the flag cleared above, this ends a circle of fallbacks. If A falls back to B
    // and B to A, the look-up of A made while B compiles gives null instead of parsing A a second
    // time.
    m_BeingParsed = true;
    ShaderErrors errors;
    IntShader* compiled = CompileText(m_Script.c_str(), (int)m_Script.size(), errors);
    m_BeingParsed = false;

    m_ShadowCasterPass = nullptr;
    m_ShadowCollectorPass = nullptr;
    // The compiler leaves the declared name in a global, which has to be read before another
    // compile overwrites it. It is read for a failed text too, so that the messages below can name
    // the shader.
    m_DeclaredName = Lumaform::GetCurrentShaderName();
    if (!gGraphicsCaps.hasFixedFunction && s_ErrorShader != nullptr && compiled != nullptr &&
        compiled->GetSubShader(0).HasShadowPassesOnly())
    {
        ConsolePrintf("Unsupported: %s\n", m_DeclaredName.c_str());
        Lumaform::SubShader& errorSub = s_ErrorShader->GetSubShader(0);
        if (errorSub.GetPassCount() > 0)
            compiled->GetSubShader(0).AddPassAtFront(errorSub.GetPass(0));
    }
    if (compiled == nullptr)
    {
        const std::string name = m_DeclaredName.empty() ? std::string("<unnamed>") : m_DeclaredName;
        ConsolePrintf("Unsupported: %s\n", name.c_str());
        // The parser's own diagnostics, each with the shader and the line.
        const size_t kMaxReported = 10;
        // Warnings are skipped and do not count towards the limit: 3 warnings and 12 errors give
        // 10 messages.
        size_t reported = 0;
        for (const ShaderError& error : errors.GetErrors())
        {
            if (error.warning || reported == kMaxReported)
                continue;
            reported++;
            LogMessageString(Format("Shader '%s', line %d: %s", name.c_str(), error.line, error.message.c_str()), 0, __FILE__, __LINE__, kError,
                             GetInstanceID());
        }
        compiled = s_ErrorShader;
    }
    m_Shader = compiled;
}

void Shader::PostLoad()
{
    if (m_Shader == nullptr)
        return;
    m_Shader->PostLoad();
    FindShadowPasses();
}

void Shader::FindShadowPasses()
{
    m_ShadowCasterPass = FindPassWithLightMode(m_Shader, kLightModeShadowCaster);
    m_ShadowCollectorPass = FindPassWithLightMode(m_Shader, kLightModeShadowCollector);
}

bool Shader::IsSupported() const
{
    return m_Shader != s_ErrorShader;
}

const ChannelAssigns* Shader::ApplyPass(int subShaderIndex, int passIndex, const Lumaform::PropertySheet* sheet)
{
    if (m_Shader == nullptr || subShaderIndex >= m_Shader->GetSubShaderCount())
        return nullptr;
    Lumaform::SubShader& sub = m_Shader->GetSubShader(subShaderIndex);
    if (passIndex < 0 || passIndex >= sub.GetPassCount())
        return nullptr;
    return sub.GetPass(passIndex)->ApplyPass(sheet);
}

Lumaform::PropertySheet* Shader::MakeProperties() const
{
    IntShader* shader = m_Shader != nullptr ? m_Shader : s_ErrorShader;
    // Without a device that takes the default text there is no error shader either.
    return shader != nullptr ? shader->MakeProperties() : new Lumaform::PropertySheet();
}

// A node sits in one list at a time, so it leaves its former shader's list before joining this
// one. Adding the same material twice leaves a single entry.
void Shader::AddMaterialUser(ListNode<Vorna::Material>& node)
{
    node.remove_from_list();
    m_Users.push_back(node);
}

int Shader::GetSubShaderWithTagValue(int tagID, int valueID) const
{
    if (m_Shader == nullptr)
        return -1;
    for (int i = 0; i < m_Shader->GetSubShaderCount(); ++i)
    {
        const Lumaform::ShaderTagMap& tags = m_Shader->GetSubShader(i).GetTags();
        Lumaform::ShaderTagMap::const_iterator found = tags.find(tagID);
        if (found != tags.end() && found->second == valueID)
            return i;
    }
    return -1;
}

int Shader::GetRenderQueue() const
{
    return m_Shader != nullptr ? m_Shader->GetRenderQueue() : kGeometryRenderQueue;
}

// Hands the current queue to each linked material; according to the material's own rule, one that
// already owns a queue keeps it.
void Shader::ApplyQueueToUsers()
{
    if (m_Shader == nullptr)
        return;
    for (ListNode<Vorna::Material>& node : m_Users)
        node->TakeShaderQueueAsOwn(m_Shader->GetRenderQueue());
}

int Shader::GetMaximumLOD() const
{
    return m_Shader != nullptr ? m_Shader->GetMaximumLOD() : -1;
}

void Shader::SetMaximumLOD(int lod)
{
    // An unchanged value returns early, because going on would make materials take over the queue
    // as their own without any change of detail.
    if (m_Shader == nullptr || m_Shader->GetMaximumLOD() == lod)
        return;
    m_Shader->SetMaximumLOD(lod);
    ApplyQueueToUsers();
}

int Shader::GetGlobalMaximumLOD()
{
    return Lumaform::GetGlobalMaximumLOD();
}

void Shader::SetGlobalMaximumLOD(int lod)
{
    if (lod == Lumaform::GetGlobalMaximumLOD())
        return;
    // The new limit is stored before the forms are post-loaded again, so that work already sees
    // it. Shaders still waiting to be parsed have no form and are skipped.
    Lumaform::SetGlobalMaximumLODValue(lod);
    for (Shader* shader : LoadedShaders())
    {
        if (shader->m_Shader == nullptr)
            continue;
        shader->m_Shader->PostLoad();
        shader->ApplyQueueToUsers();
    }
}

Shader* Shader::GetDefault()
{
    // The object can be destroyed elsewhere, so the cached pointer counts only while its instance
    // ID still leads to the same object. Otherwise a new one is made; it is given no text and
    // keeps the error shader from its constructor.
    if (s_DefaultShader != nullptr && InstanceIDToObject(s_DefaultShaderID) == s_DefaultShader)
        return s_DefaultShader;
    Shader* shader = static_cast<Shader*>(Object::CreateObjectByClassID(GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    shader->Reset();
    shader->PostLoad();
    shader->SetHideFlags(13);
    s_DefaultShader = shader;
    s_DefaultShaderID = shader->GetInstanceID();
    return shader;
}

IntShader* Shader::GetErrorShader()
{
    EnsureErrorShader();
    return s_ErrorShader;
}

void Shader::ReloadAll()
{
    // Works in two rounds: all forms are dropped first, then all are compiled again. In a single
    // round, a shader compiled early could pick up the old form of a later one through its
    // fallback, and that form would be deleted afterwards.
    std::vector<Shader*> shaders = LoadedShaders();
    for (Shader* shader : shaders)
    {
        for (ListNode<Vorna::Material>& node : shader->m_Users)
            node->ReleasePassCache();
        if (shader->m_Shader != s_ErrorShader)
            delete shader->m_Shader;
        shader->m_Shader = nullptr;
        shader->m_ShadowCasterPass = nullptr;
        shader->m_ShadowCollectorPass = nullptr;
        shader->m_NeedsParsing = true;
    }
    for (Shader* shader : shaders)
    {
        if (shader == s_DefaultShader)
        {
            // The default shader has no text to compile, so it gets the shared form back directly.
            shader->m_Shader = s_ErrorShader;
            shader->m_NeedsParsing = false;
            shader->PostLoad();
            continue;
        }
        // An earlier shader's fallback may have parsed this one already.
        if (!shader->m_NeedsParsing)
            continue;
        shader->Parse();
        shader->PostLoad();
    }
}

template<class TransferFunction>
void Shader::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    // Dependencies and the fallback are not saved; they are reported only when references are
    // collected or remapped. The transfer gets temporary references, so a changed ID does not
    // reach the compiled form.
    if (transfer.IsRemapPPtrTransfer() && m_Shader != nullptr)
    {
        std::vector<int> used = m_Shader->GetDependencyShaders();
        for (int& instanceID : used)
        {
            PPtr<Shader> dependency(instanceID);
            transfer.Transfer(dependency, "usedScriptsPPtrHack", kHideInEditorMask);
        }
        if (!m_Shader->GetFallbackName().empty() && GetScriptMapper() != nullptr)
        {
            PPtr<Shader> fallback(GetScriptMapper()->FindShader(m_Shader->GetFallbackName()));
            if (fallback.GetInstanceID() != 0)
                transfer.Transfer(fallback, "m_Fallback", kHideInEditorMask);
        }
    }
}

IMPLEMENT_CLASS(Shader)
IMPLEMENT_OBJECT_SERIALIZE(Shader)

void CleanupShaders()
{
    // The default shader goes first, because its destructor compares its form with s_ErrorShader.
    // With that pointer already cleared, the comparison would fail and the shared form would be
    // deleted a second time.
    if (s_DefaultShader != nullptr && InstanceIDToObject(s_DefaultShaderID) == s_DefaultShader)
        DestroySingleObject(s_DefaultShader);
    s_DefaultShader = nullptr;
    s_DefaultShaderID = 0;
    delete s_ErrorShader;
    s_ErrorShader = nullptr;
    CleanupShaderSystem();
}
