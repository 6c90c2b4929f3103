/*
 * Keeps a material's values in two forms: a saved sheet that is serialized, and a runtime sheet
 * made from the shader when first needed. GetProperties is the gate that builds the runtime sheet,
 * and BuildProperties lays the saved values over what the shader supplies. Setters for floats,
 * colors and textures write both forms, so a rebuilt sheet shows the same values. Loading drops
 * the runtime sheet and the registration with the shader, to be restored by the next build. The
 * remaining functions create materials, copies for single renderers and a fallback material.
 */
#include "Runtime/Shaders/Assets/Material.h"

#include <set>
#include <vector>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Shaders/lumaform/ShaderTags.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Misc/EngineSetup.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/ShaderTexture.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/Utilities/LogAssert.h"

// A property name travels as its text: "FastPropertyName" with the one field "name".
template<>
struct SerializeTraits<FastPropertyName>
{
    typedef FastPropertyName value_type;
    static const char* GetTypeString(const void*) { return "FastPropertyName"; }
    static constexpr bool MightContainPPtr() { return false; }
    static constexpr bool AllowTransferOptimization() { return false; }
    template<class TransferFunction>
    static void Transfer(value_type& data, TransferFunction& transfer)
    {
        std::string name;
        // Any transfer that does not read, type-tree generation included, is shown the current
        // text. Only a read turns the string back into a name, and it can do so only after the
        // text has arrived.
        if (!transfer.IsReading())
            name = data.GetName();
        transfer.Transfer(name, "name");
        if (transfer.IsReading())
            data.Init(name.c_str());
    }
};

namespace
{

// The instance ID of a texture, serialized as "PPtr<Texture>".
struct TextureReference
{
    // Points at the field of the VornaTexEnv being visited, so an ID stored by TransferPPtr lands
    // there directly.
    SInt32* instanceID;
    static const char* GetTypeString() { return "PPtr<Texture>"; }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer) { transfer.TransferPPtr(*instanceID); }
};

Object* ResolveTexture(SInt32 instanceID)
{
    return instanceID != 0 ? ResolvePPtr(instanceID, ClassID(Texture)) : nullptr;
}

// Null, or an object of another kind, gives null, so the result of ResolveTexture can be passed in
// unchecked.
ShaderTexture* AsShaderTexture(Object* texture)
{
    return dynamic_cast<ShaderTexture*>(texture);
}

bool ConvertsColors()
{
    return GetActiveColorSpace() == kLinearColorSpace;
}

Vector4f ToVector(const ColorRGBAf& c)
{
    return Vector4f(c.r, c.g, c.b, c.a);
}

// Only r, g and b go through the curve and alpha passes unchanged. LinearToGamma mirrors this, so
// a color that is set and read back keeps its value apart from rounding.
ColorRGBAf GammaToLinear(const ColorRGBAf& c)
{
    return ColorRGBAf(GammaToLinearSpace(c.r), GammaToLinearSpace(c.g), GammaToLinearSpace(c.b), c.a);
}

ColorRGBAf LinearToGamma(const ColorRGBAf& c)
{
    return ColorRGBAf(LinearToGammaSpace(c.r), LinearToGammaSpace(c.g), LinearToGammaSpace(c.b), c.a);
}

void MarkChanged(Vorna::Material* material)
{
    if (material != nullptr)
        material->MarkPropertiesChanged();
}
} // namespace

template<class TransferFunction>
void VornaTexEnv::Transfer(TransferFunction& transfer)
{
    // Only texture, scale and offset are visited. Pivot and rotation are kept in memory for
    // rebuilding the runtime sheet but are not part of the serialized data.
    TextureReference texture = { &m_Texture };
    transfer.Transfer(texture, "m_Texture");
    transfer.Transfer(m_Scale, "m_Scale");
    transfer.Transfer(m_Offset, "m_Offset");
}

