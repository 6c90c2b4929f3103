/*
 * Holds a clip's animation data as four arrays, with rotation, position and scale curves found by
 * path and all other properties kept as float curves, plus a list of timed events. Edits go
 * through SetCurve, ClearCurves and AddEvent, which end in MarkModified: it resets the cached time
 * range and calls one callback shared by all clips. GetRange rebuilds that range on the next
 * request. When serialized, rotation curves travel either plain or in compressed form, chosen by
 * m_Compressed, and are unpacked again after reading. After a load, AwakeAfterLoad must run so
 * that range and callback see the new data.
 */
#include "Runtime/Animation/AnimationClip.h"

#include <math.h>
#include <algorithm>

#include "Runtime/Animation/AnimationCurveScriptFields.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Filters/Mesh/CompressedMesh.h"
#include "Runtime/Mono/MonoScriptFields.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Serialize/MathTypeTransfers.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Utilities/LogAssert.h"
#include "Runtime/Utilities/Word.h"

namespace
{

// One pointer for the whole process, not one per clip; setting a new callback replaces the
// previous one, and NULL turns notification off.
AnimationClip::ModifiedCallback* s_ClipModifiedCallback = NULL;

void ClipError(const std::string& message)
{
    LogStringMode(message, kError);
}

// The values index the kExact table in SetCurve, so a new kind or a changed order needs the same
// change there.
enum TransformCurveKind
{
    kNotTransformCurve,
    kRotationCurve,
    kPositionCurve,
    kScaleCurve
};

// Compares prefixes only, so both "m_LocalPosition" and "m_LocalPosition.x" give kPositionCurve. A
// Transform property with none of these prefixes ends up among the float curves.
TransformCurveKind TransformCurveKindOf(const std::string& property)
{
    if (BeginsWith(property, "m_LocalRotation") || BeginsWith(property, "localRotation"))
        return kRotationCurve;
    if (BeginsWith(property, "m_LocalPosition") || BeginsWith(property, "localPosition"))
        return kPositionCurve;
    if (BeginsWith(property, "m_LocalScale") || BeginsWith(property, "localScale"))
        return kScaleCurve;
    return kNotTransformCurve;
}

// 0 to 3 for the last letter x, y, z (and w for rotations), else -1.
int ComponentOfProperty(const std::string& property, bool rotation)
{
    // An empty name takes the value 0, which lands in the default case, so the last character is
    // never read from an empty string. For example "m_LocalScale.y" gives 1, while
    // "m_LocalScale.w" gives -1 because only rotations have a fourth component.
    switch (property.empty() ? 0 : property[property.size() - 1])
    {
        case 'x': return 0;
        case 'y': return 1;
        case 'z': return 2;
        case 'w': return rotation ? 3 : -1;
        default: return -1;
    }
}

// Returns the first record with this path, or end() if there is none; the search is linear and
// needs no ordering of the array.
template<class Curves>
typename Curves::iterator FindCurveByPath(Curves& curves, const std::string& path)
{
    return std::find_if(curves.begin(), curves.end(), [&](const typename Curves::value_type& c) { return c.path == path; });
}

// Merges one scalar curve into the combined curve for the path, so x, y and z of a position arrive
// in separate calls but share one record.
template<class Curves>
bool SetTransformCurve(Curves& curves, const std::string& path, const std::string& property, const AnimationCurve& curve, bool rotation)
{
    typename Curves::iterator record = FindCurveByPath(curves, path);
    if (record == curves.end())
    {
        curves.push_back(typename Curves::value_type());
        curves.back().path = path;
        // Taken again after push_back, since growing the array may invalidate the iterator found
        // earlier.
        record = curves.end() - 1;
    }
    const int component = ComponentOfProperty(property, rotation);
    if (component < 0)
    {
        ClipError("Can't assign curve because " + property + " is not a valid Transform property.");
        return false;
    }
    CombineCurveComponent(curve, component, record->curve);
    return true;
}

// Removes the whole record, all components together. False means nothing had this path, which lets
// the caller skip MarkModified.
template<class Curves>
bool RemoveTransformCurve(Curves& curves, const std::string& path)
{
    typename Curves::iterator record = FindCurveByPath(curves, path);
    if (record == curves.end())
        return false;
    curves.erase(record);
    return true;
}

// Expects range to start as (INFINITY, -INFINITY), which any finite interval replaces. Widening
// that by 0.5 to 2 gives (0.5, 2), and then by 1 to 3 gives (0.5, 3).
void WidenRange(std::pair<float, float>& range, float start, float end)
{
    if (start <= range.first)
        range.first = start;
    if (end >= range.second)
        range.second = end;
}

template<class Curves>
void WidenRangeByCurves(std::pair<float, float>& range, const Curves& curves)
{
    for (const typename Curves::value_type& record : curves)
    {
        const std::pair<float, float> r = record.curve.GetRange();
        WidenRange(range, r.first, r.second);
    }
}

// A quaternion and its negation are the same rotation, but interpolating between keys of opposite
// sign swings the wrong way round. The added loop key therefore has to be matched in sign to the
// key before it.
void KeepLoopKeyContinuous(QuaternionAnimationCurve& curve)
{
    EnsureQuaternionContinuityOfLastKey(curve);
}

// Vectors have no such sign ambiguity; the empty overloads let CropCurves make the same call for
// each curve type.
void KeepLoopKeyContinuous(Vector3AnimationCurve&)
{
}

void KeepLoopKeyContinuous(AnimationCurve&)
{
}

// Cuts every curve of the array; curves that keep less than two frames are dropped.
template<class Curves>
void CropCurves(Curves& curves, int lo, int hi, float rate, bool addLoopFrame)
{
    // The index moves on only when a curve is kept: after an erase the next record has slid into
    // position i and must still be looked at.
    for (size_t i = 0; i < curves.size();)
    {
        auto& curve = curves[i].curve;
        if (!curve.ClipToFrameRange(lo, hi, rate))
        {
            curves.erase(curves.begin() + i);
            continue;
        }
        curve.SetPreInfinity(1);
        curve.SetPostInfinity(1);
        if (addLoopFrame)
        {
            // Places the extra key one frame beyond the cropped length: frames 10 to 20 span 10
            // frames, so the loop key goes to frame 11.
            curve.AddLoopKey(hi - lo + 1, rate);
            KeepLoopKeyContinuous(curve);
        }
        ++i;
    }
}


// The hash is not part of what the curve records transfer, so after a read it is zeroed instead of
// keeping a value that belonged to earlier contents.
template<class Curves>
void ResetBindingHashes(Curves& curves)
{
    for (typename Curves::value_type& record : curves)
        record.hash = 0;
}
} // namespace

