/*
 * Picks the active levels of detail of registered groups for a view and works out how far a
 * renderer has cross-faded. Masks, fades and records lie in three parallel arrays under the
 * group's manager index, so they must grow, shrink and move together. Entry 0 is a placeholder
 * with an empty mask, which keeps index 0 free for groups without a record. CalculateLODMasks
 * fills masks and fades for one view and GetLODFade reads them afterwards, so a fade belongs to
 * the view calculated last.
 */
#include "Runtime/Camera/Renderers/Private/LODGroupManager.h"

#include <math.h>

#include "Runtime/Camera/Renderers/CullResults.h"
#include "Runtime/Camera/Renderers/LODGroup.h"

namespace
{
const float kNotFading = 0.999f;

// The lower level of a cross-fade: the lowest set bit.
UInt32 LowestBit(UInt32 mask)
{
    // Mask 6 (binary 110) gives 2, since a value and its negation share just the lowest set bit.
    return mask & (~mask + 1);
}

// The walk shared by both projections: the first level from the maximum one whose distance
// exceeds the view term (squared for perspective views); within the fade band below it the next
// level is active too.
void SelectLOD(const LODGroupManager::Record& record, float viewTerm, bool squared, int maximumLOD, UInt8& mask, float& fade)
{
    // Starting at the maximum level rules out the finer ones: with a maximum of 1, bit starts at 2
    // and level 0 is skipped. If no distance exceeds the view term, mask and fade keep the
    // caller's values.
    UInt32 bit = 1u << maximumLOD;
    for (int i = maximumLOD; i < record.lodCount; ++i, bit <<= 1)
    {
        const float distance = record.distances[i];
        if (!(viewTerm < (squared ? distance * distance : distance)))
            continue;
        const float v = distance - (squared ? sqrtf(viewTerm) : viewTerm);
        if (record.fadeDistance != 0.0f && record.fadeDistance > v)
        {
            // With distances 4 and 20 and a fade distance of 1, an unsquared view distance of 3.75
            // gives v = 0.25, so mask becomes 3 and fade 0.25.
            mask = UInt8(bit | (bit << 1));
            fade = v / record.fadeDistance;
        }
        else
        {
            mask = UInt8(bit);
            fade = 1.0f;
        }
        return;
    }
}
LODGroupManager::Record EmptyLODRecord()
{
    LODGroupManager::Record record;
    record.worldReferencePoint = Vector3f::zero;
    record.maxDistanceSqr = 0.0f;
    for (float& distance : record.distances)
        distance = 0.0f;
    record.lodCount = 0;
    record.fadeDistance = 0.0f;
    record.group = nullptr;
    return record;
}
} // namespace

LODGroupManager::LODGroupManager()
    : m_LODBias(1.0f)
    , m_MaximumLOD(0)
{
    m_ActiveMasks.push_back(0);
    m_Fades.push_back(0.0f);
    m_Records.push_back(EmptyLODRecord());
}

void LODGroupManager::AddLODGroup(LODGroup& group, const Vector3f& worldReferencePoint, float worldSize)
{
    const int index = int(m_Records.size());
    m_ActiveMasks.push_back(0);
    m_Fades.push_back(0.0f);
    m_Records.push_back(EmptyLODRecord());
    group.SetLODGroupIndex(index);
    UpdateLODGroupParameters(index, group, worldReferencePoint, worldSize);
}

void LODGroupManager::UpdateLODGroupParameters(int index, LODGroup& group, const Vector3f& worldReferencePoint, float worldSize)
{
    if (index <= 0 || index >= int(m_Records.size()))
        return;
    Record& record = m_Records[index];
    record.worldReferencePoint = worldReferencePoint;
    record.group = &group;
    const LODGroup::LODArray& lods = group.GetLODs();
    record.lodCount = int(lods.size()) < kMaximumLevels ? int(lods.size()) : int(kMaximumLevels);
    float maxDistance = 0.0f;
    for (int i = 0; i < record.lodCount; ++i)
    {
        // Size 2 at height 0.5 gives distance 4, so smaller heights reach further out.
        record.distances[i] = worldSize / lods[i].screenRelativeHeight;
        if (record.distances[i] > maxDistance)
            maxDistance = record.distances[i];
    }
    record.maxDistanceSqr = maxDistance * maxDistance;
    const float transition = group.GetScreenRelativeTransitionHeight();
    if (transition > 0.00001f && record.lodCount > 0)
    {
        // The first level sets the fade band for the whole group: size 2, height 0.5 and
        // transition 0.1 give 2 / 0.4 - 2 / 0.5 = 1.
        const float height = lods[0].screenRelativeHeight;
        record.fadeDistance = worldSize / (height - transition) - worldSize / height;
    }
    else
        record.fadeDistance = 0.0f;
}

