/*
 * Keeps a light's stored settings together with the values derived from them, and mirrors the
 * light into the light manager and the halo and flare hooks. Most setters change a field, drop the
 * cached vertex light and call RecomputeDerivedValues, which also refreshes halo and flare; those
 * that affect the choice of the main light then notify the manager. World placement is a cached
 * copy, taken when the light joins the manager and on transform messages, so CacheTransform has to
 * run before anything that uses the position. The vertex light record is built lazily and stays
 * valid until m_VertexLightValid is cleared.
 */
#include "Runtime/Camera/Lighting/Light.h"

#include <math.h>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/ConsistencyCheck.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/Lighting/LightHooks.h"
#include "Runtime/Camera/Lighting/LightManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Math/ColorSpace.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"

namespace
{
const float kMaxLightIntensity = 8.0f;

// Alpha passes through unconverted, since only r, g and b are gamma encoded.
ColorRGBAf LightColorInActiveSpace(const ColorRGBAf& color)
{
    if (GetActiveColorSpace() != kLinearColorSpace)
        return color;
    return ColorRGBAf(GammaToLinearSpace(color.r), GammaToLinearSpace(color.g), GammaToLinearSpace(color.b), color.a);
}

float ClampLightValue(float value, float low, float high)
{
    return value < low ? low : (value > high ? high : value);
}

// Null when the light has no game object or the object has no Transform; both callers test for it.
Transform* TransformOfLight(const Light& light)
{
    Vorna::GameObject* gameObject = const_cast<Light&>(light).GetGameObject();
    return gameObject != NULL ? gameObject->QueryComponent<Transform>() : NULL;
}

// The downcast holds because PostInitializeClass registers this callback for the Light class ID.
void OnLightTransformChanged(Object* receiver, int, MessageData&)
{
    static_cast<Light*>(receiver)->TransformChanged();
}
} // namespace

template<class TransferFunction>
void ShadowSettings::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(m_Type, "m_Type", kSimpleEditorMask);
    transfer.Transfer(m_Resolution, "m_Resolution");
    transfer.Transfer(m_Strength, "m_Strength");
    transfer.Transfer(m_Bias, "m_Bias");
    transfer.Transfer(m_Softness, "m_Softness");
    transfer.Transfer(m_SoftnessFade, "m_SoftnessFade");
}

// The order of the calls is the order of the fields in the data, and the quoted names are separate
// from the member names, so renaming a member must leave its string alone.
template<class TransferFunction>
void Light::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_Type, "m_Type", kSimpleEditorMask);
    transfer.Transfer(m_Color, "m_Color", kSimpleEditorMask);
    transfer.Transfer(m_Intensity, "m_Intensity");
    transfer.Transfer(m_Range, "m_Range", kSimpleEditorMask);
    transfer.Transfer(m_SpotAngle, "m_SpotAngle", kSimpleEditorMask);
    transfer.Transfer(m_CookieSize, "m_CookieSize");
    transfer.Transfer(m_Shadows, "m_Shadows");
    transfer.Transfer(m_Cookie, "m_Cookie");
    transfer.Transfer(m_DrawHalo, "m_DrawHalo", kSimpleEditorMask);
    transfer.Transfer(m_ActuallyLightmapped, "m_ActuallyLightmapped");
    // The two bools just before take a single byte each, so the stream is realigned before the
    // flare reference.
    transfer.Align();
    transfer.Transfer(m_Flare, "m_Flare");
    transfer.Transfer(m_RenderMode, "m_RenderMode");
    transfer.Transfer(m_CullingMask, "m_CullingMask");
    transfer.Transfer(m_Lightmapping, "m_Lightmapping");
}

IMPLEMENT_OBJECT_SERIALIZE(Light)
IMPLEMENT_CLASS_HAS_POSTINIT(Light)

