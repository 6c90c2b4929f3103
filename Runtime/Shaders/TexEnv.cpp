/*
 * Resolves which device texture a texture property shows and with what matrix, then packs both
 * into a TextureBinding that is applied to a device unit. SetTexture picks the effective ID from
 * the given texture or a default name, and GetBinding fills in a default by dimension if that
 * found nothing. Scale, offset, rotation and pivot are kept apart from the matrix built from them,
 * and a named matrix takes precedence over that one. While linked to a texture, the environment
 * receives its UV scale and mip bias changes and marks the owning material changed.
 */
#include "Runtime/Shaders/TexEnv.h"

#include <math.h>
#include <string.h>

#include "Runtime/Shaders/lumaform/ParsedShader.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Shaders/Base/FastPropertyName.h"
#include "Runtime/Shaders/PropertyLookups.h"
#include "Runtime/Shaders/PropertySheet.h"
#include "Runtime/Shaders/ShaderTexture.h"
#include "Runtime/GfxDevice/Types/TextureDimension.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{
// Scale this close to 1, or offset this close to 0, is snapped to the exact value.
const float kPlacementEpsilon = 0.000001f;

bool IsBuiltinTextureName(int name)
{
    // The -1 of an unset name has all bits set, so it is ruled out before the mask test.
    return name != -1 && (name & FastPropertyName::kBuiltinKindMask) == FastPropertyName::kBuiltinTextureMask;
}
}

void TextureBinding::Clear()
{
    textureID = 0;
    name = 0;
    mipBias = 0.0f;
    dimensionAndTexGen = 0;
    flags = 0;
    memset(matrix.m_Data, 0, sizeof(matrix.m_Data));
}

TexEnv::TexEnv()
    : m_Dimension(kTexDimNone),
      m_ExpectedDimension(kTexDimAny),
      m_ListNode(this),
      m_OwnerSheet(nullptr),
      m_ScaleOffsetVector(nullptr),
      m_MipBias(0.0f),
      m_TexGen(0),
      m_DefaultTextureName(-1)
{
    m_UVScale[0] = m_UVScale[1] = 1.0f;
    ResetMatrix();
}

TexEnv::TexEnv(const ParsedTextureDefault& parsed) : TexEnv()
{
    FastPropertyName defaultName;
    defaultName.Init(parsed.defaultName.c_str());
    m_DefaultTextureName = defaultName.index;
    if (!parsed.matrixName.empty())
    {
        FastPropertyName matrixName;
        matrixName.Init(parsed.matrixName.c_str());
        m_MatrixName = matrixName.index;
    }
    // A named matrix can hold any value, so the identity flag is set only when no name is given.
    m_Identity = parsed.matrixName.empty();
    m_TexGen = parsed.texGenMode;
    m_Dimension = parsed.dimension;
    m_ExpectedDimension = parsed.dimension;
}

// The copy has no owner sheet and no scale-offset vector, so changes to it write no vector and
// mark no material until those are set.
TexEnv::TexEnv(const TexEnv& o)
    : m_Dimension(o.m_Dimension),
      m_ExpectedDimension(o.m_ExpectedDimension),
      m_TextureID(o.m_TextureID),
      m_EffectiveTextureID(o.m_EffectiveTextureID),
      m_ListNode(this),
      m_OwnerSheet(nullptr),
      m_ScaleOffsetVector(nullptr),
      m_MipBias(o.m_MipBias),
      m_Matrix(o.m_Matrix),
      m_MatrixName(o.m_MatrixName),
      m_Rotation(o.m_Rotation),
      m_Identity(o.m_Identity),
      m_TexGen(o.m_TexGen),
      m_DefaultTextureName(o.m_DefaultTextureName)
{
    for (int i = 0; i < 2; ++i)
    {
        m_UVScale[i] = o.m_UVScale[i];
        m_Scale[i] = o.m_Scale[i];
        m_Offset[i] = o.m_Offset[i];
        m_RotationPivot[i] = o.m_RotationPivot[i];
    }
    // Joins the list the source is in, so the copy also hears of the texture's UV scale and mip
    // bias changes.
    if (o.m_ListNode.is_attached())
        m_ListNode.insert_in_list(const_cast<ListNode<TexEnv>*>(&o.m_ListNode));
}