template<class TransferFunction>
void VornaPropertySheet::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(2);
    if (transfer.IsRemapPPtrTransfer())
    {
        // Textures are reported from copies; the map is never rewritten.
        for (const auto& entry : m_TexEnvs)
        {
            VornaTexEnv copy = entry.second;
            transfer.Transfer(copy, "second");
        }
        // Floats and colors hold no references, so a remap has nothing more to see.
        return;
    }
    transfer.Transfer(m_TexEnvs, "m_TexEnvs");
    transfer.Transfer(m_Floats, "m_Floats");
    transfer.Transfer(m_Colors, "m_Colors");
}

namespace Vorna
{
Material::Material(MemLabelId label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_Properties(nullptr), m_PropertiesChanged(false), m_CustomRenderQueue(2000),
      m_OwnerInstanceID(0), m_ShaderUserNode(this)
{
    // The initializer of a function-local static runs once, so the first material constructed
    // installs the hook and later ones skip it.
    static const bool s_HookSet = (SetMaterialChangedHook(&MarkChanged), true);
    (void)s_HookSet;
}

Material::~Material()
{
    ReleaseProperties();
    UnlinkFromShader();
}

// Clears the owner before letting go, so that a sheet still held elsewhere no longer names this
// material. The null pointer afterwards makes a second call do nothing and lets GetProperties
// build anew.
void Material::ReleaseProperties()
{
    if (m_Properties != nullptr)
    {
        m_Properties->SetOwner(nullptr);
        m_Properties->Release();
        m_Properties = nullptr;
    }
}

// An empty or unresolvable reference gives the default shader, which is why the callers here use
// the result without a null check.
Shader* Material::GetShader() const
{
    Shader* shader = m_Shader.Resolve();
    return shader != nullptr ? shader : Shader::GetDefault();
}

// Replaces the runtime sheet. The order matters: the shader's sheet has to be in m_Properties
// before ApplySavedProperties writes into it, and a property without a saved value keeps what the
// shader gave it.
void Material::BuildProperties()
{
    ReleaseProperties();
    Shader* shader = GetShader();
    // Without the own-queue bit the shader decides at every build, so the constructor's 2000
    // becomes 3000 under a shader whose queue is 3000. With the bit set the stored queue survives.
    if ((m_CustomRenderQueue & kOwnQueueBit) == 0)
        m_CustomRenderQueue = (UInt32)shader->GetRenderQueue();
    m_Properties = shader->MakeProperties();
    m_Properties->SetOwner(this);
    ApplySavedProperties();
    // Resolved again instead of using the shader from above, so that a material which merely falls
    // back on the default shader is not registered as its user.
    if (Shader* own = m_Shader.Resolve())
        own->AddMaterialUser(m_ShaderUserNode);
}

// The reference is good only until the sheet is replaced or released, so do not hold it across
// SetShader, Reset or AwakeAfterLoad.
Lumaform::PropertySheet& Material::GetProperties()
{
    if (m_Properties == nullptr)
        BuildProperties();
    return *m_Properties;
}

// Looks up only names the sheet already has. A saved value whose property the current shader lacks
// stays in m_SavedProperties and takes effect again under a shader that has it.
void Material::ApplySavedProperties()
{
    Lumaform::PropertySheet& sheet = *m_Properties;
    // Names are collected before anything is set, because writing to the sheet while walking its
    // own map could disturb the iteration.
    std::vector<FastPropertyName> names;
    for (const auto& entry : sheet.GetFloatsMap())
        names.push_back(entry.first);
    for (FastPropertyName name : names)
    {
        VornaPropertySheet::FloatMap::const_iterator saved = m_SavedProperties.m_Floats.find(name);
        if (saved != m_SavedProperties.m_Floats.end())
            sheet.SetFloat(name, saved->second);
    }
    names.clear();
    for (const auto& entry : sheet.GetVectorsMap())
        names.push_back(entry.first);
    for (FastPropertyName name : names)
    {
        VornaPropertySheet::ColorMap::const_iterator saved = m_SavedProperties.m_Colors.find(name);
        if (saved == m_SavedProperties.m_Colors.end())
            continue;
        ColorRGBAf color = saved->second;
        // Works on a local copy, so the saved color stays unconverted however often the sheet is
        // built. Vectors that are not color properties go through as they are.
        if (sheet.IsColorProperty(name) && ConvertsColors())
            color = GammaToLinear(color);
        sheet.SetVector(name, ToVector(color));
    }
    names.clear();
    for (const auto& entry : sheet.GetTexturesMap())
        names.push_back(entry.first);
    for (FastPropertyName name : names)
    {
        VornaPropertySheet::TexEnvMap::const_iterator saved = m_SavedProperties.m_TexEnvs.find(name);
        if (saved == m_SavedProperties.m_TexEnvs.end())
            continue;
        const VornaTexEnv& env = saved->second;
        ShaderTexture* texture = AsShaderTexture(ResolveTexture(env.m_Texture));
        // With no usable texture the slot is set to null and the placement is not passed on; it
        // remains in the saved entry for a later build.
        if (texture == nullptr)
            sheet.SetTexture(name, nullptr);
        else
            sheet.SetTextureWithPlacement(name, texture, env.m_Scale.x, env.m_Scale.y, env.m_Offset.x, env.m_Offset.y,
                                          env.m_Pivot.x, env.m_Pivot.y, env.m_Rotation);
    }
}

// Adds saved entries for the shader's default floats, vectors and textures without overwriting
// existing ones: a saved 0.8 stays when the default is 0.5, and a name not yet saved is added with
// its default. The setters rely on this, since they update saved entries but do not create them. A
// shader without compiled defaults adds nothing.
void Material::FillSavedPropertiesFromShader(Shader& shader)
{
    Lumaform::IntShader* compiled = shader.GetCompiledShader();
    const Lumaform::PropertySheet* defaults = compiled != nullptr ? compiled->GetDefaultProperties() : nullptr;
    if (defaults == nullptr)
        return;
    for (const auto& entry : defaults->GetFloatsMap())
        m_SavedProperties.m_Floats.insert(entry);
    // Each texture's scale-offset and texel-size vectors also appear in the vectors map. They are
    // recognized by address, not by name, and kept out of the saved colors.
    std::set<const Vector4f*> textureVectors;
    for (const auto& entry : defaults->GetTexturesMap())
    {
        textureVectors.insert(entry.second.scaleOffset);
        textureVectors.insert(entry.second.texelSize);
    }
    for (const auto& entry : defaults->GetVectorsMap())
    {
        if (textureVectors.count(&entry.second) != 0)
            continue;
        const Vector4f& v = entry.second;
        m_SavedProperties.m_Colors.insert(std::make_pair(entry.first, ColorRGBAf(v.x, v.y, v.z, v.w)));
    }
    for (const auto& entry : defaults->GetTexturesMap())
    {
        if (m_SavedProperties.m_TexEnvs.count(entry.first) != 0)
            continue;
        VornaTexEnv env;
        // Scale is read from the diagonal and offset from the last column: 2 at (0, 0) and 0.5 at
        // (0, 3) give an x scale of 2 and an x offset of 0.5. Without a matrix source the entry
        // keeps its constructed values.
        if (entry.second.texEnv != nullptr)
        {
            const Matrix4x4f& matrix = entry.second.texEnv->GetOwnMatrix();
            env.m_Scale = Vector2f(matrix.Get(0, 0), matrix.Get(1, 1));
            env.m_Offset = Vector2f(matrix.Get(0, 3), matrix.Get(1, 3));
        }
        m_SavedProperties.m_TexEnvs.insert(std::make_pair(entry.first, env));
    }
}

void Material::SetShader(Shader* shader)
{
    UnlinkFromShader();
    if (shader == nullptr)
    {
        m_Shader = PPtr<Shader>();
        if ((m_CustomRenderQueue & kOwnQueueBit) == 0)
            m_CustomRenderQueue = (UInt32)Shader::GetDefault()->GetRenderQueue();
        return;
    }
    m_Shader = shader;
    // Missing saved entries must exist before the build, which applies them to the new sheet and
    // also registers this material with the new shader.
    FillSavedPropertiesFromShader(*shader);
    BuildProperties();
    ReleasePassCache();
}

// The data just read may name another shader and other values, so anything built earlier is
// dropped here. The next GetProperties call builds from the loaded state.
void Material::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    ReleaseProperties();
    UnlinkFromShader();
    m_PropertiesChanged = true;
}

void Material::Reset()
{
    Super::Reset();
    ReleaseProperties();
    UnlinkFromShader();
    // Emptied first because the fill below keeps existing entries; otherwise old values would
    // survive the reset.
    m_SavedProperties = VornaPropertySheet();
    FillSavedPropertiesFromShader(*GetShader());
    BuildProperties();
    m_PropertiesChanged = true;
}

int Material::GetRuntimeMemorySize() const
{
    return (int)sizeof(Material) + (m_Properties != nullptr ? m_Properties->GetMemoryUsage() : 0);
}

// Counts the first subshader only, and gives 0 when the shader has no compiled form or no
// subshaders.
int Material::GetPassCount()
{
    Lumaform::IntShader* compiled = GetShader()->GetCompiledShader();
    if (compiled == nullptr || compiled->GetSubShaderCount() == 0)
        return 0;
    return compiled->GetSubShader(0).GetUsablePassCount();
}

const ChannelAssigns* Material::SetPass(int passIndex, int subShaderIndex)
{
    // Fetched first so that the sheet exists before the pass is applied; a noted change then drops
    // the pass cache before ApplyPass runs.
    Lumaform::PropertySheet& sheet = GetProperties();
    if (m_PropertiesChanged)
        ReleasePassCache();
    return GetShader()->ApplyPass(subShaderIndex, passIndex, &sheet);
}

// Applies a pass of another shader with this material's values. The material's own shader is
// routed through SetPass to get the cache check, and a null shader gives null.
const ChannelAssigns* Material::SetPassWithShader(int passIndex, Shader* shader, int subShaderIndex)
{
    if (shader == GetShader())
        return SetPass(passIndex, subShaderIndex);
    Lumaform::PropertySheet& sheet = GetProperties();
    return shader != nullptr ? shader->ApplyPass(subShaderIndex, passIndex, &sheet) : nullptr;
}

int Material::GetRenderQueue()
{
    // Called for its side effect: a build may refresh m_CustomRenderQueue from the shader. The
    // mask below then removes the marker bit, so callers see the bare queue number.
    GetProperties();
    return (int)(m_CustomRenderQueue & ~kOwnQueueBit);
}

// The first call wins: once the bit is set, later calls and rebuilds leave the queue alone.
void Material::TakeShaderQueueAsOwn(int queue)
{
    if ((m_CustomRenderQueue & kOwnQueueBit) == 0)
        m_CustomRenderQueue = (UInt32)queue | kOwnQueueBit;
}

std::string Material::GetTag(const std::string& tagName, bool currentSubShaderOnly, const std::string& defaultValue)
{
    Lumaform::IntShader* compiled = GetShader()->GetCompiledShader();
    if (compiled == nullptr)
        return defaultValue;
    // Tags are handled as integer IDs, so the name is converted on the way in and the value on the
    // way out. The result -1 means that no such tag was found.
    int value = compiled->GetTag(Lumaform::GetShaderTagID(tagName), currentSubShaderOnly);
    return value == -1 ? defaultValue : Lumaform::GetShaderTagName(value);
}

const std::string* Material::GetShaderDependency(const std::string& name) const
{
    Lumaform::IntShader* compiled = GetShader()->GetCompiledShader();
    return compiled != nullptr ? compiled->GetDependency(name) : nullptr;
}

bool Material::HasProperty(FastPropertyName name)
{
    return GetProperties().HasProperty(name);
}

// An unknown name reads as 0; HasProperty tells that apart from a stored zero.
float Material::GetFloat(FastPropertyName name)
{
    const float* value = GetProperties().GetFloat(name);
    return value != nullptr ? *value : 0.0f;
}

// Fetches the sheet before touching the saved value, as the other setters do, so a build triggered
// here finishes before the new value is written to both forms. A name without a saved entry
// reaches the runtime sheet only and is lost at the next rebuild.
void Material::SetFloat(FastPropertyName name, float value)
{
    Lumaform::PropertySheet& sheet = GetProperties();
    m_PropertiesChanged = true;
    VornaPropertySheet::FloatMap::iterator saved = m_SavedProperties.m_Floats.find(name);
    if (saved != m_SavedProperties.m_Floats.end())
        saved->second = value;
    sheet.SetFloat(name, value);
}

// Undoes the conversion made by SetColor, so callers get colors back in the space they passed them
// in. An unknown name gives zero in all four components.
ColorRGBAf Material::GetColor(FastPropertyName name)
{
    Lumaform::PropertySheet& sheet = GetProperties();
    const Vector4f* value = sheet.GetVector(name);
    if (value == nullptr)
        return ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f);
    ColorRGBAf color(value->x, value->y, value->z, value->w);
    if (sheet.IsColorProperty(name) && ConvertsColors())
        color = LinearToGamma(color);
    return color;
}

