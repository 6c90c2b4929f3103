/*
 * Keeps a renderer's cached placement, lightmap index and per-renderer material values. Subclasses
 * fill the placement in UpdateTransformInfo, which runs only when a getter finds a dirty flag set,
 * so a moved renderer costs nothing until its placement is asked for. ApplyCustomProperties writes
 * the overrides into a given material, limited to what the chosen subshader uses.
 */
#include "Runtime/Camera/Renderers/BaseRenderer.h"

#include <algorithm>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/IntShader.h"
#include "Runtime/Shaders/Assets/Material.h"
#include "Runtime/Shaders/Base/MaterialPropertyBlock.h"
#include "Runtime/Shaders/Assets/Shader.h"
#include "Runtime/Shaders/SubShader.h"
#include "Runtime/Utilities/LogAssert.h"

BaseRenderer::BaseRenderer(RendererType type)
    : m_LightmapST(1.0f, 1.0f, 0.0f, 0.0f)
    , m_RendererType(UInt8(type))
    , m_LightmapIndex(kLightmapIndexNone)
    , m_CastShadows(1)
    , m_ReceiveShadows(1)
    , m_IsVisibleInScene(0)
    , m_TransformDirty(1)
    , m_BoundsDirty(1)
    , m_CustomProperties(nullptr)
{
    // Both dirty flags start set, so UpdateTransformInfo gets to replace these placeholders on the
    // first GetTransformInfo call.
    m_TransformInfo.worldMatrix.SetIdentity();
    m_TransformInfo.worldAABB = AABB::zero;
    m_TransformInfo.localAABB = AABB::zero;
    m_TransformInfo.invScale = 1.0f;
    m_TransformInfo.transformType = 1;
}

BaseRenderer::~BaseRenderer()
{
    delete m_CustomProperties;
}

const RendererTransformInfo& BaseRenderer::GetTransformInfo()
{
    if (m_TransformDirty || m_BoundsDirty)
    {
        // The flags are cleared only after the update, so an override that called GetTransformInfo
        // or GetWorldAABB would recurse without end.
        UpdateTransformInfo();
        m_TransformDirty = 0;
        m_BoundsDirty = 0;
    }
    return m_TransformInfo;
}

const AABB& BaseRenderer::GetWorldAABB()
{
    return GetTransformInfo().worldAABB;
}

void BaseRenderer::SetLightmapIndex(int index)
{
    // -1 is the one negative value accepted without an error; 255 passes the range check below and
    // also reads back as -1.
    if (index == -1)
    {
        m_LightmapIndex = kLightmapIndexNone;
        return;
    }
    if (index < 0 || index > 255)
    {
        m_LightmapIndex = kLightmapIndexNone;
        LogStringMode("Lightmap index must be less than 256", kError);
        return;
    }
    m_LightmapIndex = UInt8(index);
}

bool BaseRenderer::ApplyCustomProperties(Vorna::Material& material, Shader* shader, int subshaderIndex)
{
    if (m_CustomProperties == nullptr)
        return false;
    // From here on the result is true even if nothing is copied: it reports that a property block
    // exists, not that the material changed.
    Lumaform::IntShader* compiled = shader != nullptr ? shader->GetCompiledShader() : nullptr;
    if (compiled == nullptr || subshaderIndex < 0 || subshaderIndex >= compiled->GetSubShaderCount())
        return true;
    const std::vector<int>& used = compiled->GetSubShader(subshaderIndex).GetUsedProperties();
    if (used.empty())
        return true;
    for (const MaterialPropertyBlock::Property& property : m_CustomProperties->GetProperties())
    {
        if (std::find(used.begin(), used.end(), property.name) == used.end())
            continue;
        FastPropertyName name;
        name.index = property.name;
        const float* value = m_CustomProperties->GetValue(property);
        // Columns go in the high byte and rows in the low one: 4 columns by 1 row gives 0x401, a
        // colour. Other shapes are skipped.
        const int tag = (property.cols << 8) | property.rows;
        if (tag == 0x101)
            material.SetFloat(name, value[0]);
        else if (tag == 0x401)
            material.SetColor(name, ColorRGBAf(value[0], value[1], value[2], value[3]));
        else if (tag == 0x404)
        {
            Matrix4x4f matrix;
            for (int i = 0; i < 16; ++i)
                matrix.m_Data[i] = value[i];
            material.SetMatrix(name, matrix);
        }
    }
    if (IsGfxDevice())
        GetGfxDevice().ResetCachedStateObjects();
    return true;
}