template<class TransferFunction>
void QuaternionCurve::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(curve, "curve");
    transfer.Transfer(path, "path");
}

template<class TransferFunction>
void Vector3Curve::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(curve, "curve");
    transfer.Transfer(path, "path");
}

// Attribute, path, classID and script together are the key by which SetCurve finds a float curve;
// losing one of them in the data would make distinct curves look alike.
template<class TransferFunction>
void FloatCurve::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(curve, "curve");
    transfer.Transfer(attribute, "attribute");
    transfer.Transfer(path, "path");
    transfer.Transfer(classID, "classID");
    transfer.Transfer(script, "script");
}

template<class TransferFunction>
void AnimationEvent::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(time, "time");
    transfer.Transfer(functionName, "functionName");
    transfer.Transfer(data, "data");
    transfer.Transfer(objectReferenceParameter, "objectReferenceParameter");
    transfer.Transfer(floatParameter, "floatParameter");
    transfer.Transfer(intParameter, "intParameter");
    transfer.Transfer(messageOptions, "messageOptions");
}

// The range starts as (0, 0), which is not the pair that GetRange treats as "not computed", so it
// is returned as it stands until MarkModified first runs.
AnimationClip::AnimationClip(MemLabelId label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_SampleRate(60.0f), m_Compressed(false), m_WrapMode(0),
      m_RotationCurves(stl_allocator<QuaternionCurve>(kMemAnimation)), m_PositionCurves(stl_allocator<Vector3Curve>(kMemAnimation)),
      m_ScaleCurves(stl_allocator<Vector3Curve>(kMemAnimation)), m_FloatCurves(stl_allocator<FloatCurve>(kMemAnimation)),
      m_Events(stl_allocator<AnimationEvent>(kMemAnimation)), m_CachedRange(0.0f, 0.0f)
{
}

AnimationClip::~AnimationClip()
{
    // Runs before anything is cleared because the callback needs the filled user list. NULL in
    // place of the clip tells it that the clip is going away.
    if (s_ClipModifiedCallback != NULL)
        s_ClipModifiedCallback(NULL, m_Users);
    m_Events.clear();
    m_FloatCurves.clear();
    m_ScaleCurves.clear();
    m_PositionCurves.clear();
    m_RotationCurves.clear();
    m_Users.clear();
}

// At class initialisation, so that tools which never run the post-initialisation read old data too.
void AnimationClip::InitializeClass()
{
    // Lets data stored under the older field name m_UseCompression be read into m_Compressed.
    RegisterFieldRename("AnimationClip", "m_UseCompression", "m_Compressed");
    InstallAnimationCurveFieldHooks();
}

void AnimationClip::CleanupClass()
{
    SetAnimationCurveFieldHooks(NULL);
}

void AnimationClip::SetModifiedCallback(ModifiedCallback* callback)
{
    s_ClipModifiedCallback = callback;
}

// Transfer fills the arrays without touching the cached range, so the reset and the notification
// for loaded data happen here.
void AnimationClip::AwakeAfterLoad(int)
{
    MarkModified();
}

void AnimationClip::MarkModified()
{
    // An inverted infinite range marks the cache as stale; GetRange tests for exactly this pair,
    // so the two must be changed together.
    m_CachedRange = std::make_pair(INFINITY, -INFINITY);
    if (s_ClipModifiedCallback != NULL)
        s_ClipModifiedCallback(this, m_Users);
}

// Adds or replaces a curve, or removes it when curve is NULL. Transform rotation, position and
// scale go to the combined arrays, where script plays no part; everything else is matched on all
// four keys as a float curve.
void AnimationClip::SetCurve(const std::string& path, int classID, PPtr<MonoScript> script, const std::string& property, const AnimationCurve* curve)
{
    if (classID == -1)
    {
        ClipError("Can't assign curve because the type does not inherit from Component.");
        return;
    }
    const TransformCurveKind kind = classID == ClassID(Transform) ? TransformCurveKindOf(property) : kNotTransformCurve;
    if (kind != kNotTransformCurve)
    {
        if (curve != NULL)
        {
            if (kind == kRotationCurve)
                SetTransformCurve(m_RotationCurves, path, property, *curve, true);
            else
                SetTransformCurve(kind == kPositionCurve ? m_PositionCurves : m_ScaleCurves, path, property, *curve, false);
            MarkModified();
            return;
        }
        // Row order follows TransformCurveKind. Row 0 is a placeholder that is never read, because
        // kind is not kNotTransformCurve in this branch.
        static const char* const kExact[][2] = { { "", "" }, { "m_LocalRotation", "localRotation" }, { "m_LocalPosition", "localPosition" },
                                                 { "m_LocalScale", "localScale" } };
        // Removal needs the full property name. "m_LocalRotation" drops the record, but
        // "m_LocalRotation.x" is refused, since one record holds all components and a single one
        // cannot be taken out.
        if (property != kExact[kind][0] && property != kExact[kind][1])
        {
            if (kind == kRotationCurve)
                ClipError("Can't remove individual animation rotation curve " + property +
                          " you must remove the entire animation curve with m_LocalRotation.");
            else if (kind == kPositionCurve)
                ClipError("Can't remove individual position animation curve " + property +
                          " you must remove the entire animation curve with m_LocalPosition.");
            else
                ClipError("Can't remove individual scale animation curve " + property + " you must remove the entire animation curve with m_LocalScale.");
            return;
        }
        bool removed;
        if (kind == kRotationCurve)
            removed = RemoveTransformCurve(m_RotationCurves, path);
        else
            removed = RemoveTransformCurve(kind == kPositionCurve ? m_PositionCurves : m_ScaleCurves, path);
        // Removing a curve that does not exist is silent and leaves the cached range and the users
        // alone.
        if (removed)
            MarkModified();
        return;
    }

    FloatCurves::iterator record = std::find_if(m_FloatCurves.begin(), m_FloatCurves.end(), [&](const FloatCurve& c) {
        return c.classID == classID && c.path == path && c.attribute == property && c.script == script;
    });
    if (curve == NULL)
    {
        if (record != m_FloatCurves.end())
        {
            m_FloatCurves.erase(record);
            MarkModified();
        }
        return;
    }
    if (record == m_FloatCurves.end())
    {
        m_FloatCurves.push_back(FloatCurve());
        record = m_FloatCurves.end() - 1;
        record->path = path;
        record->attribute = property;
        record->classID = classID;
        record->script = script;
    }
    record->curve = *curve;
    // Drops any cached lookup state, so that evaluation starts from the newly assigned keys.
    record->curve.InvalidateCache();
    MarkModified();
}

void AnimationClip::ClearCurves()
{
    m_RotationCurves.clear();
    m_PositionCurves.clear();
    m_ScaleCurves.clear();
    m_FloatCurves.clear();
    MarkModified();
}

// Keeps m_Events sorted by time, which both this binary search and the front/back reading in
// GetRange rely on. An event with an equal time goes in front of the existing ones: adding time 2
// to 1, 2, 2 inserts at index 1.
void AnimationClip::AddEvent(const AnimationEvent& event)
{
    Events::iterator at = std::lower_bound(m_Events.begin(), m_Events.end(), event.time,
                                           [](const AnimationEvent& e, float time) { return e.time < time; });
    m_Events.insert(at, event);
    MarkModified();
}

void AnimationClip::EnsureQuaternionContinuity()
{
    // The leading :: is needed to reach the free function; without it the name would find this
    // member, which takes no arguments.
    for (QuaternionCurve& record : m_RotationCurves)
        ::EnsureQuaternionContinuity(record.curve);
    if (s_ClipModifiedCallback != NULL)
        s_ClipModifiedCallback(this, m_Users);
}

std::pair<float, float> AnimationClip::GetRange()
{
    if (!(m_CachedRange.first == INFINITY && m_CachedRange.second == -INFINITY))
        return m_CachedRange;
    std::pair<float, float> range(INFINITY, -INFINITY);
    WidenRangeByCurves(range, m_RotationCurves);
    WidenRangeByCurves(range, m_PositionCurves);
    WidenRangeByCurves(range, m_ScaleCurves);
    WidenRangeByCurves(range, m_FloatCurves);
    // The first and last events suffice because the list is ordered by time.
    if (!m_Events.empty())
        WidenRange(range, m_Events.front().time, m_Events.back().time);
    // With no curve range and no events the clip reports 0 to 1. This also keeps the stale marker
    // out of the cache, so the empty case is not recomputed on each call.
    if (range.first == INFINITY && range.second == -INFINITY)
        range = std::make_pair(0.0f, 1.0f);
    m_CachedRange = range;
    return range;
}

void AnimationClip::CropToFrameRange(int firstFrame, int lastFrame, bool addLoopFrame)
{
    const float rate = m_SampleRate;
    // Frame numbers divide by the rate: a loaded rate that is not a positive number cannot cut.
    if (!(rate > 0.0f) || !isfinite(rate))
    {
        LogStringMode(Format("Can't cut the animation clip %s to frames %d to %d: its sample rate %g is not a positive number.", GetName(),
                             firstFrame, lastFrame, double(rate)), kError, GetInstanceID());
        return;
    }
    // The bounds may come in either order: 20 and 10 crop the same frames as 10 and 20.
    const int lo = std::min(firstFrame, lastFrame);
    const int hi = std::max(firstFrame, lastFrame);
    CropCurves(m_RotationCurves, lo, hi, rate, addLoopFrame);
    CropCurves(m_PositionCurves, lo, hi, rate, addLoopFrame);
    CropCurves(m_ScaleCurves, lo, hi, rate, addLoopFrame);
    CropCurves(m_FloatCurves, lo, hi, rate, addLoopFrame);
}

// Output entry i corresponds to rotation curve i, and the clip itself is left unchanged.
void AnimationClip::CompressRotationCurves(CompressedCurves& compressed) const
{
    compressed.clear();
    compressed.resize(m_RotationCurves.size());
    bool warned = false;
    for (size_t i = 0; i < m_RotationCurves.size(); ++i)
    {
        const QuaternionCurve& record = m_RotationCurves[i];
        const QuaternionAnimationCurve::KeyframeContainer& keys = record.curve.GetKeys();
        // Looks at the first key only, which is enough when keys are in time order, and logs at
        // most once per call however many curves are affected. The curve is still compressed.
        if (!warned && !keys.empty() && keys[0].time < -0.00001f)
        {
            LogStringMode(Format("Animation Clip %s contains negative time keys. This may cause your animation to look wrong, as negative "
                                    "time keys are not supported in compressed animation clips!",
                                    GetName()), kLog, GetInstanceID());
            warned = true;
        }
        RotationKeyCurve source;
        source.path = record.path;
        // Read through the internal accessors and restored through their counterparts in
        // DecompressRotationCurves, so the stored modes pass through in the same representation.
        source.preInfinity = record.curve.GetPreInfinityInternal();
        source.postInfinity = record.curve.GetPostInfinityInternal();
        source.keys.resize(keys.size());
        for (size_t k = 0; k < keys.size(); ++k)
            source.keys[k] = RotationKey { keys[k].time, keys[k].value, keys[k].inSlope, keys[k].outSlope };
        CompressAnimationCurve(source, compressed[i]);
    }
}

// Replaces all rotation curves. A curve that fails to decode keeps its slot, path and infinity
// modes but has no keys, and the remaining curves still load.
void AnimationClip::DecompressRotationCurves(const CompressedCurves& compressed)
{
    m_RotationCurves.clear();
    m_RotationCurves.resize(compressed.size());
    for (size_t i = 0; i < compressed.size(); ++i)
    {
        QuaternionCurve& record = m_RotationCurves[i];
        RotationKeyCurve decoded;
        if (!DecompressAnimationCurve(compressed[i], decoded))
        {
            LogStringMode(Format("The compressed rotation curve \"%s\" of the animation clip %s does not hold what its counts say and is "
                                    "loaded without keys.",
                                    compressed[i].m_Path.c_str(), GetName()), kError, GetInstanceID());
            record.path = compressed[i].m_Path;
            record.curve.SetPreInfinityInternal(compressed[i].m_PreInfinity);
            record.curve.SetPostInfinityInternal(compressed[i].m_PostInfinity);
            continue;
        }
        QuaternionAnimationCurve::KeyframeContainer& keys = record.curve.GetKeys();
        // The new keys hold indeterminate values until the loop below writes them, so a field
        // added to the key type must be assigned there too.
        keys.resize_uninitialized(decoded.keys.size());
        for (size_t k = 0; k < decoded.keys.size(); ++k)
        {
            const RotationKey& key = decoded.keys[k];
            keys[k].time = key.time;
            keys[k].value = key.value;
            keys[k].inSlope = key.inSlope;
            keys[k].outSlope = key.outSlope;
        }
        record.curve.SetPreInfinityInternal(decoded.preInfinity);
        record.curve.SetPostInfinityInternal(decoded.postInfinity);
        record.path = decoded.path;
    }
}

// The order of the calls matters: m_Compressed has to be known before the rotation arrays, because
// it decides which of the two carries the data. The name strings identify the fields in stored
// data and must stay stable.
template<class TransferFunction>
void AnimationClip::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_Compressed, "m_Compressed", kNotEditableMask);
    transfer.Align();

    // Whichever rotation array is not in use goes as an empty one.
    QuaternionCurves noRotations { stl_allocator<QuaternionCurve>(kMemAnimation) };
    CompressedCurves compressed { stl_allocator<CompressedAnimationCurve>(kMemAnimation) };
    // Packing happens just before the arrays are written, so the compressed form exists only
    // during the transfer and m_RotationCurves remains the working copy.
    if (transfer.IsWriting() && m_Compressed)
        CompressRotationCurves(compressed);
    // When compressed data is read, the plain array goes into the temporary noRotations, and
    // m_RotationCurves is then rebuilt from the compressed entries.
    const bool readCompressed = transfer.IsReading() && m_Compressed;
    transfer.Transfer(m_Compressed ? noRotations : m_RotationCurves, "m_RotationCurves", kHideInEditorMask);
    transfer.Transfer(compressed, "m_CompressedRotationCurves", kHideInEditorMask);
    if (readCompressed)
        DecompressRotationCurves(compressed);

    transfer.Transfer(m_PositionCurves, "m_PositionCurves", kHideInEditorMask);
    transfer.Transfer(m_ScaleCurves, "m_ScaleCurves", kHideInEditorMask);
    transfer.Transfer(m_FloatCurves, "m_FloatCurves", kHideInEditorMask);
    transfer.Transfer(m_SampleRate, "m_SampleRate");
    transfer.Transfer(m_WrapMode, "m_WrapMode");
    transfer.Transfer(m_Bounds, "m_Bounds");
    transfer.Transfer(m_Events, "m_Events", kHideInEditorMask);

    if (transfer.IsReading())
    {
        // Comes after decompression, so that the rotation records rebuilt there are covered as
        // well.
        ResetBindingHashes(m_RotationCurves);
        ResetBindingHashes(m_PositionCurves);
        ResetBindingHashes(m_ScaleCurves);
        ResetBindingHashes(m_FloatCurves);
    }
}

IMPLEMENT_CLASS_HAS_INIT(AnimationClip)
IMPLEMENT_OBJECT_SERIALIZE(AnimationClip)