Light::Light(MemLabelId label, ObjectCreationMode mode)
    : Super(label, mode), m_World2Local(Matrix4x4f::identity), m_FinalColor(1.0f, 1.0f, 1.0f, 1.0f), m_CotanHalfSpotAngle(0.0f),
      m_InvCosHalfSpotAngle(0.0f), m_ActuallyLightmapped(false), m_LightTextureKind(kLightTexturePoint),
      m_LightKeyword(kLightKeywordDirectional), m_HaloHandle(0), m_FlareHandle(-1), m_VertexLight(), m_VertexLightValid(false)
{
    // Sets only the stored settings. The derived values keep the placeholders of the initialiser
    // list until RecomputeDerivedValues first runs, and the handles start at their "none" values,
    // 0 for a halo and -1 for a flare.
    SetDefaults();
}

// Shared by the constructor and Reset. m_ActuallyLightmapped and the derived values are left to
// the caller.
void Light::SetDefaults()
{
    m_Shadows = ShadowSettings();
    m_Color = ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
    m_Flare = PPtr<FlareReference>();
    m_Cookie = PPtr<Texture>();
    // With all 32 bits set, the AND with any non-zero layer mask is non-zero, so the light reaches
    // every layer.
    m_CullingMask.m_Bits = 0xFFFFFFFFu;
    m_Intensity = 1.0f;
    m_Range = 10.0f;
    m_SpotAngle = 30.0f;
    m_CookieSize = 10.0f;
    m_RenderMode = kLightRenderModeAuto;
    m_Lightmapping = kLightmappingAuto;
    m_Type = kLightPoint;
    m_DrawHalo = false;
}

Light::~Light()
{
    // A light destroyed while in its manager must not stay in the list.
    if (is_attached())
        RemoveFromManager();
}

void Light::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kTransformChanged, &OnLightTransformChanged, kMessageParameterInt);
}

// Recomputing comes last because it reads the defaults. It also removes an existing halo and
// flare, as the defaults turn the halo off and clear the flare reference.
void Light::Reset()
{
    Super::Reset();
    SetDefaults();
    m_ActuallyLightmapped = false;
    m_VertexLightValid = false;
    RecomputeDerivedValues();
}

bool Light::IsEnabledAndActive() const
{
    return GetEnabled() && IsActive();
}

void Light::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    // Skipped for a load from disk and for an inactive light; AddToManager does the same caching
    // and updating when the light joins the manager.
    if ((awakeMode & kDidLoadFromDisk) == 0 && IsEnabledAndActive())
    {
        // Comes first because the halo and flare updates below read the cached position.
        CacheTransform();
        OnLightChanged();
        UpdateHalo();
        UpdateFlare();
    }
    m_VertexLightValid = false;
    // Runs for inactive lights too, and repeats the halo and flare update with the new final
    // colour.
    RecomputeDerivedValues();
}

// Also called by SetCookie, SetSpotAngle and SetCookieSize, so values set there are held to the
// same limits as loaded ones.
void Light::CheckConsistency()
{
    Super::CheckConsistency();
    // The type has to be in range before the cookie tests below, which depend on it.
    KeepFieldInRange(*this, m_Type, 0, int(kLightArea), int(kLightPoint), "m_Type");
    KeepFieldInRange(*this, m_Shadows.m_Type, 0, 2, 0, "m_Shadows.m_Type");
    KeepFieldInRange(*this, m_RenderMode, int(kLightRenderModeAuto), int(kLightRenderModeNotImportant), int(kLightRenderModeAuto), "m_RenderMode");
    KeepFieldInRange(*this, m_Lightmapping, int(kLightmappingRealtimeOnly), int(kLightmappingBakedOnly), int(kLightmappingAuto), "m_Lightmapping");
    Texture* cookie = m_Cookie.Resolve();
    if (cookie != NULL)
    {
        const bool cube = cookie->GetClassID() == ClassID(Cubemap);
        // A point light takes only a cubemap, and the other types take anything but one. A 2D
        // texture on a point light is dropped, and so is a cubemap on a spot light.
        if (m_Type == kLightPoint ? !cube : cube)
        {
            m_Cookie = PPtr<Texture>();
            // Clearing the local pointer keeps the square test below from looking at a cookie that
            // was just dropped.
            cookie = NULL;
        }
    }
    if (cookie != NULL && m_Type == kLightSpot && cookie->GetDataWidth() != cookie->GetDataHeight())
    {
        LogMessageString("Spotlight cookies must be square (width and height must be equal)", 0, __FILE__, __LINE__, kError, GetInstanceID());
        m_Cookie = PPtr<Texture>();
    }
    if (m_Range < 0.0f)
        m_Range = 0.0f;
    // Keeps the half angle below 90 degrees, where the cosine reaches 0 and m_InvCosHalfSpotAngle
    // could not be computed.
    if (m_SpotAngle > 179.0f)
        m_SpotAngle = 179.0f;
    // Keeps the half angle above 0, where the sine that m_CotanHalfSpotAngle divides by is 0.
    if (m_SpotAngle < 1.0f)
        m_SpotAngle = 1.0f;
    if (m_CookieSize < 0.0f)
        m_CookieSize = 0.0f;
    m_Shadows.m_Bias = ClampLightValue(m_Shadows.m_Bias, 0.0f, 10.0f);
    m_Shadows.m_Softness = ClampLightValue(m_Shadows.m_Softness, 1.0f, 8.0f);
    m_Shadows.m_SoftnessFade = ClampLightValue(m_Shadows.m_SoftnessFade, 0.1f, 5.0f);
}

