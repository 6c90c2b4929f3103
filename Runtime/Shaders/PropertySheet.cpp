/*
 * Keeps shader values by name and holds each texture's environment in step with the two vectors
 * that programs read. A texture write goes to the TexEnv first and then through the entry's
 * pointers, which lead into m_Vectors or into the device's built-in values. Setters create a
 * missing property, while const reads insert nothing. The sheet owns its environments and deletes
 * them; the vectors belong to the map or the device. The global sheet is a bare pointer here, so
 * its lifetime is managed by whoever sets it.
 */
#include "Runtime/Shaders/PropertySheet.h"

#include <string>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/Base/BuiltinShaderParamNames.h"
#include "Runtime/Shaders/ShaderTexture.h"
#include "Runtime/Shaders/TexEnv.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
const float s_ZeroFloat = 0.0f;
const Vector4f s_ZeroVector(0.0f, 0.0f, 0.0f, 0.0f);
Lumaform::PropertySheet* s_GlobalSheet = nullptr;

// map.insert leaves an existing element untouched, hence the separate assignment. Overwriting in
// place keeps the element's address, which matters for vectors because texture entries may point
// at them.
template<class Map, class Value>
bool InsertOrAssign(Map& map, FastPropertyName name, const Value& value)
{
    std::pair<typename Map::iterator, bool> result = map.insert(std::make_pair(name, value));
    if (!result.second)
        result.first->second = value;
    return result.second;
}

// Fills x and y with the size of one texel and z and w with the texture's GL width and height. The
// texture must not be null.
void WriteTexelSize(Vector4f* out, ShaderTexture* texture)
{
    if (out != nullptr)
        out->Set(texture->GetTexelSizeX(), texture->GetTexelSizeY(), (float)texture->GetGLWidth(), (float)texture->GetGLHeight());
}

// The stored scale is the product of the texture's UV scale and the property's own: a UV scale of
// 0.5 with a scale of 2 gives 1. Offsets go in unmultiplied.
void WriteScaleOffset(Vector4f* out, const TexEnv& env)
{
    if (out != nullptr)
        out->Set(env.GetUVScaleX() * env.GetScaleX(), env.GetUVScaleY() * env.GetScaleY(), env.GetOffsetX(), env.GetOffsetY());
}

// Neutral values for a property without a texture: scale 1, offset 0 and a texel size of all ones.
void ResetTextureVectors(Lumaform::PropertySheet::TextureProperty& entry)
{
    if (entry.scaleOffset != nullptr)
        entry.scaleOffset->Set(1.0f, 1.0f, 0.0f, 0.0f);
    if (entry.texelSize != nullptr)
        entry.texelSize->Set(1.0f, 1.0f, 1.0f, 1.0f);
}
}