// The scaleOffset pointer is kept but not written here; SetUVScale writes through it later, so the
// vector must live as long as it stays set.
void TexEnv::SetTexture(TextureID id, int dimension, ShaderTexture* texture, Vector4f* scaleOffset)
{
    m_TextureID = id;
    m_ScaleOffsetVector = scaleOffset;
    // A valid ID wins. Otherwise the default name is looked up, builtin names in the device and
    // others in the global sheet. The ID found is copied, so a later change of that named texture
    // goes unseen until the next SetTexture.
    if (id.IsValid())
        m_EffectiveTextureID = id;
    else if (m_DefaultTextureName == -1)
        m_EffectiveTextureID = TextureID();
    else if (IsBuiltinTextureName(m_DefaultTextureName))
    {
        TexEnv* builtin = IsGfxDevice() ? GetGfxDevice().GetBuiltinParamValues().GetTexEnvParam(m_DefaultTextureName & FastPropertyName::kIndexMask) : nullptr;
        m_EffectiveTextureID = builtin != nullptr ? builtin->m_EffectiveTextureID : TextureID();
    }
    else
    {
        FastPropertyName name;
        name.index = m_DefaultTextureName;
        Lumaform::PropertySheet* global = GetGlobalPropertySheet();
        TexEnv* env = global != nullptr ? global->GetTexEnv(name) : nullptr;
        m_EffectiveTextureID = env != nullptr ? env->m_EffectiveTextureID : TextureID();
    }
    m_Dimension = dimension;
    m_UVScale[0] = m_UVScale[1] = 1.0f;
    m_MipBias = 0.0f;
    if (texture != nullptr)
    {
        m_UVScale[0] = texture->GetUVScaleX();
        m_UVScale[1] = texture->GetUVScaleY();
        m_MipBias = texture->GetMipBias();
        texture->GetTexEnvs().push_back(m_ListNode);
        // A mismatch is only reported; the texture stays assigned.
        CheckTextureDimension(texture->GetDimension(), m_ExpectedDimension);
    }
    else
        m_ListNode.remove_from_list();
}

void TexEnv::SetTextureAndTexelSize(ShaderTexture* texture, Vector4f* outTexelSize, int builtinVectorIndex)
{
    // Clearing leaves the texel size output and the builtin vector at their former values.
    if (texture == nullptr)
    {
        SetTexture(TextureID(), 0, nullptr, nullptr);
        return;
    }
    SetTexture(texture->GetTextureID(), texture->GetDimension(), texture, nullptr);
    Vector4f texel(texture->GetTexelSizeX(), texture->GetTexelSizeY(), (float)texture->GetGLWidth(), (float)texture->GetGLHeight());
    if (outTexelSize != nullptr)
        *outTexelSize = texel;
    if (builtinVectorIndex != -1 && IsGfxDevice())
        GetGfxDevice().GetBuiltinParamValues().SetVectorParam(builtinVectorIndex & FastPropertyName::kIndexMask, texel);
}

// Replaces the effective ID only: m_TextureID and the dimension stay. Unlinking keeps a former
// texture from overwriting the UV scale given here.
void TexEnv::SetRawTexture(TextureID id, float uvScaleX, float uvScaleY)
{
    m_EffectiveTextureID = id;
    m_MipBias = 0.0f;
    m_ListNode.remove_from_list();
    m_UVScale[0] = uvScaleX;
    m_UVScale[1] = uvScaleY;
    m_ScaleOffsetVector = nullptr;
}

void TexEnv::SetUVScale(float x, float y)
{
    m_UVScale[0] = x;
    m_UVScale[1] = y;
    // With a UV scale of 0.5 and m_Scale of 2 the shader vector receives 1.
    if (m_ScaleOffsetVector != nullptr)
        m_ScaleOffsetVector->Set(x * m_Scale[0], y * m_Scale[1], m_Offset[0], m_Offset[1]);
    MarkOwnerChanged();
}