void Material::SetColor(FastPropertyName name, const ColorRGBAf& color)
{
    Lumaform::PropertySheet& sheet = GetProperties();
    m_PropertiesChanged = true;
    VornaPropertySheet::ColorMap::iterator saved = m_SavedProperties.m_Colors.find(name);
    if (saved != m_SavedProperties.m_Colors.end())
        saved->second = color;
    // Only the sheet receives the converted color. Saving it converted would make
    // ApplySavedProperties convert it a second time.
    ColorRGBAf value = sheet.IsColorProperty(name) && ConvertsColors() ? GammaToLinear(color) : color;
    sheet.SetVector(name, ToVector(value));
}

void Material::SetColorComponent(FastPropertyName name, int index, float value)
{
    if (index < 0 || index > 3)
        return;
    Lumaform::PropertySheet& sheet = GetProperties();
    m_PropertiesChanged = true;
    VornaPropertySheet::ColorMap::iterator saved = m_SavedProperties.m_Colors.find(name);
    // Indexing from r relies on the four floats lying next to each other, so index 2 reaches b.
    if (saved != m_SavedProperties.m_Colors.end())
        (&saved->second.r)[index] = value;
    // Index 3 is alpha, which is never converted, in line with GammaToLinear.
    if (index < 3 && sheet.IsColorProperty(name) && ConvertsColors())
        value = GammaToLinearSpace(value);
    sheet.SetVectorComponent(name, index, value);
}