// Without a Transform the previous cached values stay.
void Light::CacheTransform()
{
    Transform* transform = TransformOfLight(*this);
    if (transform == NULL)
        return;
    // Scale is left out, so the scale of the object does not stretch the light's range or cone.
    m_World2Local = transform->GetInverseWorldMatrixWithoutScale();
    m_WorldPosition = transform->GetPosition();
}

// Reads the live transform, not the cached matrix. Passing 1 gives the direction the light shines
// in, -1 the direction back towards it.
Vector3f Light::GetWorldDirection(float dirZ) const
{
    Transform* transform = TransformOfLight(*this);
    if (transform == NULL)
        return Vector3f(0.0f, 0.0f, dirZ);
    return transform->TransformDirection(Vector3f(0.0f, 0.0f, dirZ));
}

// Makes the manager score the light again as a candidate for main light. A detached light is no
// candidate, so nothing happens.
void Light::OnLightChanged()
{
    if (!is_attached())
        return;
    LightManager* manager = GetLightManagerPtr();
    if (manager != NULL)
        manager->OnLightChanged(*this);
}

// The transform is cached first because the halo and flare are placed from m_WorldPosition.
void Light::AddToManager()
{
    CacheTransform();
    LightManager* manager = GetLightManagerPtr();
    if (manager != NULL)
        manager->AddLight(*this);
    UpdateHalo();
    UpdateFlare();
}

void Light::RemoveFromManager()
{
    if (is_attached())
    {
        LightManager* manager = GetLightManagerPtr();
        if (manager != NULL)
            manager->RemoveLight(*this);
        else
            remove_from_list();
    }
    LightHaloFlareHooks& hooks = GetLightHaloFlareHooks();
    if (m_HaloHandle != 0)
    {
        if (hooks.deleteHalo != NULL)
            hooks.deleteHalo(m_HaloHandle);
        // Back to "none", so that a later UpdateHalo asks for a new halo instead of updating a
        // deleted one.
        m_HaloHandle = 0;
    }
    if (m_FlareHandle != -1)
    {
        if (hooks.deleteFlare != NULL)
            hooks.deleteFlare(m_FlareHandle);
        m_FlareHandle = -1;
    }
}

// A detached light only loses its cached vertex light here; AddToManager caches the placement when
// it joins.
void Light::TransformChanged()
{
    if (is_attached())
    {
        CacheTransform();
        RecomputeDerivedValues();
    }
    m_VertexLightValid = false;
}

