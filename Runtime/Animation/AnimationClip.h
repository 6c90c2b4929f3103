#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Runtime/Allocator/STLAllocator.h"
#include "Runtime/Animation/AnimationCurve.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Utilities/LinkedList.h"

class AnimationState;
class MonoScript;
struct CompressedAnimationCurve;

struct QuaternionCurve
{
    DECLARE_SERIALIZE_NO_PPTR(QuaternionCurve)
public:
    std::string path;
    QuaternionAnimationCurve curve;
    // Of the curve's binding key; 0 until computed. Not serialized.
    UInt32 hash = 0;
};

struct Vector3Curve
{
    DECLARE_SERIALIZE_NO_PPTR(Vector3Curve)
public:
    std::string path;
    Vector3AnimationCurve curve;
    UInt32 hash = 0;
};

struct FloatCurve
{
    DECLARE_SERIALIZE(FloatCurve)
public:
    std::string path;
    std::string attribute;
    int classID = 0;
    PPtr<MonoScript> script;
    AnimationCurve curve;
    UInt32 hash = 0;
};

struct AnimationEvent
{
    DECLARE_SERIALIZE(AnimationEvent)
public:
    float time = 0.0f;
    std::string functionName;
    std::string data;
    PPtr<Object> objectReferenceParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
    int messageOptions = 0;
    // Set while the event is being fired; not serialized.
    AnimationState* stateSender = NULL;
};

// The keyframed animation asset (class ID 74): rotation, position and scale curves per transform
// path, float curves for every other property, and time-ordered events. Rotation curves are held
// uncompressed; m_Compressed only selects the serialized form.
class AnimationClip : public NamedObject
{
    REGISTER_DERIVED_CLASS(AnimationClip, NamedObject)
    DECLARE_OBJECT_SERIALIZE(AnimationClip)

public:
    typedef std::vector<QuaternionCurve, stl_allocator<QuaternionCurve> > QuaternionCurves;
    typedef std::vector<Vector3Curve, stl_allocator<Vector3Curve> > Vector3Curves;
    typedef std::vector<FloatCurve, stl_allocator<FloatCurve> > FloatCurves;
    typedef std::vector<AnimationEvent, stl_allocator<AnimationEvent> > Events;
    typedef std::vector<CompressedAnimationCurve, stl_allocator<CompressedAnimationCurve> > CompressedCurves;
    typedef List<ListNode<AnimationState> > UserList;
    // Called with the clip after each change of its curves or events, and with null from its destructor.
    typedef void ModifiedCallback(AnimationClip* clip, UserList& users);

    AnimationClip(MemLabelId label, ObjectCreationMode mode);
    ~AnimationClip() override;

    static void InitializeClass();
    static void CleanupClass();
    static void SetModifiedCallback(ModifiedCallback* callback);

    void AwakeAfterLoad(int awakeMode) override;
    int GetRuntimeMemorySize() const override { return int(sizeof(AnimationClip)); }

    // A null curve removes the property's curve. Refusals are logged errors.
    void SetCurve(const std::string& path, int classID, PPtr<MonoScript> script, const std::string& property, const AnimationCurve* curve);
    void ClearCurves();
    void AddEvent(const AnimationEvent& event);
    void EnsureQuaternionContinuity();
    // (0, 1) for a clip with neither curves nor events.
    std::pair<float, float> GetRange();
    void CropToFrameRange(int firstFrame, int lastFrame, bool addLoopFrame);
    void MarkModified();

    void CompressRotationCurves(CompressedCurves& compressed) const;
    void DecompressRotationCurves(const CompressedCurves& compressed);

    QuaternionCurves& GetRotationCurves() { return m_RotationCurves; }
    Vector3Curves& GetPositionCurves() { return m_PositionCurves; }
    Vector3Curves& GetScaleCurves() { return m_ScaleCurves; }
    FloatCurves& GetFloatCurves() { return m_FloatCurves; }
    const Events& GetEvents() const { return m_Events; }
    UserList& GetUsers() { return m_Users; }
    bool HasEvents() const { return !m_Events.empty(); }

    UserList m_Users;
    float m_SampleRate;
    bool m_Compressed;
    int m_WrapMode;
    AABB m_Bounds;

private:
    QuaternionCurves m_RotationCurves;
    Vector3Curves m_PositionCurves;
    Vector3Curves m_ScaleCurves;
    FloatCurves m_FloatCurves;
    Events m_Events;
    std::pair<float, float> m_CachedRange;
};

int RegisterClass_AnimationClip();