Matrix4x4f Material::GetMatrix(FastPropertyName name)
{
    const Matrix4x4f* value = GetProperties().GetMatrix(name);
    if (value != nullptr)
        return *value;
    Matrix4x4f identity;
    identity.SetIdentity();
    return identity;
}

// Writes the runtime sheet only. ApplySavedProperties restores no matrices, so the matrix has to
// be set again after a rebuild.
void Material::SetMatrix(FastPropertyName name, const Matrix4x4f& matrix)
{
    Lumaform::PropertySheet& sheet = GetProperties();
    m_PropertiesChanged = true;
    sheet.SetMatrix(name, matrix);
}

// Answers from the saved instance ID and not from the sheet, so a texture that is no ShaderTexture
// can still be returned. A name without a saved entry gives null.
Object* Material::GetTexture(FastPropertyName name)
{
    GetProperties();
    VornaPropertySheet::TexEnvMap::const_iterator saved = m_SavedProperties.m_TexEnvs.find(name);
    return saved != m_SavedProperties.m_TexEnvs.end() ? ResolveTexture(saved->second.m_Texture) : nullptr;
}

// The saved side keeps an instance ID while the sheet takes a ShaderTexture. A texture of another
// kind is therefore remembered but reaches the sheet as null.
void Material::SetTexture(FastPropertyName name, Object* texture)
{
    Lumaform::PropertySheet& sheet = GetProperties();
    m_PropertiesChanged = true;
    VornaPropertySheet::TexEnvMap::iterator saved = m_SavedProperties.m_TexEnvs.find(name);
    if (saved != m_SavedProperties.m_TexEnvs.end())
        saved->second.m_Texture = texture != nullptr ? texture->GetInstanceID() : 0;
    sheet.SetTexture(name, AsShaderTexture(texture));
}

