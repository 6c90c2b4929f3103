#pragma once

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GameCode/Behaviour.h"
#include "Runtime/GfxDevice/Types/GfxDeviceTypes.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/BitField.h"
#include "Runtime/Utilities/LinkedList.h"

class Texture;
class GfxDevice;

enum { kLightArea = 3 };

enum LightRenderMode
{
    kLightRenderModeAuto = 0,
    kLightRenderModeImportant = 1,
    kLightRenderModeNotImportant = 2,
};

enum LightmappingMode
{
    kLightmappingRealtimeOnly = 0,
    kLightmappingAuto = 1,
    kLightmappingBakedOnly = 2,
};

// Which light matrix a light's texture is sampled with.
enum LightTextureKind
{
    kLightTextureSpot = 0,
    kLightTexturePoint = 1,
    kLightTextureDirectionalCookie = 2,
    kLightTextureDirectional = 3,
};

// Indices of the light type keywords.
enum LightKeyword
{
    kLightKeywordSpot = 0,
    kLightKeywordDirectional = 1,
    kLightKeywordDirectionalCookie = 2,
    kLightKeywordPoint = 3,
    kLightKeywordPointCookie = 4,
    kLightKeywordCount = 5,
};

struct ShadowSettings
{
    int m_Type = 0;
    int m_Resolution = -1;
    float m_Strength = 1.0f;
    float m_Bias = 0.05f;
    float m_Softness = 4.0f;
    float m_SoftnessFade = 1.0f;

    static const char* GetTypeString() { return "ShadowSettings"; }
    static constexpr bool MightContainPPtr() { return false; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

// The flare asset a light refers to; only its identity is used here.
struct FlareReference
{
    static int GetClassIDStatic() { return ClassID(Flare); }
    static const char* GetClassStringStatic() { return "Flare"; }
};

// A directional, spot, point or (baked only) area light; while enabled and active it is in the
// light manager of the current level.
class Light : public Behaviour, public LinkedListElement
{
    REGISTER_DERIVED_CLASS(Light, Behaviour)
    DECLARE_OBJECT_SERIALIZE(Light)

public:
    Light(MemLabelId label, ObjectCreationMode mode);
    ~Light() override;

    void AwakeAfterLoad(int awakeMode) override;
    void CheckConsistency() override;
    void Reset() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    static void InitializeClass() {}
    static void PostInitializeClass();
    static void CleanupClass() {}

    // Script setters.
    void SetType(int type);
    void SetColor(const ColorRGBAf& color);
    // Clamped to [0, 8].
    void SetIntensity(float intensity);
    void SetShadowType(int type);
    void SetCookie(Texture* cookie);
    void SetFlareInstanceID(SInt32 flare);
    // Below 0 becomes 0.
    void SetRange(float range);
    void SetSpotAngle(float angle);
    void SetRenderMode(int mode) { m_RenderMode = mode; m_VertexLightValid = false; }
    void SetCullingMask(UInt32 mask) { m_CullingMask.m_Bits = mask; }
    void SetCookieSize(float size);
    void SetDrawHalo(bool draw);
    void SetLightmapping(int mode) { m_Lightmapping = mode; }
    void SetActuallyLightmapped(bool value) { m_ActuallyLightmapped = value; }
    ShadowSettings& GetShadowSettings() { return m_Shadows; }

    int GetType() const { return m_Type; }
    const ColorRGBAf& GetColor() const { return m_Color; }
    const ColorRGBAf& GetFinalColor() const { return m_FinalColor; }
    float GetIntensity() const { return m_Intensity; }
    float GetRange() const { return m_Range; }
    float GetSpotAngle() const { return m_SpotAngle; }
    float GetCookieSize() const { return m_CookieSize; }
    float GetCotanHalfSpotAngle() const { return m_CotanHalfSpotAngle; }
    float GetInvCosHalfSpotAngle() const { return m_InvCosHalfSpotAngle; }
    int GetShadowType() const { return m_Shadows.m_Type; }
    const ShadowSettings& GetShadowSettings() const { return m_Shadows; }
    Texture* GetCookie() const;
    SInt32 GetCookieInstanceID() const { return m_Cookie.GetInstanceID(); }
    SInt32 GetFlareInstanceID() const { return m_Flare.GetInstanceID(); }
    int GetRenderMode() const { return m_RenderMode; }
    UInt32 GetCullingMask() const { return m_CullingMask.m_Bits; }
    int GetLightmapping() const { return m_Lightmapping; }
    bool GetActuallyLightmapped() const { return m_ActuallyLightmapped; }
    bool GetDrawHalo() const { return m_DrawHalo; }
    // 2 for an area light, 0 unless actually lightmapped, else the lightmapping mode.
    int GetEffectiveLightmapping() const;

    const Matrix4x4f& GetWorldToLocalMatrix() const { return m_World2Local; }
    const Vector3f& GetWorldPosition() const { return m_WorldPosition; }
    // The world direction of the transform's local axis (0, 0, dirZ).
    Vector3f GetWorldDirection(float dirZ) const;
    Texture* GetLightTexture() const;
    int GetLightTextureKind() const { return m_LightTextureKind; }
    int GetLightKeyword() const { return m_LightKeyword; }
    int GetHaloHandle() const { return m_HaloHandle; }
    int GetFlareHandle() const { return m_FlareHandle; }

    const VertexLightDesc& GetVertexLightDesc();
    // Fixed-function light index on the device.
    void SetupVertexLight(int index, GfxDevice& device);
    // "_LightMatrix0"; false for a directional light without cookie, which has none.
    bool GetLightMatrix(Matrix4x4f& outMatrix) const;

    // Cached placement and derived values after a transform change.
    void TransformChanged();
    void RecomputeDerivedValues();

private:
    // The settings a new light and a reset light start with.
    void SetDefaults();
    void CacheTransform();
    void OnLightChanged();
    void UpdateHalo();
    void UpdateFlare();
    bool IsEnabledAndActive() const;

    Matrix4x4f m_World2Local;
    Vector3f m_WorldPosition;
    ShadowSettings m_Shadows;
    ColorRGBAf m_Color;
    ColorRGBAf m_FinalColor;
    PPtr<FlareReference> m_Flare;
    PPtr<Texture> m_Cookie;
    BitField m_CullingMask;
    float m_Intensity;
    float m_Range;
    float m_SpotAngle;
    float m_CookieSize;
    float m_CotanHalfSpotAngle;
    float m_InvCosHalfSpotAngle;
    int m_RenderMode;
    int m_Lightmapping;
    int m_Type;
    bool m_DrawHalo;
    bool m_ActuallyLightmapped;
    PPtr<Texture> m_LightTexture;
    int m_LightTextureKind;
    int m_LightKeyword;
    int m_HaloHandle;
    int m_FlareHandle;
    VertexLightDesc m_VertexLight;
    bool m_VertexLightValid;
};

int RegisterClass_Light();

// Graphics.SetupVertexLights: the render settings' ambient with r, g, b halved, then the lights
// as fixed-function lights 0, 1, ...; null entries are skipped.
void SetupVertexLights(const Light* const* lights, int count);