void LODGroupManager::RemoveLODGroup(LODGroup& group)
{
    const int index = group.GetLODGroupIndexValue();
    if (index <= 0 || index >= int(m_Records.size()))
    {
        group.SetLODGroupIndex(-1);
        return;
    }
    const int last = int(m_Records.size()) - 1;
    // The last entry fills the hole to keep indices dense, and its group must learn the new index.
    // Removing 1 from entries 0 to 3 moves entry 3 to 1.
    if (index != last)
    {
        m_ActiveMasks[index] = m_ActiveMasks[last];
        m_Fades[index] = m_Fades[last];
        m_Records[index] = m_Records[last];
        if (m_Records[index].group != nullptr)
            m_Records[index].group->SetLODGroupIndex(index);
    }
    m_ActiveMasks.resize_uninitialized(last);
    m_Fades.resize_uninitialized(last);
    m_Records.resize_uninitialized(last);
    group.SetLODGroupIndex(-1);
}

void LODGroupManager::SetWorldReferencePoint(int index, const Vector3f& point)
{
    if (index > 0 && index < int(m_Records.size()))
        m_Records[index].worldReferencePoint = point;
}

float CalculateLODFactors(const SceneCullingParameters& parameters)
{
    if (parameters.isOrthographic)
        return 2.0f * parameters.orthoSize;
    // Dividing by 360 halves the angle and converts it to radians, so 90 degrees gives 2 * tan(45
    // degrees) = 2.
    return 2.0f * tanf(parameters.fieldOfView * float(M_PI) / 360.0f);
}

const UInt8* LODGroupManager::CalculateLODMasks(const SceneCullingParameters& parameters)
{
    // A bias of 2 halves the view term, so finer levels last twice as far out.
    const float factor = CalculateLODFactors(parameters) / m_LODBias;
    // A maximum level past the byte masks leaves every group without a level.
    const int maximumLOD = m_MaximumLOD < 0 ? 0 : m_MaximumLOD > kMaximumLevels ? int(kMaximumLevels) : m_MaximumLOD;
    for (size_t i = 1; i < m_Records.size(); ++i)
    {
        const Record& record = m_Records[i];
        UInt8 mask = 0;
        float fade = 0.0f;
        if (parameters.isOrthographic)
            SelectLOD(record, factor, false, maximumLOD, mask, fade);
        else
        {
            const float distanceSqr = SqrMagnitude(record.worldReferencePoint - parameters.lodPosition) * factor * factor;
            if (!(distanceSqr > record.maxDistanceSqr))
                SelectLOD(record, distanceSqr, true, maximumLOD, mask, fade);
        }
        m_ActiveMasks[i] = mask;
        m_Fades[i] = fade;
    }
    return m_ActiveMasks.data();
}

float LODGroupManager::GetLODFade(UInt32 groupIndex, UInt32 rendererMask) const
{
    if (rendererMask == 0 || groupIndex >= m_ActiveMasks.size())
        return kNotFading;
    const UInt32 active = m_ActiveMasks[groupIndex];
    // Covers an empty active mask as well as a renderer that belongs to every active level, such
    // as both sides of a fade.
    if ((active & rendererMask) == active)
        return kNotFading;
    const float fade = m_Fades[groupIndex];
    // The finer level takes the fade and the coarser one the remainder, 0.25 and 0.75. With a
    // single active level fade is 1, so a renderer outside it gets 0.
    float value = (rendererMask & LowestBit(active)) != 0 ? fade : 1.0f - fade;
    if (value < 0.0f)
        value = 0.0f;
    if (value > kNotFading)
        value = kNotFading;
    return value;
}

LODGroupManager& GetLODGroupManager()
{
    static LODGroupManager s_Manager;
    return s_Manager;
}