// An unknown name gives scale 1 here and offset 0 in GetTextureOffset, which together leave
// texture coordinates unchanged.
Vector2f Material::GetTextureScale(FastPropertyName name)
{
    TexEnv* env = GetProperties().GetTexEnv(name);
    return env != nullptr ? Vector2f(env->GetScaleX(), env->GetScaleY()) : Vector2f(1.0f, 1.0f);
}

Vector2f Material::GetTextureOffset(FastPropertyName name)
{
    TexEnv* env = GetProperties().GetTexEnv(name);
    return env != nullptr ? Vector2f(env->GetOffsetX(), env->GetOffsetY()) : Vector2f(0.0f, 0.0f);
}

Vector2f Material::GetTexturePivot(FastPropertyName name)
{
    TexEnv* env = GetProperties().GetTexEnv(name);
    return env != nullptr ? Vector2f(env->GetPivotX(), env->GetPivotY()) : Vector2f(0.0f, 0.0f);
}

void Material::SetTextureScale(FastPropertyName name, const Vector2f& scale)
{
    Lumaform::PropertySheet& sheet = GetProperties();
    m_PropertiesChanged = true;
    VornaPropertySheet::TexEnvMap::iterator saved = m_SavedProperties.m_TexEnvs.find(name);
    if (saved != m_SavedProperties.m_TexEnvs.end())
        saved->second.m_Scale = scale;
    sheet.SetTextureScale(name, scale.x, scale.y);
}