void TexEnv::SetMipBias(float bias)
{
    m_MipBias = bias;
    MarkOwnerChanged();
}

void TexEnv::MarkOwnerChanged()
{
    if (m_OwnerSheet != nullptr)
        MarkMaterialChanged(m_OwnerSheet->GetOwner());
}

// Snapping needs both components near 1: (1.0000005, 1) becomes (1, 1), while (1, 2) is stored as
// given. The identity flag is only ever cleared here; ResetMatrix sets it again. A matrix name, if
// set, still overrides the result in GetMatrix.
void TexEnv::SetScale(float x, float y)
{
    if (fabsf(x - 1.0f) < kPlacementEpsilon && fabsf(y - 1.0f) < kPlacementEpsilon)
        m_Scale[0] = m_Scale[1] = 1.0f;
    else
    {
        m_Scale[0] = x;
        m_Scale[1] = y;
        m_Identity = false;
    }
    ComputeMatrix();
}

void TexEnv::SetOffset(float x, float y)
{
    if (fabsf(x) < kPlacementEpsilon && fabsf(y) < kPlacementEpsilon)
        m_Offset[0] = m_Offset[1] = 0.0f;
    else
    {
        m_Offset[0] = x;
        m_Offset[1] = y;
        m_Identity = false;
    }
    ComputeMatrix();
}

void TexEnv::SetRotation(float degrees)
{
    m_Rotation = degrees;
    if (fabsf(degrees) >= kPlacementEpsilon)
        m_Identity = false;
    ComputeMatrix();
}

void TexEnv::SetRotationPivot(float x, float y)
{
    m_RotationPivot[0] = x;
    m_RotationPivot[1] = y;
    // The identity flag can stay as it is, since with unit scale and no rotation the pivot cancels
    // out: px + 0 - px * 1 = 0.
    ComputeMatrix();
}

// Components 0 and 1 are the scale, 2 and 3 the offset, and others are ignored. Component 3 set to
// 0.25 goes to m_Offset[1] and, without rotation, to matrix entry 13.
void TexEnv::SetScaleOffsetComponent(int component, float value)
{
    if (component < 0 || component > 3)
        return;
    m_Identity = false;
    if (component < 2)
        m_Scale[component] = value;
    else
        m_Offset[component - 2] = value;
    // Rotation mixes scale and pivot into several entries, so the whole matrix is rebuilt;
    // otherwise four entries are written in place.
    if (m_Rotation != 0.0f)
    {
        ComputeMatrix();
        return;
    }
    m_Matrix[0] = m_Scale[0];
    m_Matrix[5] = m_Scale[1];
    m_Matrix[12] = m_Offset[0];
    m_Matrix[13] = m_Offset[1];
}

// Builds a column-major matrix, with the translation in entries 12 and 13. For 90 degrees, unit
// scale, no offset and pivot (0.5, 0.5), s is 1 and c is 0, so u becomes v and v becomes 1 - u,
// which leaves the pivot where it was.
void TexEnv::ComputeMatrix()
{
    float s = 0.0f, c = 1.0f;
    if (m_Rotation != 0.0f)
    {
        float r = m_Rotation / 360.0f * 2.0f * 3.1415927f;
        s = sinf(r);
        c = cosf(r);
    }
    float sx = m_Scale[0], sy = m_Scale[1], ox = m_Offset[0], oy = m_Offset[1];
    float px = m_RotationPivot[0], py = m_RotationPivot[1];
    float* m = m_Matrix.m_Data;
    memset(m, 0, sizeof(m_Matrix.m_Data));
    m[0] = sx * c;
    m[1] = -sx * s;
    m[4] = sy * s;
    m[5] = sy * c;
    m[10] = 1.0f;
    m[15] = 1.0f;
    // The translation takes away where scale and rotation would move the pivot, then adds the
    // pivot and offset back.
    m[12] = px + ox - px * sx * c - py * sy * s;
    m[13] = py + oy + px * sx * s - py * sy * c;
}

