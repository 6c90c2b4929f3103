/*
 * Looks up shaders by name and keeps the two maps behind that: a saved one with one name per
 * shader, and an index from name to shaders derived from it. Adding a shader changes the saved map
 * and rebuilds the index, as does reading, while a removal takes the shader out of both. A look-up
 * tries the name as given and only then the table of old names. FindShaderByName goes on to the
 * compiled form, parsing a shader that still waits for it and putting back the global current
 * shader name.
 */
#include "Runtime/Shaders/Assets/ScriptMapper.h"

#include <vector>

#include "Runtime/Shaders/lumaform/ShaderParser.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/Assets/Shader.h"

namespace
{
// Pairs of old and current name. The match is exact, so the leading space in " Diffuse" counts and
// plain "Diffuse" matches no row. A row is followed only once, so its right side has to be a final
// name, not another old one.
const char* const kOldShaderNames[][2] = {
    { " VertexLit", "VertexLit" },
    { " Diffuse", "Diffuse" },
    { " Glossy", "Specular" },
    { " Bumped", "Bumped Diffuse" },
    { " BumpedSpecular", "Bumped Specular" },
    { "ParallaxBump/Diffuse", "Parallax Diffuse" },
    { "ParallaxBump/Specular", "Parallax Specular" },
    { "Alpha/VertexLit", "Transparent/VertexLit" },
    { "Alpha/Diffuse", "Transparent/Diffuse" },
    { "Alpha/Glossy", "Transparent/Specular" },
    { "Alpha/Bumped", "Transparent/Bumped Diffuse" },
    { "Alpha/BumpedSpecular", "Transparent/Bumped Specular" },
    { "ParallaxBump/AlphaDiffuse", "Transparent/Parallax Diffuse" },
    { "ParallaxBump/AlphaSpecular", "Transparent/Parallax Specular" },
    { "Reflective/Glossy", "Reflective/Specular" },
    { "Reflective/Bumped", "Reflective/Bumped Diffuse" },
    { "Reflective/BumpedSpecular", "Reflective/Bumped Specular" },
    { "ParallaxBump/ReflectDiffuse", "Reflective/Parallax Diffuse" },
    { "ParallaxBump/ReflectSpecular", "Reflective/Parallax Specular" },
    { "Lightmapped/Glossy", "Legacy Shaders/Lightmapped/Specular" },
    { "Lightmapped/Bumped", "Legacy Shaders/Lightmapped/Bumped Diffuse" },
    { "Lightmapped/BumpedSpecular", "Legacy Shaders/Lightmapped/Bumped Specular" },
    { "Lightmapped/VertexLit", "Legacy Shaders/Lightmapped/VertexLit" },
    { "Lightmapped/Diffuse", "Legacy Shaders/Lightmapped/Diffuse" },
    { "Lightmapped/Specular", "Legacy Shaders/Lightmapped/Specular" },
    { "Lightmapped/Bumped Diffuse", "Legacy Shaders/Lightmapped/Bumped Diffuse" },
    { "Lightmapped/Bumped Specular", "Legacy Shaders/Lightmapped/Bumped Specular" },
    { "Diffuse Fast", "Legacy Shaders/Diffuse Fast" },
    { "Self-Illumin/Glossy", "Self-Illumin/Specular" },
    { "Self-Illumin/Bumped", "Self-Illumin/Bumped Diffuse" },
    { "Self-Illumin/BumpedSpecular", "Self-Illumin/Bumped Specular" },
    { "ParallaxBump/IlluminDiffuse", "Self-Illumin/Parallax Diffuse" },
    { "ParallaxBump/IlluminSpecular", "Self-Illumin/Parallax Specular" },
    { " DiffuseDetail", "Diffuse Detail" },
    { " Diffuse (fast)", "Legacy Shaders/Diffuse Fast" },
    { " Decal", "Decal" },
};
static_assert(sizeof(kOldShaderNames) / sizeof(kOldShaderNames[0]) == 36, "36 old shader names");

// A shader counts as hidden only when all three bits, 1, 4 and 8, are set. Flags of 5 give a
// masked value of 5, not 13, so that shader is ordinary.
const int kHiddenObjectFlags = 13;

// The serialized form of the name table: "NameToObjectMap" holding "m_ObjectToName".
struct NameToObjectMap
{
    DECLARE_SERIALIZE(NameToObjectMap)
    ScriptMapper::ObjectToName* objectToName;
};

template<class TransferFunction>
void NameToObjectMap::Transfer(TransferFunction& transfer)
{
    if (transfer.IsRemapPPtrTransfer())
    {
        // Keys are reported from copies; the map is never rewritten.
        for (const auto& entry : *objectToName)
        {
            // A map key is const and fixes the place of its entry, so a transfer that takes a
            // changeable reference has to work on a copy.
            PPtr<Shader> reference = entry.first;
            transfer.Transfer(reference, "first");
        }
        return;
    }
    transfer.Transfer(*objectToName, "m_ObjectToName");
}
} // namespace

