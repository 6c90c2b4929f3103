/*
 * Checks how an animation clip stores, edits, crops and streams its curves and events. The tests
 * drive real clips and read the results back through getters, as stream bytes or as a type tree.
 * The fixture installs a static callback that counts change notices in two file-level counters,
 * zeroed before each test, so a test can tell whether an operation reported itself. Those counts
 * are either absolute, including the one notice from creating a clip, or a difference from a saved
 * value.
 */
#include <math.h>
#include <gtest/gtest.h>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Filters/Mesh/CompressedMesh.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/SerializedNames.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Animation/AnimationTestSupport.h"
#include "Tests/Runtime/BaseClasses/GameObjectTestSupport.h"
#include "Tests/Runtime/BaseClasses/ObjectTestSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
int s_Notified = 0;
int s_NotifiedWithNull = 0;

// A null clip is the notice sent while a clip is destroyed, so it gets its own counter and cannot
// hide among ordinary changes.
void CountNotifications(AnimationClip* clip, AnimationClip::UserList&)
{
    if (clip != NULL)
        s_Notified++;
    else
        s_NotifiedWithNull++;
}

class AnimationClipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeAnimationTestEngine();
        // The counters are file-level and outlive a test, so they are zeroed here, after the
        // engine start-up and before the callback can fire for this test.
        s_Notified = 0;
        s_NotifiedWithNull = 0;
        AnimationClip::SetModifiedCallback(&CountNotifications);
    }
    // The callback is static on the class and would otherwise stay installed after the fixture is
    // gone.
    void TearDown() override { AnimationClip::SetModifiedCallback(NULL); }
};

// Goes through AddKey, so keys end up sorted by time and a second key at a taken time would be
// dropped. Slopes stay as the Keyframe constructor leaves them.
AnimationCurve FloatCurveOf(std::initializer_list<std::pair<float, float> > keys)
{
    AnimationCurve curve;
    for (const auto& k : keys)
        curve.AddKey(Keyframe(k.first, k.second));
    return curve;
}

AnimationEvent EventAt(float time, const char* function)
{
    AnimationEvent event;
    event.time = time;
    event.functionName = function;
    return event;
}

TEST_F(AnimationClipTest, RangeOfCurvesAndEvents)
{
    ScopedObject<AnimationClip> clip(NewAnimationClip());
    // With neither curves nor events the range falls back to 0 to 1 instead of an empty or
    // infinite one.
    EXPECT_EQ(std::make_pair(0.0f, 1.0f), clip->GetRange());

    clip->AddEvent(EventAt(2.0f, "b"));
    clip->AddEvent(EventAt(0.5f, "a"));
    // Events alone define a range, and the fallback 0 to 1 is not merged in: the start is 0.5, not
    // 0.
    EXPECT_EQ(std::make_pair(0.5f, 2.0f), clip->GetRange());

    AnimationCurve curve = FloatCurveOf({ { 1.0f, 0.0f }, { 3.0f, 1.0f } });
    clip->SetCurve("", 23, PPtr<MonoScript>(), "m_Enabled", &curve);
    // The range is the union of both sources: events cover 0.5 to 2, the curve covers 1 to 3, so
    // the result is 0.5 to 3.
    EXPECT_EQ(std::make_pair(0.5f, 3.0f), clip->GetRange());
    clip->ClearCurves();
    // Dropping the curves must also drop the cached range, or the end would still read 3. The
    // events are left alone.
    EXPECT_EQ(std::make_pair(0.5f, 2.0f), clip->GetRange());
    EXPECT_EQ(2u, clip->GetEvents().size());

    ScopedObject<AnimationClip> curvesOnly(NewAnimationClip());
    curvesOnly->SetCurve("", 23, PPtr<MonoScript>(), "m_Enabled", &curve);
    EXPECT_EQ(3.0f, curvesOnly->GetRange().second);
    // The start is the first key's time, so a clip whose curves begin late does not start at 0.
    EXPECT_EQ(1.0f, curvesOnly->GetRange().first);
}