// Must run after a change to type, cookie, colour, intensity, range or spot angle. The final
// colour is computed before UpdateFlare, which passes it on.
void Light::RecomputeDerivedValues()
{
    Texture* cookie = m_Cookie.Resolve();
    switch (m_Type)
    {
    case kLightDirectional:
        m_LightTexture = cookie;
        m_LightTextureKind = cookie != NULL ? kLightTextureDirectionalCookie : kLightTextureDirectional;
        m_LightKeyword = cookie != NULL ? kLightKeywordDirectionalCookie : kLightKeywordDirectional;
        break;
    case kLightPoint:
        m_LightTexture = cookie != NULL ? cookie : static_cast<Texture*>(GetAttenuationTexture());
        // The kind is the same with and without a cookie, because both are sampled with the matrix
        // scaled by 1 / range; only the keyword differs.
        m_LightTextureKind = kLightTexturePoint;
        m_LightKeyword = cookie != NULL ? kLightKeywordPointCookie : kLightKeywordPoint;
        break;
    case kLightSpot:
        m_LightTexture = cookie != NULL ? cookie : GetRenderSettingsSpotCookie();
        m_LightTextureKind = kLightTextureSpot;
        m_LightKeyword = kLightKeywordSpot;
        break;
    // An area light keeps its former texture, kind and keyword. It counts as baked only, so
    // BeginCamera leaves it out.
    default:
        break;
    }
    // The colour is converted before the multiplication, so intensity scales the converted value.
    // Alpha is scaled as well.
    m_FinalColor = LightColorInActiveSpace(m_Color) * m_Intensity;
    // Half the cone angle in radians. For 30 degrees this is 0.2618 (15 degrees), which gives a
    // cotangent of about 3.732 and an inverse cosine of about 1.035.
    const float half = m_SpotAngle * 0.5f / 360.0f * 2.0f * kPI;
    m_CotanHalfSpotAngle = cosf(half) / sinf(half);
    m_InvCosHalfSpotAngle = 1.0f / cosf(half);
    UpdateHalo();
    UpdateFlare();
}

// Creates, updates or deletes the halo so that it matches the current state; calling it again
// without a change is harmless.
void Light::UpdateHalo()
{
    LightHaloFlareHooks& hooks = GetLightHaloFlareHooks();
    if (m_DrawHalo && IsEnabledAndActive())
    {
        if (m_HaloHandle == 0)
        {
            m_HaloHandle = hooks.addHalo != NULL ? hooks.addHalo() : 0;
            // A missing hook or a refused halo leaves the handle at 0, so the next update tries
            // again.
            if (m_HaloHandle == 0)
                return;
        }
        const float strength = GetRenderSettingsHaloStrength();
        // Starts from the unconverted m_Color, not m_FinalColor, and scales it by alpha too. A
        // halo strength of 0.5 halves both this colour and the size: range 10 gives size 5.
        const ColorRGBA32 color(m_Color * (strength * m_Intensity * m_Color.a));
        if (hooks.updateHalo != NULL)
            hooks.updateHalo(m_HaloHandle, m_WorldPosition, color, strength * m_Range, GetGameObject()->GetLayerMask());
    }
    else if (m_HaloHandle != 0)
    {
        if (hooks.deleteHalo != NULL)
            hooks.deleteHalo(m_HaloHandle);
        m_HaloHandle = 0;
    }
}

void Light::UpdateFlare()
{
    LightHaloFlareHooks& hooks = GetLightHaloFlareHooks();
    // A reference whose asset no longer resolves counts as no flare, so an existing flare is
    // deleted below.
    const bool hasFlare = m_Flare.GetInstanceID() != 0 && ResolvePPtr(m_Flare.GetInstanceID(), FlareReference::GetClassIDStatic()) != NULL;
    if (hasFlare && IsEnabledAndActive())
    {
        if (m_FlareHandle == -1)
            m_FlareHandle = hooks.addFlare != NULL ? hooks.addFlare() : -1;
        if (m_FlareHandle == -1)
            return;
        const bool directional = m_Type == kLightDirectional;
        // For a directional light the position argument carries a direction; the bool passed after
        // it tells the two apart.
        const Vector3f position = directional ? GetWorldDirection(1.0f) : m_WorldPosition;
        if (hooks.updateFlare != NULL)
            hooks.updateFlare(m_FlareHandle, m_Flare.GetInstanceID(), position, directional, GetRenderSettingsFlareStrength(),
                              m_FinalColor, GetGameObject()->GetLayerMask(), 6u);
    }
    else if (m_FlareHandle != -1)
    {
        if (hooks.deleteFlare != NULL)
            hooks.deleteFlare(m_FlareHandle);
        m_FlareHandle = -1;
    }
}

