#pragma once

#include <map>
#include <set>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/ThreadSharedObject.h"

class ShaderTexture;
class TexEnv;
namespace Vorna { class Material; }

namespace Lumaform
{

// Shader property values by name: floats, vectors (colours included), matrices and textures.
class PropertySheet : public ThreadSharedObject
{
public:
    // The environment of a texture property and the two vectors that mirror it for programs:
    // NAME_ST (scale and offset) and NAME_TexelSize, in this sheet or in the device's built-ins.
    struct TextureProperty
    {
        TexEnv* texEnv;
        Vector4f* scaleOffset;
        Vector4f* texelSize;
    };

    typedef std::map<FastPropertyName, float> Floats;
    typedef std::map<FastPropertyName, Vector4f> Vectors;
    typedef std::map<FastPropertyName, Matrix4x4f> Matrices;
    typedef std::map<FastPropertyName, TextureProperty> Textures;

    PropertySheet() : m_Owner(nullptr) {}
    // The copy has its own environments, listed beside the source's, and no owner.
    explicit PropertySheet(const PropertySheet& other);
    ~PropertySheet() override;

    // True when the property was created, false when an existing one was overwritten.
    bool SetFloat(FastPropertyName name, float value);
    bool SetVector(FastPropertyName name, const Vector4f& value);
    bool SetVectorComponents(FastPropertyName name, float x, float y, float z, float w);
    void SetVectorComponent(FastPropertyName name, int component, float value);
    bool SetMatrix(FastPropertyName name, const Matrix4x4f& value);

    // Absent names read the shared 0, the shared zero vector or null; nothing is inserted.
    const float* GetFloat(FastPropertyName name) const;
    const Vector4f* GetVector(FastPropertyName name) const;
    const Matrix4x4f* GetMatrix(FastPropertyName name) const;
    bool HasProperty(FastPropertyName name) const;

    void AddColorProperty(FastPropertyName name) { m_ColorNames.insert(name); }
    bool IsColorProperty(FastPropertyName name) const { return m_ColorNames.count(name) != 0; }

    TexEnv* SetTexture(FastPropertyName name, ShaderTexture* texture);
    TexEnv* SetTextureWithPlacement(FastPropertyName name, ShaderTexture* texture, float scaleX, float scaleY,
                                    float offsetX, float offsetY, float pivotX, float pivotY, float rotation);
    void SetTextureScale(FastPropertyName name, float x, float y);
    void SetTextureOffset(FastPropertyName name, float x, float y);
    void SetTextureScaleOffsetComponent(FastPropertyName name, int component, float value);
    void SetTextureRotation(FastPropertyName name, float degrees);
    TexEnv* GetTexEnv(FastPropertyName name) const;
    const TextureProperty* GetTextureProperty(FastPropertyName name) const;
    TextureProperty& GetOrCreateTextureProperty(FastPropertyName name);

    // Each float and vector of start moves to t between it and end's value (absent: 0); names
    // only end has, matrices and textures are left alone.
    void LerpProperties(const PropertySheet& start, const PropertySheet& end, float t);
    int GetMemoryUsage() const;

    Vorna::Material* GetOwner() const { return m_Owner; }
    void SetOwner(Vorna::Material* owner) { m_Owner = owner; }

    const Floats& GetFloatsMap() const { return m_Floats; }
    const Vectors& GetVectorsMap() const { return m_Vectors; }
    const Matrices& GetMatricesMap() const { return m_Matrices; }
    const Textures& GetTexturesMap() const { return m_Textures; }
    const std::set<FastPropertyName>& GetColorNames() const { return m_ColorNames; }

private:
    // placement: scale x, y, offset x, y, pivot x, y, rotation; null keeps the current one.
    TexEnv* AssignTexture(FastPropertyName name, ShaderTexture* texture, const float* placement);
    void SetupTextureVectors(FastPropertyName name, TextureProperty& entry, const TextureProperty* source);
    Vector4f* FindOrInsertDerivedVector(FastPropertyName name, const char* suffix, const Vector4f& initial);

    Floats m_Floats;
    Vectors m_Vectors; // std::map: the texture entries point at its elements
    Matrices m_Matrices;
    Textures m_Textures;
    std::set<FastPropertyName> m_ColorNames;
    Vorna::Material* m_Owner;
};

} // namespace Lumaform

// The sheet of values set for all shaders; null before the shader system starts.
Lumaform::PropertySheet* GetGlobalPropertySheet();
void SetGlobalPropertySheet(Lumaform::PropertySheet* sheet);