TEST_F(AnimationClipTest, EventsGoBeforeEventsOfEqualTime)
{
    ScopedObject<AnimationClip> clip(NewAnimationClip());
    clip->AddEvent(EventAt(1.0f, "first"));
    clip->AddEvent(EventAt(1.0f, "second"));
    clip->AddEvent(EventAt(0.0f, "zero"));
    // Goes in at index 1, behind "zero" but ahead of both events already at 1.0. Events of equal
    // time therefore end up in reverse order of adding.
    clip->AddEvent(EventAt(1.0f, "third"));
    std::vector<std::string> order;
    for (const AnimationEvent& e : clip->GetEvents())
        order.push_back(e.functionName);
    EXPECT_EQ((std::vector<std::string> { "zero", "third", "second", "first" }), order);
    // The awakening, then each event.
    EXPECT_EQ(5, s_Notified);
}

TEST_F(AnimationClipTest, TransformCurvesTakeOneComponentPerCall)
{
    ScopedObject<AnimationClip> clip(NewAnimationClip());
    LogRecorder log;
    AnimationCurve curve = FloatCurveOf({ { 0.0f, 2.0f }, { 1.0f, 4.0f } });

    // The name works without its "m_" prefix. A single float curve fills one axis of a Vector3
    // curve, and the axes not yet set read 0, so key 1 becomes (0, 4, 0).
    clip->SetCurve("Arm", 4, PPtr<MonoScript>(), "localScale.y", &curve);
    ASSERT_EQ(1u, clip->GetScaleCurves().size());
    const Vector3AnimationCurve& scale = clip->GetScaleCurves()[0].curve;
    ASSERT_EQ(2, scale.GetKeyCount());
    EXPECT_EQ(Vector3f(0, 4, 0), scale.GetKey(1).value);
    EXPECT_EQ(1.0f, scale.GetKey(1).time);

    // A property name without a component is refused, yet a rotation record for the path already
    // exists afterwards, with no keys. Code that walks the records has to cope with empty curves.
    clip->SetCurve("Arm", 4, PPtr<MonoScript>(), "m_LocalRotation", &curve);
    EXPECT_EQ(1u, log.Count("Can't assign curve because m_LocalRotation is not a valid Transform property."));
    ASSERT_EQ(1u, clip->GetRotationCurves().size());
    EXPECT_EQ(0, clip->GetRotationCurves()[0].curve.GetKeyCount());
    EXPECT_EQ("Arm", clip->GetRotationCurves()[0].path);

    // Reuses the empty record left by the refused call, so index 0 now holds the keys.
    clip->SetCurve("Arm", 4, PPtr<MonoScript>(), "m_LocalRotation.w", &curve);
    EXPECT_EQ(Quaternionf(0, 0, 0, 4), clip->GetRotationCurves()[0].curve.GetKey(1).value);
    // One notice from creating the clip and one for each of the three SetCurve calls, the refused
    // one included.
    EXPECT_EQ(1 + 3, s_Notified);

    clip->SetCurve("", 4, PPtr<MonoScript>(), "m_LocalPosition.x", &curve);
    ASSERT_EQ(1u, clip->GetPositionCurves().size());
    // A null curve means removal. The axes share one curve, so one of them cannot be taken out
    // alone; the call logs and changes nothing.
    clip->SetCurve("", 4, PPtr<MonoScript>(), "m_LocalPosition.x", NULL);
    EXPECT_EQ(1u, log.Count("Can't remove individual position animation curve m_LocalPosition.x you must remove the entire animation curve "
                            "with m_LocalPosition."));
    clip->SetCurve("", 4, PPtr<MonoScript>(), "localRotation.x", NULL);
    EXPECT_EQ(1u, log.Count("Can't remove individual animation rotation curve localRotation.x you must remove the entire animation curve "
                            "with m_LocalRotation."));
    clip->SetCurve("", 4, PPtr<MonoScript>(), "m_LocalScale.z", NULL);
    EXPECT_EQ(1u, log.Count("Can't remove individual scale animation curve m_LocalScale.z you must remove the entire animation curve with "
                            "m_LocalScale."));
    EXPECT_EQ(1u, clip->GetPositionCurves().size());
    const int before = s_Notified;
    // Removing a curve that was never there is silent: no notice, because nothing changed.
    clip->SetCurve("Nowhere", 4, PPtr<MonoScript>(), "m_LocalPosition", NULL);
    EXPECT_EQ(before, s_Notified);
    // Removal needs the name of the whole property, and here too the form without "m_" is
    // accepted.
    clip->SetCurve("", 4, PPtr<MonoScript>(), "localPosition", NULL);
    EXPECT_TRUE(clip->GetPositionCurves().empty());
    EXPECT_EQ(before + 1, s_Notified);

    // The class is checked before anything is stored, so a refused class leaves no float curve
    // record behind.
    clip->SetCurve("", -1, PPtr<MonoScript>(), "m_Enabled", &curve);
    EXPECT_EQ(1u, log.Count("Can't assign curve because the type does not inherit from Component."));
    EXPECT_TRUE(clip->GetFloatCurves().empty());
}

