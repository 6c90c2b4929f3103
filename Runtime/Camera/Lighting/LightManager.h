#pragma once

#include "Runtime/Allocator/dynamic_array.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Utilities/BaseTypes.h"
#include "Runtime/Utilities/LinkedList.h"

class Light;
struct ShadowCullData;

enum { kSHCoefficientFloats = 27, kMaxForwardVertexLights = 4, kMaxVertexLitLights = 8 };

struct VisibleLight
{
    Light* light;
    UInt8 insideFrustum;
    AABB worldBox;
};

struct ObjectLight
{
    Light* light;
    float importance;
    UInt8 insideFrustum;
};

// One object's light choice for the forward loop; the light pointers follow the record: pixel
// lights first, then vertex lights.
struct ForwardLightData
{
    float sh[kSHCoefficientFloats];
    Light* mainLight;
    int pixelLightCount;
    int vertexLightCount;
    float pixelFade;
    float vertexFade;

    Light* const* GetLights() const { return reinterpret_cast<Light* const*>(this + 1); }
    Light** GetLights() { return reinterpret_cast<Light**>(this + 1); }
    int GetLightCount() const { return pixelLightCount + vertexLightCount; }
};

// A vertex-lit object's lights; the pointers follow the count.
struct VertexLitLightList
{
    int count;
    int padding;

    Light* const* GetLights() const { return reinterpret_cast<Light* const*>(this + 1); }
    Light** GetLights() { return reinterpret_cast<Light**>(this + 1); }
};

// What the light choice reads of one visible object.
struct LightObjectInfo
{
    AABB worldBox;
    AABB localBox;
    Matrix4x4f worldMatrix;
    float invScale;
    UInt32 layerMask;
    // The 27 coefficients interpolated from the light probes, when the object uses them.
    const float* probeCoefficients = nullptr;
};

// A byte block that keeps its capacity and grows to twice its capacity or twice the size needed.
class LightDataBlock
{
public:
    explicit LightDataBlock(size_t initialCapacity = 8192);
    // Offset of size new bytes at the end; earlier pointers into the block may move.
    size_t Allocate(size_t size);
    void Resize(size_t size) { m_Bytes.resize_uninitialized(size); }
    void Clear() { m_Bytes.resize_uninitialized(0); }
    size_t GetSize() const { return m_Bytes.size(); }
    size_t GetCapacity() const { return m_Bytes.capacity(); }
    UInt8* At(size_t offset) { return m_Bytes.data() + offset; }
    const UInt8* At(size_t offset) const { return m_Bytes.data() + offset; }

private:
    dynamic_array<UInt8> m_Bytes;
};

// The active lights of a level: the main directional light, the lights seen by the camera being
// rendered and each object's choice among them.
class LightManager
{
public:
    LightManager();
    ~LightManager();
    LightManager(const LightManager&) = delete;
    LightManager& operator=(const LightManager&) = delete;

    void AddLight(Light& light);
    void RemoveLight(Light& light);
    void UpdateMainLight(Light& light);
    void FindMainLight();
    void OnLightChanged(Light& light);
    Light* GetMainLight() const { return m_MainLight; }
    float GetMainLightScore() const { return m_MainLightScore; }
    const List<Light>& GetAllLights() const { return m_Lights; }
    List<Light>& GetAllLights() { return m_Lights; }
    size_t GetLightCount() const { return m_Lights.size(); }

    // With noCulling the visible lights stay empty.
    void BeginCamera(const ShadowCullData& cullData, bool noCulling);
    void EndCamera();
    const dynamic_array<VisibleLight>& GetVisibleLights() const { return m_VisibleLights; }

    // Appends the object's lights to the scratch block sorted by importance, descending.
    int FindObjectLights(const LightObjectInfo& object, bool excludeAutoLightmapped, LightDataBlock& scratch, size_t& outOffset) const;
    // Appends a ForwardLightData record to block and returns its offset; scratch is left as it was.
    size_t SetupForwardObjectLights(const LightObjectInfo& object, bool lightmapped, bool dualLightmaps, bool fallback,
                                    int pixelLightLimit, bool noAdditivePasses, const ColorRGBAf& ambient,
                                    LightDataBlock& block, LightDataBlock& scratch) const;
    // Appends a VertexLitLightList to block and returns its offset.
    size_t SetupVertexLitObjectLights(const LightObjectInfo& object, bool excludeAutoLightmapped, LightDataBlock& block,
                                      LightDataBlock& scratch) const;

    static void AddLightToSH(const LightObjectInfo& object, const Light& light, float* sh, float weight);

private:
    List<Light> m_Lights;
    dynamic_array<VisibleLight> m_VisibleLights;
    Light* m_MainLight;
    float m_MainLightScore;
};

// The first min(count, device maximum) lights on the device; the rest off.
void SetFixedFunctionLights(int count, const Light* const* lights);
