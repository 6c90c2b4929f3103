/*
 * Keeps the list of attached lights, picks the main directional light among them, and works out
 * which lights affect an object. BeginCamera collects the lights usable for one camera;
 * FindObjectLights then filters them per object and sorts them by importance into scratch memory.
 * The two object setup methods turn that order into a record in a data block and return its
 * offset. They rely on the list from BeginCamera, so they belong between it and EndCamera.
 */
#include "Runtime/Camera/Lighting/LightManager.h"

#include <algorithm>
#include <math.h>
#include <string.h>

#include "Runtime/Camera/Lighting/Light.h"
#include "Runtime/Camera/Lighting/Shadows.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Math/ColorSpace.h"

namespace
{
// Large enough to put render mode ahead of brightness: a white, shadowed directional light at
// intensity 8 scores only 8 * 16 = 128.
const float kImportantBias = 1000.0f;
// Lets a shadowed directional light win over brighter ones without shadows: at intensity 1 it
// scores 16, while an unshadowed one of the same colour at intensity 8 scores 8.
const float kShadowedDirectionalScale = 16.0f;

float Luminance(const ColorRGBAf& c)
{
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// 1 at the light and 1/26 at the range, never quite 0. The range must not be 0, which IsValidLight
// ensures for the lights of an object.
float LightDistanceAttenuation(float sqrDistance, float range)
{
    return 1.0f / (sqrDistance * 25.0f / (range * range) + 1.0f);
}

ColorRGBAf ShColorInActiveSpace(const ColorRGBAf& color)
{
    if (GetActiveColorSpace() != kLinearColorSpace)
        return color;
    return ColorRGBAf(GammaToLinearSpace(color.r), GammaToLinearSpace(color.g), GammaToLinearSpace(color.b), color.a);
}

// v normalised, or zero when it has (almost) no length.
Vector3f NormalizeSafe(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length > 1e-5f ? v / length : Vector3f(0.0f, 0.0f, 0.0f);
}

// Rejects ranges and angles so small that the attenuation or the spot projection would divide by
// zero or nearly so.
bool IsValidLight(const Light& light)
{
    switch (light.GetType())
    {
    case kLightSpot:
        return light.GetRange() >= 0.001f && light.GetSpotAngle() >= 0.001f;
    case kLightPoint:
        return light.GetRange() >= 1e-8f;
    default:
        return true;
    }
}

// Rows r1-r4: left r4 + r1, right r4 - r1, bottom r4 + r2, top r4 - r2, near r4 + r3, far r4 - r3, normalised.
void PlanesFromMatrix(const Matrix4x4f& m, Plane* planes)
{
    for (int i = 0; i < 6; i++)
    {
        // Planes come in pairs per row, the even one with plus and the odd one with minus. For i =
        // 3 that is row 1 with minus, the top plane.
        const int row = i / 2;
        const float sign = (i & 1) ? -1.0f : 1.0f;
        Vector3f n(m.Get(3, 0) + sign * m.Get(row, 0), m.Get(3, 1) + sign * m.Get(row, 1), m.Get(3, 2) + sign * m.Get(row, 2));
        float d = m.Get(3, 3) + sign * m.Get(row, 3);
        const float length = Magnitude(n);
        planes[i] = Plane(n / length, d / length);
    }
}

// The fade of the sorted entry k against its neighbours; false when there is none.
bool FadeAt(const ObjectLight* entries, int count, int k, float& outFade)
{
    // The first and last entries lack a neighbour on one side, so they get no fade.
    if (k <= 0 || k >= count - 1)
        return false;
    const float spread = entries[k - 1].importance - entries[k + 1].importance;
    // A gap this wide means that the neighbours differ in render mode, where brightness does not
    // decide the order.
    if (spread >= kImportantBias)
        return false;
    // Importances 3, 2, 1 give 1 / 2.001, about 0.5. The closer an entry comes to the next one,
    // the nearer its fade is to 0, so it has faded out by the time they change places. The 0.001
    // avoids 0 / 0 when all three are equal.
    float fade = (entries[k].importance - entries[k + 1].importance) / (spread + 0.001f);
    outFade = fade < 0.0f ? 0.0f : (fade > 1.0f ? 1.0f : fade);
    return true;
}

// The apex and the four corners of the square around the cone's base, in world space.
void SpotConePoints(const Light& light, Vector3f* points)
{
    Matrix4x4f lightMatrix;
    InvertMatrix4x4Affine(light.GetWorldToLocalMatrix(), lightMatrix);
    const float r = light.GetRange();
    // Half the side of the base, range * tan(half angle): range 10 and a 90 degree cone give 10.
    const float t = r / light.GetCotanHalfSpotAngle();
    points[0] = lightMatrix.MultiplyPoint3(Vector3f(0.0f, 0.0f, 0.0f));
    points[1] = lightMatrix.MultiplyPoint3(Vector3f(-t, -t, r));
    points[2] = lightMatrix.MultiplyPoint3(Vector3f(t, -t, r));
    points[3] = lightMatrix.MultiplyPoint3(Vector3f(t, t, r));
    points[4] = lightMatrix.MultiplyPoint3(Vector3f(-t, t, r));
}
} // namespace

LightDataBlock::LightDataBlock(size_t initialCapacity)
{
    m_Bytes.reserve(initialCapacity);
}

// Returns an offset because growing may move the bytes. Pointers from At do not survive a later
// Allocate, and the new bytes are uninitialised.
size_t LightDataBlock::Allocate(size_t size)
{
    const size_t offset = m_Bytes.size();
    const size_t needed = offset + size;
    if (needed > m_Bytes.capacity())
    {
        const size_t doubled = m_Bytes.capacity() * 2;
        // Reserves at least twice what is needed, so that many small allocations rarely copy: with
        // capacity 100 and 120 needed, 240 are reserved.
        m_Bytes.reserve(doubled > needed * 2 ? doubled : needed * 2);
    }
    m_Bytes.resize_uninitialized(needed);
    return offset;
}

LightManager::LightManager() : m_MainLight(NULL), m_MainLightScore(0.0f)
{
}

LightManager::~LightManager()
{
    m_Lights.clear();
}

void LightManager::AddLight(Light& light)
{
    m_Lights.push_back(light);
    UpdateMainLight(light);
}

void LightManager::RemoveLight(Light& light)
{
    // Unlinked before the search, so that FindMainLight cannot choose the light that is leaving.
    light.remove_from_list();
    if (m_MainLight == &light)
        FindMainLight();
}

void LightManager::UpdateMainLight(Light& light)
{
    // Stays 0 for a light that cannot be the main one: not directional, marked not important or
    // baked only.
    float score = 0.0f;
    if (light.GetType() == kLightDirectional && light.GetRenderMode() != kLightRenderModeNotImportant &&
        light.GetEffectiveLightmapping() != kLightmappingBakedOnly)
    {
        score = Luminance(light.GetColor()) * light.GetIntensity();
        if (light.GetShadowType() != 0)
            score *= kShadowedDirectionalScale;
    }
    // When the main light gets weaker, or stops qualifying, another may now lead, so all are
    // compared again. FindMainLight clears m_MainLight first, which keeps this branch from being
    // taken again during the search.
    if (m_MainLight == &light && score < m_MainLightScore)
    {
        FindMainLight();
        return;
    }
    // A tie keeps the current main light, and a black or zero intensity light is never chosen.
    if ((m_MainLight == NULL || score > m_MainLightScore) && score > 0.0f)
    {
        m_MainLight = &light;
        m_MainLightScore = score;
    }
}

void LightManager::FindMainLight()
{
    m_MainLight = NULL;
    m_MainLightScore = 0.0f;
    for (List<Light>::iterator it = m_Lights.begin(); it != m_Lights.end(); ++it)
        UpdateMainLight(*it);
}

void LightManager::OnLightChanged(Light& light)
{
    if (light.is_attached())
        UpdateMainLight(light);
}

void LightManager::BeginCamera(const ShadowCullData& cullData, bool noCulling)
{
    // Dropped before the noCulling test, so that no light of a previous camera remains.
    m_VisibleLights.resize_uninitialized(0);
    if (noCulling)
        return;
    // Passes through the camera position itself, so distances to it are depths along the view
    // direction.
    const Plane nearPlane(cullData.viewDirection, -Dot(cullData.viewDirection, cullData.cameraPosition));
    const float farDistance = cullData.farClipDistance;
    for (List<Light>::iterator it = m_Lights.begin(); it != m_Lights.end(); ++it)
    {
        Light& light = *it;
        // Baked only lights need no realtime lighting, and an empty mask matches no layer.
        if (light.GetEffectiveLightmapping() == kLightmappingBakedOnly || light.GetCullingMask() == 0)
            continue;
        VisibleLight visible;
        visible.light = &light;
        visible.insideFrustum = 1;
        const int type = light.GetType();
        if (type == kLightSpot || type == kLightPoint)
        {
            const Vector3f& position = light.GetWorldPosition();
            const float range = light.GetRange();
            // The rim of the cone is farther from the apex than the range: with range 10 and 90
            // degrees it is 10 * 1.414 = 14.14 away.
            const float radius = type == kLightSpot ? range * light.GetInvCosHalfSpotAngle() : range;
            // A light outside the frustum stays in the list with the flag cleared. It can still
            // serve as a vertex or SH light; only its per-pixel pass is left out.
            visible.insideFrustum = IntersectSpherePlaneBounds(position, radius, cullData.lightCullPlanes, 6) ? 1 : 0;
            if (type == kLightSpot)
            {
                Vector3f points[5];
                SpotConePoints(light, points);
                MinMaxAABB box;
                float nearestPoint = nearPlane.GetDistanceToPoint(points[0]);
                for (int i = 0; i < 5; i++)
                {
                    box.Encapsulate(points[i]);
                    nearestPoint = std::min(nearestPoint, nearPlane.GetDistanceToPoint(points[i]));
                }
                visible.worldBox = AABB(box);
                // Neither the sphere nor the five points reach nearer than their own minimum, so
                // the larger of the two is the tighter bound on the cone's depth.
                const float nearest = std::max(nearPlane.GetDistanceToPoint(position) - radius, nearestPoint);
                if (farDistance < nearest)
                    visible.insideFrustum = 0;
            }
            else
            {
                visible.worldBox = AABB(position, Vector3f(range, range, range));
            }
        }
        else
        {
            // A directional light reaches everywhere, so its box is infinite.
            visible.worldBox = AABB(Vector3f(0.0f, 0.0f, 0.0f), Vector3f::infinity);
        }
        m_VisibleLights.push_back(visible);
    }
}

void LightManager::EndCamera()
{
    // The entries hold plain Light pointers and RemoveLight does not touch them, so lights must
    // not be destroyed between BeginCamera and here.
    m_VisibleLights.clear();
}

// Appends its entries to scratch from outOffset on, most important first. The caller cuts scratch
// back when it has finished with them.
int LightManager::FindObjectLights(const LightObjectInfo& object, bool excludeAutoLightmapped, LightDataBlock& scratch, size_t& outOffset) const
{
    outOffset = scratch.GetSize();
    int count = 0;
    for (size_t i = 0; i < m_VisibleLights.size(); i++)
    {
        const VisibleLight& visible = m_VisibleLights[i];
        const Light& light = *visible.light;
        // Automatic lights are already contained in the object's lightmaps or probes, so adding
        // them would count them twice.
        if (excludeAutoLightmapped && light.GetEffectiveLightmapping() == kLightmappingAuto)
            continue;
        if ((light.GetCullingMask() & object.layerMask) == 0 || !IsValidLight(light))
            continue;
        const int type = light.GetType();
        if (type == kLightSpot)
        {
            // A cheap test of the world boxes, before the exact one against the cone's planes.
            if (!IntersectAABBAABB(object.worldBox, visible.worldBox))
                continue;
            const float range = light.GetRange();
            Matrix4x4f projection, flip;
            // The near distance has a floor of 0.0001 so that it stays above 0 for short ranges;
            // range 100 gives 0.001.
            projection.SetPerspectiveCotan(light.GetCotanHalfSpotAngle(), std::max(range * 0.00001f, 0.0001f), range);
            // The light shines along +z, while the projection looks along -z.
            flip.SetScale(Vector3f(1.0f, 1.0f, -1.0f));
            Plane planes[6];
            // With the object's world matrix in the chain, the planes come out in its local space
            // and can be tested against the local box, which fits a rotated object more tightly.
            PlanesFromMatrix(projection * flip * light.GetWorldToLocalMatrix() * object.worldMatrix, planes);
            if (!IntersectAABBFrustum(object.localBox, planes))
                continue;
        }
        else if (type == kLightPoint)
        {
            if (!IntersectAABBAABB(object.worldBox, visible.worldBox))
                continue;
            const Matrix4x4f& m = object.worldMatrix;
            const Vector3f d = light.GetWorldPosition() - Vector3f(m.Get(0, 3), m.Get(1, 3), m.Get(2, 3));
            const float s = object.invScale * object.invScale;
            // The matrix axes carry the object's scale, and so does the offset, hence the squared
            // inverse. At scale 2, a light 4 units along x gives 2 * 4 * 0.25 = 2 local units.
            // This relies on a uniform scale.
            const Vector3f local(Dot(m.GetAxisX(), d) * s, Dot(m.GetAxisY(), d) * s, Dot(m.GetAxisZ(), d) * s);
            if (!IntersectAABBSphere(object.localBox, local, light.GetRange() * object.invScale))
                continue;
        }
        float importance = Luminance(light.GetColor()) * light.GetIntensity();
        if (type == kLightDirectional)
        {
            if (light.GetShadowType() != 0)
                importance *= kShadowedDirectionalScale;
        }
        else if (type == kLightSpot || type == kLightPoint)
        {
            // Measured from the centre of the object's box, so the order can change as either of
            // them moves.
            importance *= LightDistanceAttenuation(SqrMagnitude(object.worldBox.GetCenter() - light.GetWorldPosition()), light.GetRange());
        }
        if (light.GetRenderMode() == kLightRenderModeImportant)
            importance += kImportantBias;
        else if (light.GetRenderMode() == kLightRenderModeNotImportant)
            importance -= kImportantBias;
        const size_t at = scratch.Allocate(sizeof(ObjectLight));
        // Fetched anew after each Allocate, which may have moved the earlier entries.
        ObjectLight* entry = reinterpret_cast<ObjectLight*>(scratch.At(at));
        entry->light = visible.light;
        entry->importance = importance;
        entry->insideFrustum = visible.insideFrustum;
        count++;
    }
    ObjectLight* entries = reinterpret_cast<ObjectLight*>(scratch.At(outOffset));
    // A stable sort keeps equally important lights in the order of the visible list, so ties are
    // decided consistently.
    std::stable_sort(entries, entries + count, [](const ObjectLight& a, const ObjectLight& b) { return a.importance > b.importance; });
    return count;
}

size_t LightManager::SetupForwardObjectLights(const LightObjectInfo& object, bool lightmapped, bool dualLightmaps, bool fallback,
                                              int pixelLightLimit, bool noAdditivePasses, const ColorRGBAf& ambient,
                                              LightDataBlock& block, LightDataBlock& scratch) const
{
    // Probes without dual lightmaps stand in for the baked lights.
    const bool probesWithoutDual = object.probeCoefficients != NULL && !dualLightmaps;
    // Everything added to scratch is released on return. It must not be the same object as block,
    // or the final cut would remove the result as well.
    const size_t scratchSize = scratch.GetSize();
    size_t entriesOffset = 0;
    const int n = FindObjectLights(object, lightmapped || probesWithoutDual, scratch, entriesOffset);
    // Room for every light plus the repeated last pixel light; cut back at the end.
    const size_t offset = block.Allocate(sizeof(ForwardLightData) + sizeof(Light*) * (size_t)(n + 1));
    // Stays valid to the end, because nothing more is allocated from block here. Its bytes are
    // uninitialised, so each field is set below.
    ForwardLightData* data = reinterpret_cast<ForwardLightData*>(block.At(offset));
    memset(data->sh, 0, sizeof(data->sh));
    data->mainLight = NULL;
    data->pixelLightCount = 0;
    data->vertexLightCount = 0;
    data->pixelFade = 1.0f;
    data->vertexFade = 1.0f;
    const ObjectLight* entries = reinterpret_cast<const ObjectLight*>(scratch.At(entriesOffset));

    // Only a vertex light list is produced: no main light, and all SH coefficients remain zero.
    if (fallback)
    {
        const int count = std::min(std::min(n, gGraphicsCaps.maxLights), (int)kMaxVertexLitLights);
        for (int i = 0; i < count; i++)
            data->GetLights()[i] = entries[i].light;
        data->vertexLightCount = count;
        block.Resize(offset + sizeof(ForwardLightData) + sizeof(Light*) * (size_t)count);
        scratch.Resize(scratchSize);
        return offset;
    }

    Light* mainLight = m_MainLight;
    // The manager's choice is used only if it lights the object's layer, has no cookie and is not
    // already covered by the probes.
    if (mainLight != NULL && (mainLight->GetCullingMask() & object.layerMask) != 0 && mainLight->GetCookie() == NULL &&
        !(probesWithoutDual && mainLight->GetEffectiveLightmapping() == kLightmappingAuto))
        data->mainLight = mainLight;

    // The factor is 1 / 0.2820948, the inverse of the constant basis value in AddLightToSH, so
    // evaluating that term gives the ambient colour back.
    data->sh[0] = ambient.r * 3.5449078f;
    data->sh[1] = ambient.g * 3.5449078f;
    data->sh[2] = ambient.b * 3.5449078f;

    // One slot more than the limit, for the repeated pixel light that is inserted at the front
    // below.
    Light* vertexLights[kMaxForwardVertexLights + 1];
    int vertexCount = 0;
    int pixelCount = 0;
    int fadeIndex = -1;
    Light** pixelLights = data->GetLights();
    for (int j = 0; j < n; j++)
    {
        Light* light = entries[j].light;
        const int mode = light->GetRenderMode();
        const bool realtimeOnLightmapped = lightmapped && light->GetEffectiveLightmapping() == kLightmappingRealtimeOnly;
        bool pixelCheck = true;
        // The main light belongs to the base pass. A realtime only one on a lightmapped object is
        // not skipped and goes on to the per-pixel choice.
        if (light == data->mainLight && !realtimeOnLightmapped)
            continue;
        // Without a main light, the most important suitable directional light takes its place. One
        // marked not important is sent on to SH instead.
        if (data->mainLight == NULL && light->GetType() == kLightDirectional)
        {
            if (mode == kLightRenderModeNotImportant)
                pixelCheck = false;
            else if (light->GetCookie() == NULL && !realtimeOnLightmapped)
            {
                data->mainLight = light;
                continue;
            }
        }
        bool asPixel = false;
        if (pixelCheck)
            asPixel = mode == kLightRenderModeImportant || (mode != kLightRenderModeNotImportant && pixelCount < pixelLightLimit);
        if (asPixel && !noAdditivePasses)
        {
            // A light whose volume misses the view cannot reach a visible pixel, so it gets no
            // pass and no slot.
            if (!entries[j].insideFrustum)
                continue;
            pixelLights[pixelCount++] = light;
            // Remembers the automatic light that took the last slot; it is the one faded against
            // its neighbours below.
            if (pixelCount == pixelLightLimit && mode != kLightRenderModeImportant)
                fadeIndex = j;
            continue;
        }
        // On a lightmapped object, lights that got no per-pixel pass are left out altogether.
        if (lightmapped)
            continue;
        // Directional lights and those beyond the vertex limit are folded into the SH
        // coefficients.
        if (light->GetType() == kLightDirectional || vertexCount >= kMaxForwardVertexLights)
            AddLightToSH(object, *light, data->sh, 1.0f);
        else
            vertexLights[vertexCount++] = light;
    }

    const int vertexCountBeforeRepeat = vertexCount;
    bool vertexListCut = false;
    float fade = 0.0f;
    if (fadeIndex >= 0 && FadeAt(entries, n, fadeIndex, fade))
    {
        // The part taken from the per-pixel light is given back in a cheaper form. With fade 0.7,
        // a directional light adds the other 0.3 to SH, while a spot or point light is repeated as
        // the first vertex light.
        data->pixelFade = fade;
        if (!lightmapped)
        {
            Light* last = entries[fadeIndex].light;
            if (last->GetType() == kLightDirectional)
                AddLightToSH(object, *last, data->sh, 1.0f - fade);
            else
            {
                memmove(vertexLights + 1, vertexLights, sizeof(Light*) * (size_t)vertexCount);
                vertexLights[0] = last;
                // A full list loses its last entry, which is its least important light.
                if (++vertexCount > kMaxForwardVertexLights)
                {
                    vertexCount = kMaxForwardVertexLights;
                    vertexListCut = true;
                }
            }
        }
    }
    if (vertexCount > 0)
    {
        // Position of the last vertex light in the sorted entries: 2 per-pixel and 3 vertex lights
        // taken in order give 4. If the repeat pushed one out, it is one less.
        const int index = pixelCount + vertexCountBeforeRepeat - 1 - (vertexListCut ? 1 : 0);
        float vertexFade = 1.0f;
        if (FadeAt(entries, n, index, vertexFade))
            data->vertexFade = vertexFade;
    }
    // Vertex lights follow the per-pixel ones in the same array. The n + 1 slots suffice because
    // only one light can appear twice.
    for (int i = 0; i < vertexCount; i++)
        pixelLights[pixelCount + i] = vertexLights[i];
    if (object.probeCoefficients != NULL)
    {
        // Nine coefficients of three colour channels each.
        for (int i = 0; i < 27; i++)
            data->sh[i] += object.probeCoefficients[i];
    }
    data->pixelLightCount = pixelCount;
    data->vertexLightCount = vertexCount;
    // Gives back the slots that were not used, so the next record in block follows directly.
    block.Resize(offset + sizeof(ForwardLightData) + sizeof(Light*) * (size_t)(pixelCount + vertexCount));
    scratch.Resize(scratchSize);
    return offset;
}

size_t LightManager::SetupVertexLitObjectLights(const LightObjectInfo& object, bool excludeAutoLightmapped, LightDataBlock& block,
                                                LightDataBlock& scratch) const
{
    const size_t scratchSize = scratch.GetSize();
    size_t entriesOffset = 0;
    int n = FindObjectLights(object, excludeAutoLightmapped, scratch, entriesOffset);
    n = std::min(std::min(n, gGraphicsCaps.maxLights), (int)kMaxVertexLitLights);
    // A negative count would turn into a huge size in the allocation below.
    if (n < 0)
        n = 0;
    const size_t offset = block.Allocate(sizeof(VertexLitLightList) + sizeof(Light*) * (size_t)n);
    VertexLitLightList* list = reinterpret_cast<VertexLitLightList*>(block.At(offset));
    const ObjectLight* entries = reinterpret_cast<const ObjectLight*>(scratch.At(entriesOffset));
    list->count = n;
    list->padding = 0;
    for (int i = 0; i < n; i++)
        list->GetLights()[i] = entries[i].light;
    scratch.Resize(scratchSize);
    return offset;
}

void LightManager::AddLightToSH(const LightObjectInfo& object, const Light& light, float* sh, float weight)
{
    const Vector3f center = object.worldBox.GetCenter();
    Vector3f d;
    if (light.GetType() == kLightDirectional)
        d = light.GetWorldDirection(-1.0f);
    else
        d = NormalizeSafe(light.GetWorldPosition() - center);
    const ColorRGBAf c = ShColorInActiveSpace(light.GetColor());
    float intensity = light.GetIntensity();
    if (light.GetType() == kLightSpot || light.GetType() == kLightPoint)
    {
        const float range = light.GetRange();
        const float sqrRange = range * range;
        // Squared half diagonal of the object's box, brought from local to world units.
        const float sqrSize = SqrMagnitude(object.localBox.GetExtent() / object.invScale);
        if (sqrSize > sqrRange)
            intensity *= sqrRange / sqrSize;
        // Treats the light as at least half the box diagonal away, so one inside a large object
        // does not count at full strength.
        intensity *= LightDistanceAttenuation(std::max(sqrSize, SqrMagnitude(center - light.GetWorldPosition())), range);
    }
    const float basis[9] = {
        0.2820948f,
        -0.48860252f * d.y,
        0.48860252f * d.z,
        -0.48860252f * d.x,
        1.0925485f * d.x * d.y,
        -1.0925485f * d.y * d.z,
        0.9461747f * (d.z * d.z - 0.33333334f),
        -1.0925485f * d.x * d.z,
        0.54627424f * (d.x * d.x - d.y * d.y),
    };
    // weight is 1 for a whole light and 1 - fade for the remainder of a faded per-pixel light.
    const float scale = 2.0f * weight * 2.956793f * intensity;
    for (int k = 0; k < 9; k++)
    {
        const float b = basis[k] * scale;
        // Channels are interleaved per coefficient, so green of coefficient 2 is sh[7].
        sh[k * 3 + 0] += b * c.r;
        sh[k * 3 + 1] += b * c.g;
        sh[k * 3 + 2] += b * c.b;
    }
}

// Unlike SetupVertexLights this skips no null entries, so the first n pointers must be valid;
// ambient is left alone.
void SetFixedFunctionLights(int count, const Light* const* lights)
{
    GfxDevice& device = GetGfxDevice();
    const int n = std::min(count, gGraphicsCaps.maxLights);
    for (int i = 0; i < n; i++)
        const_cast<Light*>(lights[i])->SetupVertexLight(i, device);
    // Switches off the lights past those set; a negative count sets none and disables from 0.
    device.DisableLights(n < 0 ? 0 : n);
}