// BeginCamera drops lights that come out as baked only. A light set to baked only still counts as
// realtime until it is marked as actually lightmapped.
int Light::GetEffectiveLightmapping() const
{
    if (m_Type == kLightArea)
        return kLightmappingBakedOnly;
    if (!m_ActuallyLightmapped)
        return kLightmappingRealtimeOnly;
    return m_Lightmapping;
}

Texture* Light::GetCookie() const
{
    return m_Cookie.Resolve();
}

Texture* Light::GetLightTexture() const
{
    return m_LightTexture.Resolve();
}

// The manager is told last; a change to or from directional can change which light is the main
// one.
void Light::SetType(int type)
{
    m_Type = type;
    m_VertexLightValid = false;
    RecomputeDerivedValues();
    OnLightChanged();
}

void Light::SetColor(const ColorRGBAf& color)
{
    m_Color = color;
    m_VertexLightValid = false;
    RecomputeDerivedValues();
    OnLightChanged();
}

void Light::SetIntensity(float intensity)
{
    // An intensity of 12 is stored as 8, and -1 as 0.
    m_Intensity = ClampLightValue(intensity, 0.0f, kMaxLightIntensity);
    m_VertexLightValid = false;
    RecomputeDerivedValues();
    OnLightChanged();
}

// Shadows enter the main light score but none of the derived values, so telling the manager is
// enough.
void Light::SetShadowType(int type)
{
    m_Shadows.m_Type = type;
    OnLightChanged();
}

void Light::SetCookie(Texture* cookie)
{
    if (m_Cookie == PPtr<Texture>(cookie))
        return;
    m_Cookie = cookie;
    // May drop the new cookie again if it does not suit the light type, so it has to run before
    // the light texture is chosen.
    CheckConsistency();
    RecomputeDerivedValues();
}

void Light::SetFlareInstanceID(SInt32 flare)
{
    if (m_Flare.GetInstanceID() == flare)
        return;
    m_Flare.SetInstanceID(flare);
    if (IsEnabledAndActive())
        UpdateFlare();
}

void Light::SetRange(float range)
{
    // A NaN fails the comparison and also becomes 0.
    m_Range = range > 0.0f ? range : 0.0f;
    m_VertexLightValid = false;
    RecomputeDerivedValues();
}

void Light::SetSpotAngle(float angle)
{
    m_SpotAngle = angle;
    // Limits the angle to 1 to 179 degrees before the trigonometry in RecomputeDerivedValues uses
    // it.
    CheckConsistency();
    m_VertexLightValid = false;
    RecomputeDerivedValues();
}

// No derived value depends on the size; GetLightMatrix reads it directly.
void Light::SetCookieSize(float size)
{
    m_CookieSize = size;
    CheckConsistency();
}

void Light::SetDrawHalo(bool draw)
{
    m_DrawHalo = draw;
    UpdateHalo();
}