TEST_F(AnimationClipTest, FloatCurvesAreKeyedByPathClassAttributeAndScript)
{
    ScopedObject<AnimationClip> clip(NewAnimationClip());
    AnimationCurve a = FloatCurveOf({ { 0.0f, 1.0f } });
    AnimationCurve b = FloatCurveOf({ { 0.0f, 2.0f }, { 1.0f, 3.0f } });
    // A wrap mode other than the default shows later that replacing a curve takes over its modes
    // as well as its keys.
    b.SetPostInfinity(2);
    clip->SetCurve("A", 114, PPtr<MonoScript>(7), "speed", &a);
    clip->SetCurve("A", 114, PPtr<MonoScript>(8), "speed", &a);
    // Class 4 alone does not make a transform curve: an attribute that is no transform property
    // lands among the float curves.
    clip->SetCurve("A", 4, PPtr<MonoScript>(), "m_Padding", &a);
    // Path, class, attribute and script all match the first record, so it is overwritten in place
    // and the count stays at 3.
    clip->SetCurve("A", 114, PPtr<MonoScript>(7), "speed", &b);
    ASSERT_EQ(3u, clip->GetFloatCurves().size());
    EXPECT_EQ(2, clip->GetFloatCurves()[0].curve.GetKeyCount());
    EXPECT_EQ(2, clip->GetFloatCurves()[0].curve.GetPostInfinity());
    EXPECT_EQ(8, clip->GetFloatCurves()[1].script.GetInstanceID());
    EXPECT_EQ(4, clip->GetFloatCurves()[2].classID);
    clip->SetCurve("A", 114, PPtr<MonoScript>(8), "speed", NULL);
    ASSERT_EQ(2u, clip->GetFloatCurves().size());
    // Erasing the middle record moves the later one from index 2 to 1 and keeps the order. Indices
    // held across a removal go stale.
    EXPECT_EQ(4, clip->GetFloatCurves()[1].classID);
}

TEST_F(AnimationClipTest, CropCutsCurvesShiftsThemAndLeavesEvents)
{
    ScopedObject<AnimationClip> clip(NewAnimationClip());
    AnimationCurve shortCurve = FloatCurveOf({ { 0.0f, 0.0f }, { 0.1f, 1.0f } });
    AnimationCurve longCurve = FloatCurveOf({ { 0.0f, 0.0f }, { 1.0f, 1.0f } });
    clip->SetCurve("", 23, PPtr<MonoScript>(), "short", &shortCurve);
    clip->SetCurve("", 23, PPtr<MonoScript>(), "long", &longCurve);
    clip->SetCurve("", 4, PPtr<MonoScript>(), "m_LocalRotation.w", &longCurve);
    clip->AddEvent(EventAt(0.75f, "e"));
    const int notified = s_Notified;
    // The bounds are given in reverse, and the result is still the ten frames between 10 and 20.
    // At 60 frames a second "short" ends at frame 6, before that span, so its whole record goes
    // and "long" moves to index 0.
    clip->CropToFrameRange(20, 10, false);
    // Cropping does not call the callback, unlike SetCurve and AddEvent.
    EXPECT_EQ(notified, s_Notified);
    ASSERT_EQ(1u, clip->GetFloatCurves().size());
    const AnimationCurve& kept = clip->GetFloatCurves()[0].curve;
    EXPECT_EQ("long", clip->GetFloatCurves()[0].attribute);
    ASSERT_EQ(2, kept.GetKeyCount());
    EXPECT_EQ(0.0f, kept.GetKey(0).time);
    // The kept piece is shifted to begin at 0, so its end is its length: 10 frames / 60 = about
    // 0.1667.
    EXPECT_NEAR(10.0f / 60.0f, kept.GetKey(1).time, 1e-6f);
    EXPECT_EQ(8, kept.GetPostInfinity());
    // Event times are neither cut nor shifted, so this event now lies beyond the end of the
    // cropped curve.
    EXPECT_EQ(0.75f, clip->GetEvents()[0].time);

    ScopedObject<AnimationClip> looped(NewAnimationClip());
    looped->SetCurve("", 4, PPtr<MonoScript>(), "m_LocalRotation.w", &longCurve);
    // A looped crop adds a closing key one frame after the end: keys at 0 and 30/60 from the cut,
    // then one at 31/60 that repeats the first value, so playback wraps without a jump.
    looped->CropToFrameRange(0, 30, true);
    const QuaternionAnimationCurve& rotation = looped->GetRotationCurves()[0].curve;
    ASSERT_EQ(3, rotation.GetKeyCount());
    EXPECT_EQ(31.0f / 60.0f, rotation.GetKey(2).time);
    EXPECT_EQ(rotation.GetKey(0).value, rotation.GetKey(2).value);
}