void Material::SetTextureOffset(FastPropertyName name, const Vector2f& offset)
{
    Lumaform::PropertySheet& sheet = GetProperties();
    m_PropertiesChanged = true;
    VornaPropertySheet::TexEnvMap::iterator saved = m_SavedProperties.m_TexEnvs.find(name);
    if (saved != m_SavedProperties.m_TexEnvs.end())
        saved->second.m_Offset = offset;
    sheet.SetTextureOffset(name, offset.x, offset.y);
}

void Material::SetTextureScaleOffsetComponent(FastPropertyName name, int index, float value)
{
    if (index < 0 || index > 3)
        return;
    Lumaform::PropertySheet& sheet = GetProperties();
    m_PropertiesChanged = true;
    VornaPropertySheet::TexEnvMap::iterator saved = m_SavedProperties.m_TexEnvs.find(name);
    if (saved != m_SavedProperties.m_TexEnvs.end())
    {
        // Indices 0 and 1 are scale x and y, 2 and 3 are offset x and y. Index 3 fails the first
        // test and is odd, so it selects the y of the offset.
        Vector2f& target = index < 2 ? saved->second.m_Scale : saved->second.m_Offset;
        (index % 2 == 0 ? target.x : target.y) = value;
    }
    sheet.SetTextureScaleOffsetComponent(name, index, value);
}