// Returns a reference to the cached record, which is overwritten when it is rebuilt after a
// change.
const VertexLightDesc& Light::GetVertexLightDesc()
{
    if (m_VertexLightValid)
        return m_VertexLight;
    VertexLightDesc& d = m_VertexLight;
    // Starts from a blank record, so nothing set for a former light type lingers.
    d = VertexLightDesc();
    d.type = m_Type;
    d.color[0] = m_FinalColor.r;
    d.color[1] = m_FinalColor.g;
    d.color[2] = m_FinalColor.b;
    d.color[3] = m_FinalColor.a;
    d.range = m_Range;
    switch (m_Type)
    {
    case kLightSpot:
    case kLightPoint:
    {
        // The fourth component is 1 for a position and 0, in the directional case, for a
        // direction.
        d.position[0] = m_WorldPosition.x, d.position[1] = m_WorldPosition.y, d.position[2] = m_WorldPosition.z, d.position[3] = 1.0f;
        if (m_Type == kLightSpot)
        {
            const Vector3f dir = GetWorldDirection(1.0f);
            d.spotDirection[0] = dir.x, d.spotDirection[1] = dir.y, d.spotDirection[2] = dir.z, d.spotDirection[3] = 0.0f;
            d.spotAngle = m_SpotAngle;
        }
        else
        {
            d.spotDirection[0] = 1.0f, d.spotDirection[1] = d.spotDirection[2] = d.spotDirection[3] = 0.0f;
            // A spot angle of -1 marks a light without a cone.
            d.spotAngle = -1.0f;
        }
        // The same 25 / range² factor as in LightDistanceAttenuation. Range 10 gives 0.25, so at
        // distance 10 the light is down to 1 / (1 + 25), about 4%.
        d.quadAtten = 25.0f / (m_Range * m_Range);
        break;
    }
    case kLightDirectional:
    {
        const Vector3f dir = GetWorldDirection(1.0f);
        d.position[0] = dir.x, d.position[1] = dir.y, d.position[2] = dir.z, d.position[3] = 0.0f;
        d.spotDirection[0] = 1.0f, d.spotDirection[1] = d.spotDirection[2] = d.spotDirection[3] = 0.0f;
        d.quadAtten = 0.0f;
        d.spotAngle = -1.0f;
        break;
    }
    case kLightArea:
        break;
    default:
        LogMessageString("Unsupported light type", 0, __FILE__, __LINE__, kError, GetInstanceID());
        break;
    }
    // Set even for an unsupported type, so the error is logged once per change and not on every
    // call.
    m_VertexLightValid = true;
    return m_VertexLight;
}

void Light::SetupVertexLight(int index, GfxDevice& device)
{
    device.SetLight(index, GetVertexLightDesc());
}

bool Light::GetLightMatrix(Matrix4x4f& out) const
{
    switch (m_LightTextureKind)
    {
    case kLightTexturePoint:
    {
        // Maps the range to unit length: with range 10, a point 5 units away lands at distance
        // 0.5.
        const float s = 1.0f / m_Range;
        Matrix4x4f scale;
        scale.SetScale(Vector3f(s, s, s));
        out = scale * m_World2Local;
        return true;
    }
    case kLightTextureDirectionalCookie:
    {
        const float s = 1.0f / m_CookieSize;
        Matrix4x4f translate, scale;
        // Applied after the scale, this puts the light's axis in the middle of the cookie. With
        // size 10, local x from -5 to 5 becomes 0 to 1.
        translate.SetTranslate(Vector3f(0.5f, 0.5f, 0.0f));
        scale.SetScale(Vector3f(s, s, 0.0f));
        out = translate * scale * m_World2Local;
        return true;
    }
    case kLightTextureSpot:
    {
        const float s = 1.0f / m_Range;
        Matrix4x4f scale, projection;
        scale.SetScale(Vector3f(s, s, s));
        projection.SetIdentity();
        // Makes w equal to z * 2 / cotangent, so that dividing by w puts the cone's edge at 0.5 at
        // every depth. With a 90 degree cone the cotangent is 1 and w is 2z; an edge point with x
        // = z gives 0.5.
        projection.Get(3, 2) = 2.0f / m_CotanHalfSpotAngle;
        // Clears the 1 of the identity, so that w depends on z alone.
        projection.Get(3, 3) = 0.0f;
        out = projection * scale * m_World2Local;
        return true;
    }
    default:
        return false;
    }
}

void SetupVertexLights(const Light* const* lights, int count)
{
    GfxDevice& device = GetGfxDevice();
    ColorRGBAf ambient = LightColorInActiveSpace(GetRenderSettingsAmbientLight());
    ambient.r *= 0.5f;
    ambient.g *= 0.5f;
    ambient.b *= 0.5f;
    device.SetAmbient(ambient.GetPtr());
    // The devices keep a fixed number of light records; lights past it are left out.
    const int maxLights = gGraphicsCaps.maxLights;
    // Counts the lights set, not the entries visited, so null entries leave no gap in the device
    // indices.
    int n = 0;
    for (int i = 0; i < count && n < maxLights; i++)
    {
        if (lights[i] == NULL)
            continue;
        // The cast is needed because building the cached record changes the light.
        const_cast<Light*>(lights[i])->SetupVertexLight(n++, device);
    }
    // n is the first index not set above, so lights left from an earlier call do not stay on.
    device.DisableLights(n);
}