TEST_F(AnimationClipTest, CropRefusesASampleRateThatIsNotAPositiveNumber)
{
    // Frames are seconds times the sample rate, so zero, negative, NaN and infinite rates give no
    // usable frame numbers. The crop has to refuse before it touches a curve.
    for (float rate : { 0.0f, -30.0f, NAN, INFINITY })
    {
        ScopedObject<AnimationClip> clip(NewAnimationClip());
        clip->SetName("Walk");
        clip->m_SampleRate = rate;
        AnimationCurve curve = FloatCurveOf({ { 0.0f, 0.0f }, { 1.0f, 1.0f } });
        clip->SetCurve("", 23, PPtr<MonoScript>(), "x", &curve);
        // Declared after the set-up so that messages from building the clip are not counted.
        LogRecorder log;
        clip->CropToFrameRange(0, 10, true);
        EXPECT_EQ(1u, log.Count("Can't cut the animation clip Walk")) << rate;
        EXPECT_EQ(2, clip->GetFloatCurves()[0].curve.GetKeyCount()) << rate;
    }
}

TEST_F(AnimationClipTest, ContinuityNotifiesButKeepsTheRange)
{
    ScopedObject<AnimationClip> clip(NewAnimationClip());
    // w goes from 1 to -1, two quaternions that stand for the same rotation. The continuity pass
    // flips the second, which makes both keys equal.
    AnimationCurve w = FloatCurveOf({ { 0.0f, 1.0f }, { 2.0f, -1.0f } });
    clip->SetCurve("", 4, PPtr<MonoScript>(), "m_LocalRotation.w", &w);
    // This read also fills the cached range. Without it the first range request would come after
    // the key is moved, and would give 5.
    EXPECT_EQ(2.0f, clip->GetRange().second);
    // A key moved behind the clip's back shows that the cached range is kept.
    clip->GetRotationCurves()[0].curve.GetKey(1).time = 5.0f;
    const int notified = s_Notified;
    clip->EnsureQuaternionContinuity();
    EXPECT_EQ(notified + 1, s_Notified);
    // Flipping signs moves no key in time, so the pass reports a change but keeps the cache. Code
    // that does move keys has to call MarkModified, as below.
    EXPECT_EQ(2.0f, clip->GetRange().second);
    const QuaternionAnimationCurve& curve = clip->GetRotationCurves()[0].curve;
    EXPECT_EQ(curve.GetKey(0).value, curve.GetKey(1).value);
    clip->MarkModified();
    EXPECT_EQ(5.0f, clip->GetRange().second);
}

TEST_F(AnimationClipTest, DestructionTellsTheUsersWithNull)
{
    // Held by a plain pointer because the test destroys the clip itself; a scoped holder would
    // destroy it a second time.
    AnimationClip* clip = NewAnimationClip();
    // The node belongs to the test and outlives the clip, so the clip has to unlink it on
    // destruction, or the node would keep pointing into a freed list.
    ListNode<AnimationState> user;
    clip->GetUsers().push_back(user);
    DestroySingleObject(clip);
    EXPECT_EQ(1, s_NotifiedWithNull);
    EXPECT_FALSE(user.is_attached());
}