void TexEnv::SetMatrix(const Matrix4x4f& matrix)
{
    // Dropping the name makes GetMatrix return this matrix. The scale and offset members are
    // untouched, so a later SetScale rebuilds from them and overwrites it.
    m_MatrixName = -1;
    m_Matrix = matrix;
    m_Identity = false;
}

void TexEnv::ResetMatrix()
{
    m_MatrixName = -1;
    m_Matrix.SetIdentity();
    m_Identity = true;
    m_Scale[0] = m_Scale[1] = 1.0f;
    m_Offset[0] = m_Offset[1] = 0.0f;
    m_RotationPivot[0] = m_RotationPivot[1] = 0.0f;
    m_Rotation = 0.0f;
}

void TexEnv::SetMatrixName(int name)
{
    m_MatrixName = name;
    // Passing -1 returns to m_Matrix but does not restore the identity flag.
    if (name != -1)
        m_Identity = false;
}

void TexEnv::GetMatrix(const Lumaform::PropertySheet* sheet, Matrix4x4f& outMatrix, bool& outIdentity) const
{
    if (m_MatrixName == -1)
        outMatrix = m_Matrix;
    else
        outMatrix = GetMatrixValue(sheet, m_MatrixName);
    outIdentity = m_Identity && m_MatrixName == -1;
    // Scales the first two rows, translation included: with a UV scale of 0.5 in x, entries 0 and
    // 12 holding 2 and 0.5 become 1 and 0.25.
    if (m_UVScale[0] != 1.0f || m_UVScale[1] != 1.0f)
    {
        float* m = outMatrix.m_Data;
        for (int column = 0; column < 4; ++column)
        {
            m[column * 4 + 0] *= m_UVScale[0];
            m[column * 4 + 1] *= m_UVScale[1];
        }
        outIdentity = false;
    }
}

void TexEnv::GetBinding(int name, const Lumaform::PropertySheet* sheet, TextureBinding& outBinding)
{
    outBinding.Clear();
    if (!m_EffectiveTextureID.IsValid())
    {
        // The default is stored, so once it is valid later calls skip the look-up until the
        // effective ID is set again.
        m_EffectiveTextureID = GetDefaultTextureID(m_ExpectedDimension);
        if (m_Dimension == kTexDimNone || m_Dimension == kTexDimAny)
            m_Dimension = kTexDim2D;
    }
    outBinding.textureID = m_EffectiveTextureID.m_ID;
    outBinding.name = name;
    // Dimension goes in the low four bits and texgen in the high four: 2 and 3 pack to 0x32.
    // Larger values lose their upper bits.
    outBinding.dimensionAndTexGen = (unsigned char)((m_Dimension & 0xF) | ((m_TexGen & 0xF) << 4));
    outBinding.mipBias = m_MipBias;
    bool identity = false;
    GetMatrix(sheet, outBinding.matrix, identity);
    outBinding.flags = identity ? 1 : 0;
}

void CheckTextureDimension(int textureDimension, int propertyDimension)
{
    if (propertyDimension == kTexDimAny || textureDimension == propertyDimension)
        return;
    ErrorString(Format("Error assigning %s texture to %s texture property: Dimensions must match",
                       GetTextureDimensionName(textureDimension), GetTextureDimensionName(propertyDimension)));
}

void ApplyTextureBinding(int unit, const TextureBinding& binding)
{
    GfxDevice& device = GetGfxDevice();
    TextureDimension dimension = (TextureDimension)binding.GetDimension();
    device.SetTexture(unit, TextureID(binding.textureID), dimension);
    // Only units 0 to 7 get a matrix and texgen; higher units receive just the texture and its
    // bias.
    if (unit >= 0 && unit < 8)
        device.SetTextureTransform(unit, dimension, binding.GetTexGen(), binding.IsIdentity(), binding.matrix.GetPtr());
    device.SetTextureBias(unit, binding.mipBias);
}

bool IsTextureDimensionSupported(int dimension)
{
    if (dimension == kTexDim3D)
        return gGraphicsCaps.has3DTextures;
    if (dimension == kTexDimCUBE)
        return gGraphicsCaps.hasCubeMaps;
    return true;
}