ScriptMapper::ScriptMapper(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode)
{
}

ScriptMapper::~ScriptMapper()
{
}

Shader* ScriptMapper::FindShaderNoOldNames(const std::string& name)
{
    Shader* result = nullptr;
    std::pair<NameToObject::iterator, NameToObject::iterator> range = m_NameToObject.equal_range(name);
    for (NameToObject::iterator i = range.first; i != range.second; ++i)
    {
        Shader* shader = i->second.Resolve();
        if (shader == nullptr)
            continue;
        // An ordinary shader replaces whatever was found before it, while a hidden one only fills
        // an empty result. For hidden A, ordinary B, hidden C and ordinary D, the result goes A,
        // B, B, D.
        if ((shader->GetHideFlags() & kHiddenObjectFlags) != kHiddenObjectFlags || result == nullptr)
            result = shader;
    }
    return result;
}

Shader* ScriptMapper::FindShader(const std::string& name)
{
    Shader* shader = FindShaderNoOldNames(name);
    if (shader != nullptr)
        return shader;
    // Reached only when no shader resolves under the given name, so a real shader called
    // "Lightmapped/Diffuse" wins over its row. "Alpha/Glossy" is looked up again as
    // "Transparent/Specular", and null comes back if that is missing too.
    for (const auto& oldName : kOldShaderNames)
    {
        if (name == oldName[0])
            return FindShaderNoOldNames(oldName[1]);
    }
    return nullptr;
}

bool ScriptMapper::RemoveShader(Shader* shader)
{
    const PPtr<Shader> reference(shader);
    size_t before = m_NameToObject.size();
    // The index is keyed by name, so finding a shader means walking all of it. The iterator
    // continues from what erase returns, because the erased one is no longer valid.
    for (NameToObject::iterator i = m_NameToObject.begin(); i != m_NameToObject.end();)
    {
        if (i->second == reference)
            i = m_NameToObject.erase(i);
        else
            ++i;
    }
    m_ObjectToName.erase(reference);
    return m_NameToObject.size() != before;
}

void ScriptMapper::AddShader(Shader* shader, const std::string& name)
{
    m_ObjectToName[PPtr<Shader>(shader)] = name;
    // Inserting just the new pair would leave the shader's earlier name in the multimap; the
    // rebuild drops it.
    RebuildNameIndex();
}

void ScriptMapper::RebuildNameIndex()
{
    // Equal names keep their insertion order, here the key order of m_ObjectToName. That order,
    // not the order of AddShader calls, decides between shaders of the same name.
    m_NameToObject.clear();
    for (const auto& entry : m_ObjectToName)
        m_NameToObject.insert(std::make_pair(entry.second, entry.first));
}

template<class TransferFunction>
void ScriptMapper::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    NameToObjectMap shaders = { &m_ObjectToName };
    transfer.Transfer(shaders, "m_Shaders");
    if (transfer.IsReading())
        RebuildNameIndex();
}

IMPLEMENT_CLASS(ScriptMapper)
IMPLEMENT_OBJECT_SERIALIZE(ScriptMapper)

ScriptMapper* GetScriptMapper()
{
    return CastByClassID<ScriptMapper>(GetManagerObject(ManagerTable::kScriptMapper));
}

Lumaform::IntShader* FindShaderByName(const std::string& name, int& outInstanceID)
{
    outInstanceID = 0;
    ScriptMapper* mapper = GetScriptMapper();
    if (mapper == nullptr)
        return nullptr;
    // Shader::Parse takes the declared name from this global after compiling. If a nested parse
    // left its own name there, the outer shader would end up with the wrong one, so the name is
    // put back after the look-up and again after the parse.
    const std::string current = Lumaform::GetCurrentShaderName();
    Shader* shader = mapper->FindShader(name);
    Lumaform::SetCurrentShaderName(current);
    if (shader == nullptr || shader->IsBeingParsed())
        return nullptr;
    if (shader->NeedsParsing())
    {
        shader->Parse();
        Lumaform::SetCurrentShaderName(current);
        shader->PostLoad();
    }
    if (shader->GetCompiledShader() == nullptr)
        return nullptr;
    outInstanceID = shader->GetInstanceID();
    return shader->GetCompiledShader();
}