TEST_F(AnimationClipTest, TypeTreeHasTheFieldsInStreamOrder)
{
    ScopedObject<AnimationClip> clip(NewAnimationClip());
    TypeTree tree;
    BuildTypeTree(*clip, tree);
    EXPECT_EQ("AnimationClip", tree.m_Type);
    EXPECT_EQ(3, tree.m_Version);
    std::vector<std::string> names;
    for (const TypeTree& child : tree)
        names.push_back(child.m_Name);
    // The order is part of the format: a field that is moved, added or renamed in the transfer
    // code shows up here.
    EXPECT_EQ((std::vector<std::string> { "m_Name", "m_Compressed", "m_RotationCurves", "m_CompressedRotationCurves", "m_PositionCurves",
                                          "m_ScaleCurves", "m_FloatCurves", "m_SampleRate", "m_WrapMode", "m_Bounds", "m_Events" }),
              names);
    EXPECT_EQ(0x10u, tree.FindDescendant("m_Compressed")->m_MetaFlag & 0x10u);
    // "Array.data" names the element type of a vector, so the path resolves even though this clip
    // has no float curves.
    const TypeTree* floatCurve = tree.FindDescendant("m_FloatCurves.Array.data");
    ASSERT_NE(nullptr, floatCurve);
    EXPECT_EQ("FloatCurve", floatCurve->m_Type);
    names.clear();
    for (const TypeTree& child : *floatCurve)
        names.push_back(child.m_Name);
    EXPECT_EQ((std::vector<std::string> { "curve", "attribute", "path", "classID", "script" }), names);
    const TypeTree* compressed = tree.FindDescendant("m_CompressedRotationCurves.Array.data");
    ASSERT_NE(nullptr, compressed);
    EXPECT_EQ("m_Path", compressed->begin()->m_Name);
    EXPECT_EQ("QuaternionCurve", tree.FindDescendant("m_RotationCurves.Array.data")->m_Type);
    EXPECT_NE(nullptr, tree.FindDescendant("m_Events.Array.data.messageOptions"));
    EXPECT_NE(nullptr, tree.FindDescendant("m_Bounds.m_Extent.z"));
    // The rename lets data that carries the field as m_UseCompression load into m_Compressed.
    EXPECT_EQ((std::set<std::string> { "m_UseCompression" }), GetFieldRenames("AnimationClip", "m_Compressed"));
}

TEST_F(AnimationClipTest, UncompressedStreamRoundTrip)
{
    ScopedObject<AnimationClip> clip(NewAnimationClip());
    clip->SetName("Walk");
    AnimationCurve curve = FloatCurveOf({ { 0.0f, 1.0f }, { 0.5f, 2.0f } });
    clip->SetCurve("Hip", 4, PPtr<MonoScript>(), "m_LocalRotation.w", &curve);
    clip->SetCurve("Hip", 4, PPtr<MonoScript>(), "m_LocalPosition.y", &curve);
    clip->SetCurve("Hip", 114, PPtr<MonoScript>(), "speed", &curve);
    clip->AddEvent(EventAt(0.25f, "Step"));
    clip->m_WrapMode = 2;
    clip->m_SampleRate = 30.0f;
    clip->m_Bounds = AABB(Vector3f(1, 2, 3), Vector3f(4, 5, 6));
    // The hash is run-time state. A value other than 0 proves that it stays out of the stream,
    // since the copy reads 0.
    clip->GetFloatCurves()[0].hash = 99;
    const std::vector<UInt8> bytes = ClipBytes(*clip);

    ScopedObject<AnimationClip> back(NewAnimationClip());
    ReadClipBytes(*back, bytes);
    // Writing the copy again compares all streamed fields at once. A field skipped in both
    // directions would pass this, so the checks below look at single values.
    EXPECT_EQ(bytes, ClipBytes(*back));
    EXPECT_EQ(0u, back->GetFloatCurves()[0].hash);
    EXPECT_EQ("Hip", back->GetRotationCurves()[0].path);
    // Uncompressed values survive as they are, even a w of 2 that is no unit quaternion.
    EXPECT_EQ(2.0f, back->GetRotationCurves()[0].curve.GetKey(1).value.w);
    EXPECT_EQ(2, back->m_WrapMode);
    EXPECT_EQ(30.0f, back->m_SampleRate);
    EXPECT_EQ(Vector3f(4, 5, 6), back->m_Bounds.m_Extent);
    EXPECT_EQ("Step", back->GetEvents()[0].functionName);
}