namespace Lumaform
{

// m_Vectors is copied before the loop runs, so the derived vectors kept there already exist and
// are found by name instead of being inserted again.
PropertySheet::PropertySheet(const PropertySheet& other)
    : ThreadSharedObject(),
      m_Floats(other.m_Floats),
      m_Vectors(other.m_Vectors),
      m_Matrices(other.m_Matrices),
      m_ColorNames(other.m_ColorNames),
      m_Owner(nullptr)
{
    for (Textures::const_iterator i = other.m_Textures.begin(); i != other.m_Textures.end(); ++i)
    {
        TextureProperty entry;
        entry.texEnv = new TexEnv(*i->second.texEnv);
        entry.texEnv->SetOwnerSheet(this);
        // Null pointers make SetupTextureVectors look up this sheet's own vectors. The source's
        // pointers may lead into its map and would dangle once that sheet is deleted.
        entry.scaleOffset = nullptr;
        entry.texelSize = nullptr;
        SetupTextureVectors(i->first, entry, &i->second);
        m_Textures.insert(std::make_pair(i->first, entry));
    }
}

PropertySheet::~PropertySheet()
{
    for (Textures::iterator i = m_Textures.begin(); i != m_Textures.end(); ++i)
        delete i->second.texEnv;
}

bool PropertySheet::SetFloat(FastPropertyName name, float value)
{
    return InsertOrAssign(m_Floats, name, value);
}

bool PropertySheet::SetVector(FastPropertyName name, const Vector4f& value)
{
    return InsertOrAssign(m_Vectors, name, value);
}

bool PropertySheet::SetVectorComponents(FastPropertyName name, float x, float y, float z, float w)
{
    return InsertOrAssign(m_Vectors, name, Vector4f(x, y, z, w));
}

// A missing vector starts from zero, so setting component 2 to 5 on a new name gives (0, 0, 5, 0).
// A component outside 0 to 3 is ignored and creates nothing.
void PropertySheet::SetVectorComponent(FastPropertyName name, int component, float value)
{
    if (component < 0 || component > 3)
        return;
    Vectors::iterator i = m_Vectors.find(name);
    if (i == m_Vectors.end())
        i = m_Vectors.insert(std::make_pair(name, s_ZeroVector)).first;
    i->second[component] = value;
}

bool PropertySheet::SetMatrix(FastPropertyName name, const Matrix4x4f& value)
{
    return InsertOrAssign(m_Matrices, name, value);
}

// A stored 0 and a missing name read alike; HasProperty tells them apart.
const float* PropertySheet::GetFloat(FastPropertyName name) const
{
    Floats::const_iterator i = m_Floats.find(name);
    return i != m_Floats.end() ? &i->second : &s_ZeroFloat;
}

const Vector4f* PropertySheet::GetVector(FastPropertyName name) const
{
    Vectors::const_iterator i = m_Vectors.find(name);
    return i != m_Vectors.end() ? &i->second : &s_ZeroVector;
}

const Matrix4x4f* PropertySheet::GetMatrix(FastPropertyName name) const
{
    Matrices::const_iterator i = m_Matrices.find(name);
    return i != m_Matrices.end() ? &i->second : nullptr;
}

// A name that was only marked with AddColorProperty does not count as present, but a derived
// vector kept in m_Vectors does.
bool PropertySheet::HasProperty(FastPropertyName name) const
{
    return m_Floats.count(name) != 0 || m_Vectors.count(name) != 0 || m_Matrices.count(name) != 0 ||
           m_Textures.count(name) != 0;
}

// A texture "_MainTex" with the suffix "_ST" yields "_MainTex_ST". If that is a built-in vector
// and a device exists, the result is the device's slot, which sheets using the same name share,
// and the initial value is not written.
Vector4f* PropertySheet::FindOrInsertDerivedVector(FastPropertyName name, const char* suffix, const Vector4f& initial)
{
    std::string derived = std::string(name.GetName()) + suffix;
    int builtin = -1;
    if (FindBuiltinVector(derived.c_str(), &builtin) && IsGfxDevice())
        return &GetGfxDevice().GetBuiltinParamValues().GetWritableVectorParam(builtin);
    FastPropertyName derivedName;
    derivedName.Init(derived.c_str());
    // insert keeps a value already stored, so the initial value counts only for a new name. The
    // address stays valid while other names are added, since std::map does not move its elements.
    return &m_Vectors.insert(std::make_pair(derivedName, initial)).first->second;
}

// Only null pointers are looked up, so calling this again for a finished entry changes nothing
// unless a source is given. The source's values are then copied, never its pointers.
void PropertySheet::SetupTextureVectors(FastPropertyName name, TextureProperty& entry, const TextureProperty* source)
{
    if (entry.scaleOffset == nullptr)
        entry.scaleOffset = FindOrInsertDerivedVector(name, "_ST", Vector4f(1.0f, 1.0f, 0.0f, 0.0f));
    if (entry.texelSize == nullptr)
        entry.texelSize = FindOrInsertDerivedVector(name, "_TexelSize", Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
    if (source != nullptr)
    {
        if (source->scaleOffset != nullptr)
            *entry.scaleOffset = *source->scaleOffset;
        if (source->texelSize != nullptr)
            *entry.texelSize = *source->texelSize;
    }
}

// The returned reference stays valid while other textures are added. The new environment belongs
// to the sheet from here on.
PropertySheet::TextureProperty& PropertySheet::GetOrCreateTextureProperty(FastPropertyName name)
{
    Textures::iterator i = m_Textures.find(name);
    if (i != m_Textures.end())
        return i->second;
    TextureProperty entry;
    entry.texEnv = new TexEnv();
    entry.texEnv->SetOwnerSheet(this);
    entry.scaleOffset = nullptr;
    entry.texelSize = nullptr;
    SetupTextureVectors(name, entry, nullptr);
    return m_Textures.insert(std::make_pair(name, entry)).first->second;
}

TexEnv* PropertySheet::SetTexture(FastPropertyName name, ShaderTexture* texture)
{
    return AssignTexture(name, texture, nullptr);
}

TexEnv* PropertySheet::SetTextureWithPlacement(FastPropertyName name, ShaderTexture* texture, float scaleX, float scaleY,
                                               float offsetX, float offsetY, float pivotX, float pivotY, float rotation)
{
    // AssignTexture reads these by position, so this order and its indices must change together.
    const float placement[7] = {scaleX, scaleY, offsetX, offsetY, pivotX, pivotY, rotation};
    return AssignTexture(name, texture, placement);
}

// With a null texture the property stays, its vectors become neutral and any placement is ignored.
TexEnv* PropertySheet::AssignTexture(FastPropertyName name, ShaderTexture* texture, const float* placement)
{
    TextureProperty& entry = GetOrCreateTextureProperty(name);
    TexEnv& env = *entry.texEnv;
    if (texture == nullptr)
    {
        env.SetTexture(TextureID(), 0, nullptr, nullptr);
        ResetTextureVectors(entry);
        return &env;
    }
    SetupTextureVectors(name, entry, nullptr);
    env.SetTexture(texture->GetTextureID(), texture->GetDimension(), texture, entry.scaleOffset);
    if (placement != nullptr)
    {
        env.SetOffset(placement[2], placement[3]);
        env.SetScale(placement[0], placement[1]);
        env.SetRotationPivot(placement[4], placement[5]);
        env.SetRotation(placement[6]);
    }
    // Reads scale and offset back from the environment, so it has to follow the placement calls
    // above.
    WriteScaleOffset(entry.scaleOffset, env);
    WriteTexelSize(entry.texelSize, texture);

    // A mismatch is only reported: the texture stays assigned and the environment is still
    // returned.
    int expected = env.GetExpectedDimension();
    if (expected != kTexDimAny && texture->GetDimension() != expected)
        ErrorString(Format("Error assigning %s texture to %s texture property '%s': Dimensions must match",
                           GetTextureDimensionName(texture->GetDimension()), GetTextureDimensionName(expected),
                           name.GetName()));
    return &env;
}

// The environment keeps the plain scale while the vector gets it times the UV scale: 2 at a UV
// scale of 0.5 is kept as 2 and mirrored as 1.
void PropertySheet::SetTextureScale(FastPropertyName name, float x, float y)
{
    TextureProperty& entry = GetOrCreateTextureProperty(name);
    entry.texEnv->SetScale(x, y);
    if (entry.scaleOffset != nullptr)
    {
        entry.scaleOffset->x = x * entry.texEnv->GetUVScaleX();
        entry.scaleOffset->y = y * entry.texEnv->GetUVScaleY();
    }
}

void PropertySheet::SetTextureOffset(FastPropertyName name, float x, float y)
{
    TextureProperty& entry = GetOrCreateTextureProperty(name);
    entry.texEnv->SetOffset(x, y);
    if (entry.scaleOffset != nullptr)
    {
        entry.scaleOffset->z = x;
        entry.scaleOffset->w = y;
    }
}

void PropertySheet::SetTextureScaleOffsetComponent(FastPropertyName name, int component, float value)
{
    if (component < 0 || component > 3)
        return;
    TextureProperty& entry = GetOrCreateTextureProperty(name);
    entry.texEnv->SetScaleOffsetComponent(component, value);
    if (entry.scaleOffset != nullptr)
    {
        // Components 0 and 1 are scales and take the UV factor; 2 and 3 are offsets and do not.
        // Value 3 for component 0 at a UV scale of 0.5 is mirrored as 1.5.
        float factor = component == 0 ? entry.texEnv->GetUVScaleX() : component == 1 ? entry.texEnv->GetUVScaleY() : 1.0f;
        (*entry.scaleOffset)[component] = value * factor;
    }
}

// Rotation has no place in the mirrored vectors, so only the environment changes.
void PropertySheet::SetTextureRotation(FastPropertyName name, float degrees)
{
    GetOrCreateTextureProperty(name).texEnv->SetRotation(degrees);
}

TexEnv* PropertySheet::GetTexEnv(FastPropertyName name) const
{
    Textures::const_iterator i = m_Textures.find(name);
    return i != m_Textures.end() ? i->second.texEnv : nullptr;
}

const PropertySheet::TextureProperty* PropertySheet::GetTextureProperty(FastPropertyName name) const
{
    Textures::const_iterator i = m_Textures.find(name);
    return i != m_Textures.end() ? &i->second : nullptr;
}

// t is not clamped: from 4 to 8, 0.25 gives 5 and 1.5 gives 10. The results go into this sheet,
// which may be start itself, since each value is read before it is overwritten.
void PropertySheet::LerpProperties(const PropertySheet& start, const PropertySheet& end, float t)
{
    for (Floats::const_iterator i = start.m_Floats.begin(); i != start.m_Floats.end(); ++i)
        SetFloat(i->first, t * *end.GetFloat(i->first) + (1.0f - t) * i->second);
    for (Vectors::const_iterator i = start.m_Vectors.begin(); i != start.m_Vectors.end(); ++i)
    {
        const Vector4f& to = *end.GetVector(i->first);
        const Vector4f& from = i->second;
        SetVectorComponents(i->first, t * to.x + (1.0f - t) * from.x, t * to.y + (1.0f - t) * from.y,
                            t * to.z + (1.0f - t) * from.z, t * to.w + (1.0f - t) * from.w);
    }
}

// An estimate from entry counts, without the maps' node overhead: two floats and one vector add 2
// * 8 + 20 = 36 bytes to the object's own size.
int PropertySheet::GetMemoryUsage() const
{
    return (int)sizeof(PropertySheet) + (int)m_Floats.size() * 8 + (int)m_Vectors.size() * 20 +
           (int)m_Matrices.size() * 68 + (int)m_Textures.size() * 16 + (int)m_ColorNames.size() * 8;
}

} // namespace Lumaform

Lumaform::PropertySheet* GetGlobalPropertySheet()
{
    return s_GlobalSheet;
}

// The previous sheet is not released here, so its holder must do that.
void SetGlobalPropertySheet(Lumaform::PropertySheet* sheet)
{
    s_GlobalSheet = sheet;
}
