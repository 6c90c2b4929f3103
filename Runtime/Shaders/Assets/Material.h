#pragma once

#include <map>
#include <string>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Utilities/LinkedList.h"

class ChannelAssigns;
class Shader;
namespace Lumaform { class PropertySheet; }

// A texture of a material's saved properties with its placement; pivot and rotation are never saved.
struct VornaTexEnv
{
    Vector2f m_Scale;
    Vector2f m_Offset;
    Vector2f m_Pivot;
    float m_Rotation;
    // A texture (class ID 27 or derived), held by instance ID.
    SInt32 m_Texture;

    VornaTexEnv() : m_Scale(1.0f, 1.0f), m_Offset(0.0f, 0.0f), m_Pivot(0.0f, 0.0f), m_Rotation(0.0f), m_Texture(0) {}

    static const char* GetTypeString() { return "VornaTexEnv"; }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

// A material's saved property values, keyed by property name in ascending index order.
struct VornaPropertySheet
{
    typedef std::map<FastPropertyName, VornaTexEnv> TexEnvMap;
    typedef std::map<FastPropertyName, float> FloatMap;
    typedef std::map<FastPropertyName, ColorRGBAf> ColorMap;

    TexEnvMap m_TexEnvs;
    FloatMap m_Floats;
    ColorMap m_Colors;

    static const char* GetTypeString() { return "VornaPropertySheet"; }
    static constexpr bool MightContainPPtr() { return true; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

namespace Vorna
{
// A shader with the values of its properties (class ID 21).
class Material : public NamedObject
{
    REGISTER_DERIVED_CLASS(Material, NamedObject)
    DECLARE_OBJECT_SERIALIZE(Material)

public:
    enum { kOwnQueueBit = 0x80000000u };

    Material(MemLabelId label, ObjectCreationMode mode);
    ~Material() override;

    void AwakeAfterLoad(int awakeMode) override;
    void Reset() override;
    int GetRuntimeMemorySize() const override;

    // The material's shader, else the default shader.
    Shader* GetShader() const;
    void SetShader(Shader* shader);
    SInt32 GetShaderInstanceID() const { return m_Shader.GetInstanceID(); }
    int GetPassCount();
    const ChannelAssigns* SetPass(int passIndex, int subShaderIndex = 0);
    const ChannelAssigns* SetPassWithShader(int passIndex, Shader* shader, int subShaderIndex);
    int GetRenderQueue();
    // Stores the queue as the material's own (bit 31).
    void SetCustomRenderQueue(int queue) { m_CustomRenderQueue = (UInt32)queue | kOwnQueueBit; }
    UInt32 GetQueueWord() const { return m_CustomRenderQueue; }
    std::string GetTag(const std::string& tagName, bool currentSubShaderOnly, const std::string& defaultValue);
    const std::string* GetShaderDependency(const std::string& name) const;

    bool HasProperty(FastPropertyName name);
    float GetFloat(FastPropertyName name);
    void SetFloat(FastPropertyName name, float value);
    ColorRGBAf GetColor(FastPropertyName name);
    void SetColor(FastPropertyName name, const ColorRGBAf& color);
    void SetColorComponent(FastPropertyName name, int index, float value);
    Matrix4x4f GetMatrix(FastPropertyName name);
    void SetMatrix(FastPropertyName name, const Matrix4x4f& matrix);
    // The saved texture of that name; null when not saved.
    Object* GetTexture(FastPropertyName name);
    void SetTexture(FastPropertyName name, Object* texture);
    Vector2f GetTextureScale(FastPropertyName name);
    Vector2f GetTextureOffset(FastPropertyName name);
    Vector2f GetTexturePivot(FastPropertyName name);
    void SetTextureScale(FastPropertyName name, const Vector2f& scale);
    void SetTextureOffset(FastPropertyName name, const Vector2f& offset);
    void SetTextureScaleOffsetComponent(FastPropertyName name, int index, float value);
    void SetTextureRotation(FastPropertyName name, float degrees);

    void CopyPropertiesFromMaterial(Material& source);
    void Lerp(Material& start, Material& end, float t);

    // The sheet, built first when there is none.
    Lumaform::PropertySheet& GetProperties();
    bool HasBuiltProperties() const { return m_Properties != nullptr; }
    const VornaPropertySheet& GetSavedProperties() const { return m_SavedProperties; }
    bool ArePropertiesChanged() const { return m_PropertiesChanged; }
    void MarkPropertiesChanged() { m_PropertiesChanged = true; }
    void ReleasePassCache() { m_PropertiesChanged = false; }
    // A level-of-detail change: a queue not owned yet becomes this one, owned from now on.
    void TakeShaderQueueAsOwn(int queue);
    SInt32 GetOwnerInstanceID() const { return m_OwnerInstanceID; }

    static Material* CreateMaterial(Shader& shader, int hideFlags);
    static Material* CreateMaterialCopy(const Material& source, int hideFlags);
    static Material* CreateMaterialFromSource(const std::string& shaderText, int hideFlags);
    // The renderer's private copy (null renderer: owner 0); the material itself when it already is.
    static Material* InstantiateForRenderer(Material* material, Object* renderer, bool quiet);
    // A derived material class makes the new copy with its own part; the material part follows.
    typedef Material* (*DerivedMaterialCopy)(const Material& source);
    static void SetDerivedMaterialCopy(int classID, DerivedMaterialCopy copy);

private:
    void BuildProperties();
    void ReleaseProperties();
    void ApplySavedProperties();
    void FillSavedPropertiesFromShader(Shader& shader);
    void UnlinkFromShader() { m_ShaderUserNode.remove_from_list(); }

    PPtr<Shader> m_Shader;
    Lumaform::PropertySheet* m_Properties;
    bool m_PropertiesChanged;
    UInt32 m_CustomRenderQueue;
    SInt32 m_OwnerInstanceID;
    VornaPropertySheet m_SavedProperties;
    ListNode<Material> m_ShaderUserNode;
};

int RegisterClass_Material();
} // namespace Vorna

// The material drawn for an empty material slot, made once with hide flags 13.
Vorna::Material* GetMissingMaterial();