TEST_F(AnimationClipTest, CompressedRotationsWriteQuantisedAndWarnOnceAboutNegativeTimes)
{
    ScopedObject<AnimationClip> clip(NewAnimationClip());
    clip->SetName("Jump");
    // The flag decides how the rotations are written, so it has to be set before the bytes are
    // taken.
    clip->m_Compressed = true;
    AnimationCurve w = FloatCurveOf({ { 0.0f, 1.0f }, { 0.5f, 1.0f }, { 1.0f, 1.0f } });
    clip->SetCurve("A", 4, PPtr<MonoScript>(), "m_LocalRotation.w", &w);
    clip->SetCurve("B", 4, PPtr<MonoScript>(), "m_LocalRotation.w", &w);
    {
        LogRecorder log;
        std::vector<UInt8> bytes = ClipBytes(*clip);
        EXPECT_EQ(0u, log.Size());
        ScopedObject<AnimationClip> back(NewAnimationClip());
        ReadClipBytes(*back, bytes);
        ASSERT_EQ(2u, back->GetRotationCurves().size());
        // Looks at the second record, so a mistake in stepping from one packed curve to the next
        // would show.
        const QuaternionAnimationCurve& curve = back->GetRotationCurves()[1].curve;
        ASSERT_EQ(3, curve.GetKeyCount());
        EXPECT_EQ(0.5f, curve.GetKey(1).time);
        // The identity rotation has no exact code: x comes back as about -0.00196 instead of 0 and
        // w falls just short of 1. Compare such values with a tolerance.
        EXPECT_NEAR(-0.0019569f, curve.GetKey(1).value.x, 1e-6f);
        EXPECT_NEAR(0.9999971f, curve.GetKey(1).value.w, 1e-6f);
        EXPECT_EQ("B", back->GetRotationCurves()[1].path);
        // Stable codes: a second copy writes the same bytes.
        EXPECT_EQ(bytes, ClipBytes(*back));
    }

    AnimationCurve early = FloatCurveOf({ { -0.5f, 1.0f }, { 0.0f, 1.0f }, { 0.5f, 1.0f } });
    clip->SetCurve("A", 4, PPtr<MonoScript>(), "m_LocalRotation.w", &early);
    clip->SetCurve("B", 4, PPtr<MonoScript>(), "m_LocalRotation.w", &early);
    LogRecorder log;
    std::vector<UInt8> bytes = ClipBytes(*clip);
    // Both curves start at -0.5, yet the clip logs one message per write, not one per curve.
    ASSERT_EQ(1u, log.Size());
    EXPECT_EQ("Animation Clip Jump contains negative time keys. This may cause your animation to look wrong, as negative time keys are not "
              "supported in compressed animation clips!",
              log.Entries()[0].message);
    EXPECT_EQ(LogType_Log, log.Entries()[0].type);
    ScopedObject<AnimationClip> back(NewAnimationClip());
    ReadClipBytes(*back, bytes);
    const QuaternionAnimationCurve& shifted = back->GetRotationCurves()[0].curve;
    // Times are shifted, not cut: the earliest key moves to 0 and the rest keep their distance, so
    // -0.5, 0 and 0.5 become 0, 0.5 and 1.
    EXPECT_EQ(0.0f, shifted.GetKey(0).time);
    EXPECT_EQ(0.5f, shifted.GetKey(1).time);
    EXPECT_EQ(1.0f, shifted.GetKey(2).time);
}