void Material::SetTextureRotation(FastPropertyName name, float degrees)
{
    Lumaform::PropertySheet& sheet = GetProperties();
    m_PropertiesChanged = true;
    VornaPropertySheet::TexEnvMap::iterator saved = m_SavedProperties.m_TexEnvs.find(name);
    // Kept so that ApplySavedProperties can hand the angle back to a rebuilt sheet.
    if (saved != m_SavedProperties.m_TexEnvs.end())
        saved->second.m_Rotation = degrees;
    sheet.SetTextureRotation(name, degrees);
}

// Duplicates the source's runtime sheet instead of rebuilding through this material's shader, so
// the values arrive as they stand. The shader reference and a queue marked as own are not touched.
void Material::CopyPropertiesFromMaterial(Material& source)
{
    m_SavedProperties = source.m_SavedProperties;
    Lumaform::PropertySheet& sourceSheet = source.GetProperties();
    ReleaseProperties();
    m_Properties = new Lumaform::PropertySheet(sourceSheet);
    m_Properties->SetOwner(this);
    m_PropertiesChanged = true;
    if ((m_CustomRenderQueue & kOwnQueueBit) == 0)
        m_CustomRenderQueue = (UInt32)GetShader()->GetRenderQueue();
}

// Blends runtime sheets only; the saved values stay as they were, so a rebuild discards the blend.
// The factor is clamped, so 1.5 acts as 1 and -0.2 as 0.
void Material::Lerp(Material& start, Material& end, float t)
{
    Lumaform::PropertySheet& from = start.GetProperties();
    Lumaform::PropertySheet& to = end.GetProperties();
    Lumaform::PropertySheet& sheet = GetProperties();
    m_PropertiesChanged = true;
    sheet.LerpProperties(from, to, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
}

namespace
{
Material* NewMaterial(int hideFlags)
{
    Material* material =
        static_cast<Material*>(Object::CreateObjectByClassID(Material::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    // Reset builds a sheet on the default shader and AwakeAfterLoad drops it again, so the new
    // material comes back without one. Callers build it after setting their shader.
    material->Reset();
    material->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    material->SetHideFlags(hideFlags);
    return material;
}
} // namespace

Material* Material::CreateMaterial(Shader& shader, int hideFlags)
{
    Material* material = NewMaterial(hideFlags);
    material->SetName(shader.GetName());
    // Assigned directly, since the new material has no registration to undo at this point;
    // BuildProperties adds the one for this shader.
    material->m_Shader = &shader;
    material->FillSavedPropertiesFromShader(shader);
    material->BuildProperties();
    return material;
}

// Builds the copy's sheet from the saved values, so values found only in the source's runtime
// sheet, such as matrices, do not come along.
Material* Material::CreateMaterialCopy(const Material& source, int hideFlags)
{
    Material* material = NewMaterial(hideFlags);
    material->SetName(source.GetName());
    material->m_Shader = source.m_Shader;
    material->m_SavedProperties = source.m_SavedProperties;
    material->BuildProperties();
    return material;
}

Material* Material::CreateMaterialFromSource(const std::string& shaderText, int hideFlags)
{
    Shader* shader = static_cast<Shader*>(Object::CreateObjectByClassID(Shader::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    shader->Reset();
    shader->SetHideFlags(hideFlags);
    // The text is in place before the shader awakes, and the shader is awake before CreateMaterial
    // asks it for its defaults and queue.
    shader->SetScript(TextAsset::ScriptString(shaderText.c_str(), shaderText.size(), stl_allocator<char>(kMemTextAsset)));
    shader->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    return CreateMaterial(*shader, hideFlags);
}

namespace
{
// Set as a pair with s_DerivedCopy. There is room for one pair, so a second registration replaces
// the first, and the ID is not consulted while the function is null.
int s_DerivedCopyClassID = 0;
Material::DerivedMaterialCopy s_DerivedCopy = nullptr;
} // namespace

void Material::SetDerivedMaterialCopy(int classID, DerivedMaterialCopy copy)
{
    s_DerivedCopyClassID = classID;
    s_DerivedCopy = copy;
}

// Gives a renderer its own copy and returns that same copy on later calls. A material owned by 42
// comes back unchanged for renderer 42 but is copied for renderer 43. Without a renderer the owner
// is 0, as the constructor sets it, so an unowned material is returned as it is.
Material* Material::InstantiateForRenderer(Material* material, Object* renderer, bool quiet)
{
    const SInt32 ownerID = renderer != nullptr ? renderer->GetInstanceID() : 0;
    if (material == nullptr)
    {
        EngineSetupHooks& hooks = GetEngineSetupHooks();
        // Null is replaced by a built-in material. If the hook is not set or finds nothing, the
        // result is null, which callers must expect.
        Object* builtin = hooks.getBuiltinResource != nullptr ? hooks.getBuiltinResource(GetClassIDStatic(), "Default-Diffuse.mat") : nullptr;
        material = CastByClassID<Material>(builtin);
        if (material == nullptr)
            return nullptr;
    }
    if (material->m_OwnerInstanceID == ownerID)
        return material;
    if (!quiet && !IsGamePlaying())
        LogMessage("Instantiating material due to calling renderer.material during edit mode. This will leak materials into the "
                   "scene. You most likely want to use renderer.sharedMaterial instead.",
                   0, __FILE__, __LINE__, 1, ownerID);
    Material* copy = nullptr;
    if (s_DerivedCopy != nullptr && material->GetClassID() == s_DerivedCopyClassID)
        copy = s_DerivedCopy(*material);
    // Reached for other classes and also when the registered function returns null; a plain
    // Material is then created.
    if (copy == nullptr)
    {
        copy = static_cast<Material*>(Object::CreateObjectByClassID(Material::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        copy->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    }
    // The suffix is added at every copy, so a copy of "Stone (Instance)" is named "Stone
    // (Instance) (Instance)".
    copy->SetName((std::string(material->GetName()) + " (Instance)").c_str());
    copy->m_OwnerInstanceID = ownerID;
    copy->m_Shader = material->m_Shader;
    // A built sheet is duplicated together with values that exist only at run time. An unbuilt
    // source has nothing to duplicate, and GetProperties can later build from the saved values
    // copied below.
    if (material->m_Properties != nullptr)
    {
        copy->m_Properties = new Lumaform::PropertySheet(*material->m_Properties);
        copy->m_Properties->SetOwner(copy);
    }
    copy->m_CustomRenderQueue = material->m_CustomRenderQueue;
    copy->m_SavedProperties = material->m_SavedProperties;
    // A duplicated sheet bypasses BuildProperties, so the registration with the shader has to be
    // made here.
    if (Shader* shader = copy->m_Shader.Resolve())
        shader->AddMaterialUser(copy->m_ShaderUserNode);
    return copy;
}

template<class TransferFunction>
void Material::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    // Only the shader reference and the saved sheet are visited at this level. The runtime sheet
    // is left out because it can be rebuilt from these two.
    transfer.Transfer(m_Shader, "m_Shader");
    transfer.Transfer(m_SavedProperties, "m_SavedProperties");
}

IMPLEMENT_CLASS(Material)
IMPLEMENT_OBJECT_SERIALIZE(Material)
} // namespace Vorna

Vorna::Material* GetMissingMaterial()
{
    static SInt32 s_MissingID = 0;
    static Vorna::Material* s_Missing = nullptr;
    // The pointer is compared but not dereferenced: once the material has been destroyed, its ID
    // no longer leads to the same object and a new one is created below.
    if (s_Missing != nullptr && InstanceIDToObject(s_MissingID) == s_Missing)
        return s_Missing;
    s_Missing = static_cast<Vorna::Material*>(
        Object::CreateObjectByClassID(Vorna::Material::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
    // No shader is assigned, so the material works with the default one through GetShader.
    s_Missing->Reset();
    s_Missing->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
    s_Missing->SetHideFlags(13);
    s_MissingID = s_Missing->GetInstanceID();
    return s_Missing;
}
