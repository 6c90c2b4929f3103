#pragma once

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Utilities/BaseTypes.h"

class ChannelAssigns;
class MaterialPropertyBlock;
class Shader;
namespace Vorna
{
class Material;
}

enum RendererType
{
    kRendererUnknown = 0,
    kRendererMesh = 1,
    kRendererSkinnedMesh = 2,
    kRendererCloth = 3,
    kRendererParticle = 4,
    kRendererTrail = 5,
    kRendererLine = 6,
    kRendererIntermediate = 7,
};

// Lightmap index bytes that mean "no lightmap".
enum
{
    kLightmapIndexNotLightmapped = 254,
    kLightmapIndexNone = 255,
};

// The cached placement of a renderer; culling copies it whole into each visible record.
struct RendererTransformInfo
{
    Matrix4x4f worldMatrix;
    AABB worldAABB;
    AABB localAABB;
    float invScale;
    UInt32 transformType;
};

// The renderer core the culling scene, the culler and the render loops work with.
class BaseRenderer
{
public:
    explicit BaseRenderer(RendererType type);
    virtual ~BaseRenderer();

    // Draws one material slot's sub-mesh with the shader's channel assignment.
    virtual void Render(int subsetIndex, const ChannelAssigns& channels) = 0;
    virtual void UpdateTransformInfo() = 0;
    virtual void BecameVisible() { m_IsVisibleInScene = true; }
    virtual void BecameInvisible() { m_IsVisibleInScene = false; }
    virtual UInt32 GetLayer() const = 0;
    virtual float GetSortDistanceOffset() const { return 0.0f; }
    virtual int GetMaterialCount() const = 0;
    virtual PPtr<Vorna::Material> GetMaterial(int index) const = 0;
    virtual int GetSubsetIndex(int materialIndex) const { return materialIndex; }
    virtual int GetStaticBatchIndex() const { return 0; }

    // Recomputes the placement first when either dirty flag is set, then clears both.
    const AABB& GetWorldAABB();
    const RendererTransformInfo& GetTransformInfo();
    // The placement as last computed, dirty or not.
    const RendererTransformInfo& GetCachedTransformInfo() const { return m_TransformInfo; }
    bool IsTransformInfoDirty() const { return m_TransformDirty || m_BoundsDirty; }

    RendererType GetRendererType() const { return RendererType(m_RendererType); }

    int GetLightmapIndex() const { return m_LightmapIndex == kLightmapIndexNone ? -1 : int(m_LightmapIndex); }
    int GetLightmapIndexInt() const { return m_LightmapIndex; }
    bool IsLightmapped() const { return m_LightmapIndex < kLightmapIndexNotLightmapped; }
    // -1 and 0..255; anything else stores 255 and logs an error.
    void SetLightmapIndex(int index);
    const Vector4f& GetLightmapST() const { return m_LightmapST; }

    bool GetCastShadows() const { return m_CastShadows != 0; }
    bool GetReceiveShadows() const { return m_ReceiveShadows != 0; }
    bool IsVisibleFlag() const { return m_IsVisibleInScene != 0; }

    const MaterialPropertyBlock* GetCustomPropertiesIfAny() const { return m_CustomProperties; }
    // Copies the custom properties that the subshader uses into the material; false without any.
    bool ApplyCustomProperties(Vorna::Material& material, Shader* shader, int subshaderIndex);

protected:
    Vector4f m_LightmapST;
    UInt8 m_RendererType;
    UInt8 m_LightmapIndex;
    UInt8 m_CastShadows;
    UInt8 m_ReceiveShadows;
    UInt8 m_IsVisibleInScene;
    UInt8 m_TransformDirty;
    UInt8 m_BoundsDirty;
    RendererTransformInfo m_TransformInfo;
    MaterialPropertyBlock* m_CustomProperties;
};