TEST_F(AnimationClipTest, CompressedCurvesWhoseCountsDoNotFitLoadWithoutKeys)
{
    RotationKeyCurve source;
    source.path = "Arm";
    for (int i = 0; i < 3; ++i)
        source.keys.push_back({ float(i) * 0.5f, Quaternionf(0, 0, 0, 1), Quaternionf(), Quaternionf() });
    CompressedAnimationCurve good;
    CompressAnimationCurve(source, good);

    // Pairs a label for failure output with a function that damages one field. The lambdas capture
    // nothing, so they convert to plain function pointers.
    struct Case
    {
        const char* name;
        void (*spoil)(CompressedAnimationCurve&);
    };
    // Three keys take 12 bytes of values. Two values with 8 bytes agree with each other but not
    // with three times; 11 bytes leave the last value one byte short.
    const Case cases[] = {
        { "three times, two values", [](CompressedAnimationCurve& c) { c.m_Values.m_NumItems = 2; c.m_Values.m_Data.resize(8); } },
        { "bit size 40", [](CompressedAnimationCurve& c) { c.m_Times.m_BitSize = 40; } },
        { "short time data", [](CompressedAnimationCurve& c) { c.m_Times.m_Data.pop_back(); } },
        { "short value data", [](CompressedAnimationCurve& c) { c.m_Values.m_Data.resize(11); } },
        { "seven slopes", [](CompressedAnimationCurve& c) { c.m_Slopes.m_NumItems = 7; } },
    };
    for (const Case& c : cases)
    {
        // A fresh copy for each case keeps the damage from adding up.
        CompressedAnimationCurve bad = good;
        c.spoil(bad);
        // The intact curve goes first and the damaged one second, to show that a refusal does not
        // affect its neighbour.
        AnimationClip::CompressedCurves curves(1, good, stl_allocator<CompressedAnimationCurve>(kMemAnimation));
        curves.push_back(bad);
        ScopedObject<AnimationClip> clip(NewAnimationClip());
        clip->SetName("Broken");
        LogRecorder log;
        clip->DecompressRotationCurves(curves);
        EXPECT_EQ(1u, log.Count("The compressed rotation curve \"Arm\" of the animation clip Broken")) << c.name;
        ASSERT_EQ(2u, clip->GetRotationCurves().size()) << c.name;
        EXPECT_EQ(3, clip->GetRotationCurves()[0].curve.GetKeyCount()) << c.name;
        // A refused curve keeps its record and path but has no keys, so the records still line up
        // with the curves that were passed in.
        EXPECT_EQ(0, clip->GetRotationCurves()[1].curve.GetKeyCount()) << c.name;
        EXPECT_EQ("Arm", clip->GetRotationCurves()[1].path) << c.name;
    }
}

TEST_F(AnimationClipTest, CompressedStreamsFromFuzzedBytesDecodeOrAreRefused)
{
    ScopedObject<AnimationClip> clip(NewAnimationClip());
    clip->m_Compressed = true;
    AnimationCurve w = FloatCurveOf({ { 0.0f, 1.0f }, { 0.5f, 0.5f }, { 1.25f, -1.0f } });
    clip->SetCurve("A", 4, PPtr<MonoScript>(), "m_LocalRotation.w", &w);
    clip->SetCurve("A", 4, PPtr<MonoScript>(), "m_LocalRotation.x", &w);
    const std::vector<UInt8> good = ClipBytes(*clip);
    // A fixed seed gives the same byte changes on every run, so a failing round can be repeated.
    unsigned seed = 12345;
    for (int round = 0; round < 300; ++round)
    {
        std::vector<UInt8> bytes = good;
        for (int flips = 0; flips < 3; ++flips)
        {
            seed = seed * 1103515245u + 12345u;
            // The first 16 bytes are left alone. The remainder is below size - 16, so the index
            // stays between 16 and size - 1.
            const size_t at = 16 + (seed >> 8) % (bytes.size() - 16);
            bytes[at] ^= UInt8(1u << ((seed >> 4) & 7));
        }
        ScopedObject<AnimationClip> back(NewAnimationClip());
        LogRecorder log;
        ReadClipBytesLeniently(*back, bytes);
        // No particular result is expected from damaged input. Reading has to return without
        // crashing, and a corrupt count must not produce a huge curve.
        for (const QuaternionCurve& record : back->GetRotationCurves())
            EXPECT_LE(record.curve.GetKeyCount(), 1 << 24);
    }
}
} // namespace
