#pragma once

#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Utilities/LinkedList.h"

class ShaderTexture;
struct ParsedTextureDefault;
namespace Lumaform { class PropertySheet; }

// What a device receives for one texture unit.
struct TextureBinding
{
    TextureBinding() { Clear(); }
    void Clear();

    unsigned int textureID;
    int name;
    float mipBias;
    unsigned char dimensionAndTexGen; // dimension in bits 0-3, tex-gen mode in bits 4-7
    unsigned char flags;              // bit 0: identity matrix
    Matrix4x4f matrix;

    int GetDimension() const { return dimensionAndTexGen & 0xF; }
    int GetTexGen() const { return dimensionAndTexGen >> 4; }
    bool IsIdentity() const { return (flags & 1) != 0; }
};

// The run-time state of one texture property: the bound texture or its stand-in, its placement
// folded into a texture matrix, tex-gen, and the texture's UV scale and mip bias.
class TexEnv
{
public:
    TexEnv();
    explicit TexEnv(const ParsedTextureDefault& parsed);
    // Joins the source's texture list just before it; owner sheet and scale-offset vector start null.
    TexEnv(const TexEnv& other);
    TexEnv& operator=(const TexEnv&) = delete;

    void SetTexture(TextureID id, int dimension, ShaderTexture* texture, Vector4f* scaleOffset);
    void SetTextureAndTexelSize(ShaderTexture* texture, Vector4f* outTexelSize, int builtinVectorIndex);
    void SetRawTexture(TextureID id, float uvScaleX, float uvScaleY);
    void SetUVScale(float x, float y);
    void SetMipBias(float bias);

    void SetScale(float x, float y);
    void SetOffset(float x, float y);
    void SetRotationPivot(float x, float y);
    void SetRotation(float degrees);
    void SetScaleOffsetComponent(int component, float value);
    void SetMatrix(const Matrix4x4f& matrix);
    void ResetMatrix();
    void SetTexGen(int mode) { m_TexGen = mode; }
    // Reads the named matrix property instead of its own matrix; -1 for none.
    void SetMatrixName(int name);

    void GetMatrix(const Lumaform::PropertySheet* sheet, Matrix4x4f& outMatrix, bool& outIdentity) const;
    void GetBinding(int name, const Lumaform::PropertySheet* sheet, TextureBinding& outBinding);

    int GetDimension() const { return m_Dimension; }
    void SetDimension(int dimension) { m_Dimension = dimension; }
    int GetExpectedDimension() const { return m_ExpectedDimension; }
    void SetExpectedDimension(int dimension) { m_ExpectedDimension = dimension; }
    TextureID GetTextureID() const { return m_TextureID; }
    TextureID GetEffectiveTextureID() const { return m_EffectiveTextureID; }
    bool IsListed() const { return m_ListNode.is_attached(); }
    Lumaform::PropertySheet* GetOwnerSheet() const { return m_OwnerSheet; }
    void SetOwnerSheet(Lumaform::PropertySheet* sheet) { m_OwnerSheet = sheet; }
    Vector4f* GetScaleOffsetVector() const { return m_ScaleOffsetVector; }
    float GetUVScaleX() const { return m_UVScale[0]; }
    float GetUVScaleY() const { return m_UVScale[1]; }
    float GetMipBias() const { return m_MipBias; }
    const Matrix4x4f& GetOwnMatrix() const { return m_Matrix; }
    int GetMatrixName() const { return m_MatrixName; }
    float GetScaleX() const { return m_Scale[0]; }
    float GetScaleY() const { return m_Scale[1]; }
    float GetOffsetX() const { return m_Offset[0]; }
    float GetOffsetY() const { return m_Offset[1]; }
    float GetRotation() const { return m_Rotation; }
    float GetPivotX() const { return m_RotationPivot[0]; }
    float GetPivotY() const { return m_RotationPivot[1]; }
    bool IsIdentity() const { return m_Identity; }
    int GetTexGen() const { return m_TexGen; }
    int GetDefaultTextureName() const { return m_DefaultTextureName; }
    void SetDefaultTextureName(int name) { m_DefaultTextureName = name; }

private:
    void ComputeMatrix();
    void MarkOwnerChanged();

    int m_Dimension;
    int m_ExpectedDimension;
    TextureID m_TextureID;
    TextureID m_EffectiveTextureID;
    ListNode<TexEnv> m_ListNode;
    Lumaform::PropertySheet* m_OwnerSheet;
    Vector4f* m_ScaleOffsetVector;
    float m_UVScale[2];
    float m_MipBias;
    Matrix4x4f m_Matrix;
    int m_MatrixName;
    float m_Scale[2];
    float m_Offset[2];
    float m_RotationPivot[2];
    float m_Rotation;
    bool m_Identity;
    int m_TexGen;
    int m_DefaultTextureName;
};

// Logs a mismatch between a texture's dimension and the property's; 5 accepts any.
void CheckTextureDimension(int textureDimension, int propertyDimension);
void ApplyTextureBinding(int unit, const TextureBinding& binding);
bool IsTextureDimensionSupported(int dimension);
