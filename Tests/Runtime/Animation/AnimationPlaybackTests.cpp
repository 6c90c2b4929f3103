/*
 * Checks how Animation turns clips into poses: blending by weight and layer, time and wrap modes,
 * fades and queues, culling, bindings to objects, and the serialized layout. Blend tests set the
 * state weights themselves and call Sample, so no time passes, while the others run frames of
 * known length through ScriptTest::RunFrame. Most curves are straight lines or constants, which
 * lets the expected position be worked out by hand and read back from the local position of the
 * game object. Clips come from the base fixture, which destroys them after the test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Renderers/Renderer.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Persistence/TransferUtility.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Runtime/Animation/AnimationScriptSupport.h"
#include "Tests/Runtime/Utilities/LogRecorder.h"

namespace
{
// Passed to AddClip as first and last frame, these two extremes ask for the whole clip. Under the
// clip's own name, AddClip then stores the clip itself instead of a copy.
const int kWholeFirst = std::numeric_limits<int>::min();
const int kWholeLast = std::numeric_limits<int>::max();

class AnimationPlaybackTest : public AnimationScriptTest
{
protected:
    // Replaces m_Root, so children a test adds to it afterwards belong to the object that carries
    // this component.
    Animation* NewAnimated(const char* name, std::initializer_list<AnimationClip*> clips)
    {
        m_Root = NewActive(name);
        return AddAnimation(m_Root, clips);
    }
    // Local position is read, so the value of a child does not include the movement of its parent.
    Vector3f Position(Vorna::GameObject* gameObject) { return TransformOf(gameObject)->GetLocalPosition(); }
    Vorna::GameObject* m_Root = nullptr;
};

// The blend cases set weights by hand and sample without time passing.
TEST_F(AnimationPlaybackTest, WeightsAreNormalisedPerPropertyAndLayersTakeWhatIsLeft)
{
    // High holds x at 4 and Low holds it at 0, so the resulting x shows directly which share High
    // received: x / 4.
    AnimationClip* high = NewClip("High", 2);
    SetPositionCurve(*high, "", 'x', Line(0, 4, 1, 4));
    AnimationClip* low = NewClip("Low", 2);
    SetPositionCurve(*low, "", 'x', Line(0, 0, 1, 0));
    SetPositionCurve(*low, "Leg", 'x', Line(0, 8, 1, 8));
    Animation* animation = NewAnimated("Blended", { high, low });
    Vorna::GameObject* leg = NewChild(m_Root, "Leg", { 4 });
    AnimationState* a = animation->GetState("High");
    AnimationState* b = animation->GetState("Low");
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);

    // One state alone drives its property fully, whatever its weight.
    a->SetEnabled(true);
    // A weight of 0.3 taken literally would give 1.2; dividing by the total weight of 0.3 gives
    // the full 4.
    a->SetWeight(0.3f);
    animation->Sample();
    EXPECT_NEAR(4.0f, Position(m_Root).x, 1e-5f);

    // Layer 1 at 0.25 over layer 0 at 1: 0.25 and 0.75; the leg is only the lower layer's.
    a->SetLayer(1);
    // The upper layer takes its 0.25 first and leaves 0.75 for the layer below: 0.25 * 4 + 0.75 *
    // 0 = 1. These values are exact in binary, so the test can compare for equality.
    a->SetWeight(0.25f);
    b->SetEnabled(true);
    b->SetWeight(1.0f);
    animation->Sample();
    EXPECT_EQ(1.0f, Position(m_Root).x);
    EXPECT_EQ(8.0f, Position(leg).x);

    // Two states of one layer at weight 1 each get half.
    a->SetLayer(0);
    a->SetWeight(1.0f);
    animation->Sample();
    EXPECT_EQ(2.0f, Position(m_Root).x);
}

TEST_F(AnimationPlaybackTest, OppositeQuaternionsBlendToTheirRotationAndAdditiveWeightsClampAtOne)
{
    // A unit quaternion, as 0.36 + 0.64 = 1. Its negation stands for the same rotation, yet a
    // plain sum of the two is zero, so the blend has to bring them to one sign before adding.
    const Quaternionf q(0.0f, 0.6f, 0.0f, 0.8f);
    AnimationClip* plus = NewClip("Plus", 2);
    SetRotation(*plus, "", q);
    AnimationClip* minus = NewClip("Minus", 2);
    SetRotation(*minus, "", Quaternionf(-q.x, -q.y, -q.z, -q.w));
    AnimationClip* base = NewClip("Base", 2);
    SetPositionCurve(*base, "", 'x', Line(0, 1, 1, 1));
    AnimationClip* added = NewClip("Added", 2);
    SetPositionCurve(*added, "", 'x', Line(0, 0, 1, 2));
    Animation* animation = NewAnimated("Turned", { plus, minus, base, added });
    for (const char* name : { "Plus", "Minus", "Base" })
    {
        animation->GetState(name)->SetEnabled(true);
        animation->GetState(name)->SetWeight(1.0f);
    }
    AnimationState* additive = animation->GetState("Added");
    // As an additive state it contributes its change from the first key on top of the blended base
    // and takes no share of the base weights.
    additive->SetBlendMode(1);
    additive->SetEnabled(true);
    additive->SetWeight(2.0f);
    // Halfway along a line from 0 to 2 the change is 1. At the unclamped weight of 2 the sum would
    // be 1 + 2 = 3.
    additive->SetTime(0.5f);
    animation->Sample();
    const Quaternionf r = TransformOf(m_Root)->GetLocalRotation();
    // Either sign of the result is the same rotation, so magnitudes are compared. The product
    // check then makes sure y and w agree in sign, since opposite signs would mean the inverse
    // rotation.
    EXPECT_NEAR(std::fabs(r.y), 0.6f, 1e-5f);
    EXPECT_NEAR(std::fabs(r.w), 0.8f, 1e-5f);
    EXPECT_GT(r.y * r.w, 0.0f);
    // Base 1, plus the additive change of 1 from its first key at weight 1 (not 2).
    EXPECT_NEAR(2.0f, Position(m_Root).x, 1e-5f);
}

TEST_F(AnimationPlaybackTest, ThirtyThreeActiveStatesTakeTheUncachedPathWithTheSameResult)
{
    std::vector<AnimationClip*> clips;
    for (int i = 0; i < 33; ++i)
    {
        // Numbering from 100 gives every name three digits, so sorting by name and sorting by
        // creation give the same order, and state i is the one that holds x at i.
        AnimationClip* clip = NewClip(("Clip" + std::to_string(100 + i)).c_str(), 2);
        SetPositionCurve(*clip, "", 'x', Line(0, float(i), 1, float(i)));
        clips.push_back(clip);
    }
    m_Root = NewActive("Crowded");
    // The component starts empty and the clips are put straight into its list; the count below
    // shows that a state exists for each of them.
    Animation* animation = AddAnimation(m_Root, {});
    for (AnimationClip* clip : clips)
        animation->GetClips().push_back(PPtr<AnimationClip>(clip));
    ASSERT_EQ(33, animation->GetStateCount());
    // The two counts sit on either side of the limit. The means differ, 496 / 32 = 15.5 and 528 /
    // 33 = 16, so leaving out the last state would show.
    for (int count : { 32, 33 })
    {
        for (int i = 0; i < 33; ++i)
        {
            AnimationState* state = animation->GetStateAtIndex(i);
            state->SetEnabled(i < count);
            // The weight is cleared along with the enabled flag, so a state left out of the first
            // round has no influence through a leftover weight.
            state->SetWeight(i < count ? 1.0f : 0.0f);
        }
        animation->Sample();
        float expected = 0.0f;
        for (int i = 0; i < count; ++i)
            expected += float(i);
        EXPECT_NEAR(expected / float(count), Position(m_Root).x, 1e-4f) << count;
    }
}

TEST_F(AnimationPlaybackTest, StatesAdvanceByTheirWrapModes)
{
    AnimationClip* looped = NewClip("Loop", 2);
    SetPositionCurve(*looped, "", 'x', Line(0, 0, 2, 4));
    Animation* animation = NewAnimated("Timed", { looped });
    AnimationState* state = animation->GetState("Loop");
    animation->Play("Loop", 0);
    // Set just before the end of the 2 s curve, so the next 0.3 step crosses it.
    state->SetTime(1.9f);
    ScriptTest::RunFrame(0.3);
    // The state's time keeps counting past the length, 1.9 + 0.3 = 2.2; the wrapped time is what
    // folds back into the range, 2.2 - 2 = 0.2.
    EXPECT_NEAR(2.2, state->GetTime(), 1e-5);
    EXPECT_NEAR(0.2f, state->GetWrappedTime(), 1e-5f);

    // In ping-pong a full period is 4 s for a 2 s clip. Time 3 is on the way back, 4 - 3 = 1, and
    // 4.5 is 0.5 into the next period.
    state->SetWrapMode(4);
    state->SetTime(3.0f);
    EXPECT_EQ(1.0f, state->GetWrappedTime());
    state->SetTime(4.5f);
    EXPECT_EQ(0.5f, state->GetWrappedTime());
    // The free function must agree with the state; its middle arguments are the start and end of
    // the range.
    EXPECT_EQ(1.0f, WrapTime(3.0f, 0.0f, 2.0f, 4));
}

TEST_F(AnimationPlaybackTest, AOnceStateEndsOnItsLastFramePose)
{
    AnimationClip* once = NewClip("Once", 1);
    SetPositionCurve(*once, "", 'x', Line(0, 0, 1, 4));
    Animation* animation = NewAnimated("Ending", { once });
    animation->Play("Once", 0);
    // Two quarter steps reach 0.5 s, where the line from 0 to 4 stands at 2.
    ScriptTest::RunFrame(0.25);
    ScriptTest::RunFrame(0.25);
    EXPECT_NEAR(2.0f, Position(m_Root).x, 1e-5f);
    EXPECT_TRUE(animation->IsPlaying("Once"));
    // These steps go to 0.8 and then 1.1, past the end at 1. The object must be left at 4, neither
    // short of the last key nor back at the first, even though the state itself rewinds to 0.
    ScriptTest::RunFrame(0.3);
    ScriptTest::RunFrame(0.3);
    EXPECT_FALSE(animation->IsPlaying("Once"));
    EXPECT_NEAR(4.0f, Position(m_Root).x, 1e-4f);
    EXPECT_EQ(0.0, animation->GetState("Once")->GetTime());
}

TEST_F(AnimationPlaybackTest, AVeryShortCrossFadeSwitchesAtOnce)
{
    AnimationClip* walk = NewClip("Walk", 2);
    SetPositionCurve(*walk, "", 'x', Line(0, 1, 1, 1));
    AnimationClip* run = NewClip("Run", 2);
    SetPositionCurve(*run, "", 'x', Line(0, 3, 1, 3));
    Animation* animation = NewAnimated("Switching", { walk, run });
    animation->Play("Walk", 0);
    ScriptTest::RunFrame(0.1);
    // The weights are checked before any frame runs: a fade this short has to be finished by the
    // call itself, with the old state switched off.
    animation->CrossFade("Run", 0.001f, 0);
    EXPECT_EQ(1.0f, animation->GetState("Run")->GetWeight());
    EXPECT_FALSE(animation->GetState("Walk")->GetEnabled());
    EXPECT_EQ(0.0f, animation->GetState("Walk")->GetWeight());
    ScriptTest::RunFrame(0.1);
    EXPECT_EQ(3.0f, Position(m_Root).x);

    // A longer cross-fade moves the weights over its length.
    animation->CrossFade("Walk", 0.4f, 0);
    ScriptTest::RunFrame(0.1);
    EXPECT_NEAR(0.25f, animation->GetState("Walk")->GetWeight(), 1e-4f);
    EXPECT_NEAR(0.75f, animation->GetState("Run")->GetWeight(), 1e-4f);
}

TEST_F(AnimationPlaybackTest, QueuedClonesPlayUnderTheirParentsNameAndLeaveWithTheirClip)
{
    AnimationClip* walk = NewClip("Walk", 1);
    SetPositionCurve(*walk, "", 'x', Line(0, 0, 1, 1));
    AnimationClip* run = NewClip("Run", 2);
    SetPositionCurve(*run, "", 'x', Line(0, 0, 1, 1));
    Animation* animation = NewAnimated("Queued", { walk, run });
    // With 1 as the third argument the clone starts right away; the later calls pass 0 and the
    // clone waits for what is playing to end.
    AnimationState* now = animation->QueueCrossFade("Walk", 0.0f, 1, 0);
    ASSERT_NE(nullptr, now);
    EXPECT_EQ("Walk - Queued Clone", now->GetName());
    // The original state stays off. IsPlaying and StopByName still answer to "Walk" because they
    // also look at clones made from that state.
    EXPECT_FALSE(animation->GetState("Walk")->GetEnabled());
    EXPECT_TRUE(animation->IsPlaying("Walk"));
    animation->StopByName("Walk");
    EXPECT_FALSE(animation->IsPlaying("Walk"));
    // The stopped clone is dropped by the next update, which leaves the two states that belong to
    // the clips.
    ScriptTest::RunFrame(0.1);
    EXPECT_EQ(2, animation->GetStateCount());

    // Behind a looping state the clone waits; removing its clip takes the clone and its entry.
    animation->Play("Run", 0);
    AnimationState* waiting = animation->QueueCrossFade("Walk", 0.0f, 0, 0);
    ASSERT_NE(nullptr, waiting);
    ScriptTest::RunFrame(0.1);
    EXPECT_FALSE(waiting->GetEnabled());
    ASSERT_EQ(1u, animation->GetQueue().size());
    // Takes Walk's own state and the clone with it, leaving Run alone. The pointer in waiting is
    // dead from here on and must not be used again.
    animation->RemoveClip(walk);
    EXPECT_TRUE(animation->GetQueue().empty());
    EXPECT_EQ(1, animation->GetStateCount());
    ScriptTest::RunFrame(0.1);
    EXPECT_TRUE(animation->IsPlaying("Run"));

    // Queued behind a once state, the clone starts when it ends.
    AnimationClip* jump = NewClip("Jump", 1);
    // A quarter second long, so it is still running after the 0.1 frame and has ended after the
    // 0.2 frame that follows, at 0.3 s.
    SetPositionCurve(*jump, "", 'x', Line(0, 0, 0.25f, 1));
    animation->AddClip(jump, "Jump", kWholeFirst, kWholeLast, false);
    animation->Play("Jump", 0);
    AnimationState* after = animation->QueueCrossFade("Run", 0.0f, 0, 0);
    ScriptTest::RunFrame(0.1);
    EXPECT_FALSE(after->GetEnabled());
    ScriptTest::RunFrame(0.2);
    EXPECT_TRUE(after->GetEnabled());
    EXPECT_TRUE(animation->IsPlaying("Run"));
}

TEST_F(AnimationPlaybackTest, AddClipCopiesUnderAnotherNameOrWithAFrameRange)
{
    AnimationClip* walk = NewClip("Walk", 2);
    SetPositionCurve(*walk, "", 'x', Line(0, 0, 2, 2));
    Animation* animation = NewAnimated("Adding", {});
    animation->AddClip(walk, "Walk", kWholeFirst, kWholeLast, false);
    // Same name and whole range: the list holds the very clip that was passed in.
    EXPECT_EQ(walk, animation->GetClips()[0].Resolve());
    // A clip has one name, so storing it under another one takes a copy; renaming the original
    // would also change the entry already in the list.
    animation->AddClip(walk, "Stroll", kWholeFirst, kWholeLast, false);
    AnimationClip* copy = animation->GetClips()[1].Resolve();
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(walk, copy);
    EXPECT_EQ(std::string("Stroll"), copy->GetName());
    EXPECT_EQ(2, animation->GetClipCount());
    animation->RemoveClipByName("Stroll");
    EXPECT_EQ(1, animation->GetClipCount());
    // Removing a clip from the component does not destroy it. The copy did not come from NewClip,
    // so the fixture does not know about it and the test has to destroy it.
    DestroySingleObject(copy);
}

TEST_F(AnimationPlaybackTest, DestroyingABoundObjectDropsTheBindingsAndTheNextSampleRebindsWithoutIt)
{
    AnimationClip* arm = NewClip("Arm", 2);
    // One curve targets the child and one the root, which gives two bindings and leaves one that
    // can survive the loss of the child.
    SetPositionCurve(*arm, "Hand", 'x', Line(0, 5, 1, 5));
    SetPositionCurve(*arm, "", 'y', Line(0, 7, 1, 7));
    Animation* animation = NewAnimated("Body", { arm });
    Vorna::GameObject* hand = NewChild(m_Root, "Hand", { 4 });
    animation->Play("Arm", 0);
    ScriptTest::RunFrame(0.1);
    EXPECT_EQ(5.0f, Position(hand).x);
    EXPECT_EQ(2u, animation->GetCurveBindings().size());
    // The whole list is emptied at once, including the root's binding, so no pointer to the
    // destroyed transform can be written through before the next sample binds again.
    DestroyGameObjectHierarchy(hand);
    EXPECT_TRUE(animation->GetCurveBindings().empty());
    ScriptTest::RunFrame(0.1);
    EXPECT_EQ(1u, animation->GetCurveBindings().size());
    EXPECT_EQ(7.0f, Position(m_Root).y);
}

TEST_F(AnimationPlaybackTest, DeactivationStopsAndReactivationPlaysTheDefaultClipAgain)
{
    AnimationClip* idle = NewClip("Idle", 2);
    SetPositionCurve(*idle, "", 'x', Line(0, 0, 1, 1));
    m_Root = NewActive("Idler");
    Animation* animation = AddAnimation(m_Root, { idle });
    // Adding a clip to the list does not make it the default; reactivation needs the default set
    // here to know what to play.
    animation->SetClip(PPtr<AnimationClip>(idle));
    EXPECT_TRUE(animation->PlayDefaultAnimation(4));
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    m_Root->Deactivate();
    EXPECT_FALSE(animation->IsAnyStatePlaying());
    // No Play call follows: activating the game object is enough to start the default clip again.
    m_Root->Activate();
    EXPECT_TRUE(animation->IsPlaying("Idle"));
}

TEST_F(AnimationPlaybackTest, RendererCullingWithoutRenderersNeverAdvancesAndNestedCullersTurnTheInnerOff)
{
    AnimationClip* walk = NewClip("Walk", 2);
    SetPositionCurve(*walk, "", 'x', Line(0, 0, 10, 10));
    Animation* animation = NewAnimated("Unseen", { walk });
    animation->SetCullingType(Animation::kCullBasedOnRenderers);
    animation->Play("Walk", 0);
    // With no renderer there is nothing that could become visible, so playing does not register
    // the component for updates and its time stays at 0.
    EXPECT_FALSE(animation->IsRegistered());
    for (int i = 0; i < 5; ++i)
        ScriptTest::RunFrame(0.1);
    EXPECT_EQ(0.0, animation->GetState("Walk")->GetTime());

    // The outer culler takes the child's renderer; the inner one falls back to always animating.
    Vorna::GameObject* child = NewChild(m_Root, "Child", { 4, 23 });
    // The child was added after the culling type was set. Switching away and back leaves the
    // component with the child's renderer in its list.
    animation->SetCullingType(Animation::kCullAlways);
    animation->SetCullingType(Animation::kCullBasedOnRenderers);
    ASSERT_EQ(1u, animation->GetCullingRenderers().size());
    Animation* inner = AddAnimation(child, { walk });
    // Starts recording before the inner component looks for renderers, as the warning is expected
    // from one of the next two calls.
    LogRecorder log;
    inner->SetCullingType(Animation::kCullBasedOnRenderers);
    inner->Play("Walk", 0);
    EXPECT_EQ(1u, log.Count("Multiple visibility culling animations in the same hierarchy, animation culling for animation component in Child "
                            "will be turned off."));
    EXPECT_EQ(Animation::kCullAlways, inner->GetCullingType());
    EXPECT_TRUE(inner->IsRegistered());
    // The inner component gave way, so the outer one still holds the renderer it had.
    EXPECT_EQ(1u, animation->GetCullingRenderers().size());
}

TEST_F(AnimationPlaybackTest, AComponentUnseenForTenSecondsCatchesUpWhenSeen)
{
    AnimationClip* walk = NewClip("Walk", 2);
    // The curve is 100 s long, so the looping clip does not wrap within the 10 s of hidden time
    // and the time can be compared directly.
    SetPositionCurve(*walk, "", 'x', Line(0, 0, 100, 100));
    m_Root = NewActive("Hidden");
    Vorna::GameObject* body = NewChild(m_Root, "Body", { 4, 23 });
    Animation* animation = AddAnimation(m_Root, { walk });
    animation->SetCullingType(Animation::kCullBasedOnRenderers);
    animation->Play("Walk", 0);
    EXPECT_FALSE(animation->IsRegistered());
    for (int i = 0; i < 100; ++i)
        ScriptTest::RunFrame(0.1);
    // Time is not advanced while the component is hidden; the missed time is made up later in one
    // step.
    EXPECT_EQ(0.0, animation->GetState("Walk")->GetTime());
    Renderer* renderer = static_cast<Renderer*>(body->QueryComponentImplementation(25));
    // Visibility is reported by hand, as the test renders nothing. This one call registers the
    // component, moves the state to 10 s and applies the pose, all before another frame. The
    // tolerance of 1e-3 leaves room for the rounding of a hundred added steps.
    renderer->BecameVisible();
    EXPECT_TRUE(animation->IsRegistered());
    EXPECT_NEAR(10.0, animation->GetState("Walk")->GetTime(), 1e-3);
    EXPECT_NEAR(10.0f, Position(m_Root).x, 1e-3f);
    renderer->BecameInvisible();
    EXPECT_FALSE(animation->IsRegistered());
}

TEST_F(AnimationPlaybackTest, SampleAnimationPutsOneClipOnAGameObjectWithoutAComponent)
{
    AnimationClip* clip = NewClip("Pose", 2);
    SetPositionCurve(*clip, "", 'x', Line(0, 0, 2, 4));
    SetPositionCurve(*clip, "Arm", 'z', Line(0, 0, 2, -4));
    m_Root = NewActive("Posed");
    Vorna::GameObject* arm = NewChild(m_Root, "Arm", { 4 });
    // The root line rises by 2 per second and the arm line falls by 2, so 0.5 s gives 1 and -1.
    // The path "Arm" is resolved by the child's name.
    SampleAnimation(*m_Root, *clip, 0.5f, clip->m_WrapMode);
    EXPECT_EQ(1.0f, Position(m_Root).x);
    EXPECT_EQ(-1.0f, Position(arm).z);
    // The wrap mode passed in is applied first: 2.5 in a 2 s loop is 0.5 again, so x is 1 and not
    // the end value of 4.
    SampleAnimation(*m_Root, *clip, 2.5f, 2);
    EXPECT_EQ(1.0f, Position(m_Root).x);
}

TEST_F(AnimationPlaybackTest, BoxCullingUsesTheClipBoundsOrTheUserBoxInTheGameObjectsSpace)
{
    AnimationClip* a = NewClip("A", 2);
    a->m_Bounds = AABB(Vector3f(0, 1, 0), Vector3f(1, 1, 1));
    AnimationClip* b = NewClip("B", 2);
    b->m_Bounds = AABB(Vector3f(2, 0, 0), Vector3f(1, 1, 1));
    SetPositionCurve(*a, "", 'y', Line(0, 0, 10, 10));
    m_Root = NewActive("Boxed");
    TransformOf(m_Root)->SetPosition(Vector3f(10, 0, 0));
    Animation* animation = AddAnimation(m_Root, {});
    animation->SetCullingType(Animation::kCullBasedOnClipBounds);
    // Without clips the box shrinks to a point at the game object's position.
    EXPECT_EQ(Vector3f(10, 0, 0), animation->GetWorldCullingBounds().GetCenter());
    EXPECT_EQ(Vector3f(0, 0, 0), animation->GetWorldCullingBounds().GetExtent());
    animation->AddClip(a, "A", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), false);
    animation->AddClip(b, "B", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), false);
    // Box A spans -1 to 1 in x and 0 to 2 in y; box B spans 1 to 3 and -1 to 1. Together they span
    // -1 to 3 and -1 to 2, which gives centre (1, 0.5) and extent (2, 1.5). In world space the
    // object's x of 10 is added.
    EXPECT_EQ(Vector3f(1, 0.5f, 0), animation->GetLocalCullingBounds().GetCenter());
    EXPECT_EQ(Vector3f(2, 1.5f, 1), animation->GetLocalCullingBounds().GetExtent());
    EXPECT_EQ(Vector3f(11, 0.5f, 0), animation->GetWorldCullingBounds().GetCenter());

    animation->Play("A", 0);
    EXPECT_FALSE(animation->IsRegistered());
    ScriptTest::RunFrame(0.2);
    // The frame before this ran while the component was hidden and unregistered; showing it brings
    // the state up to the 0.2 s it missed.
    animation->SetVisible(true);
    EXPECT_TRUE(animation->IsRegistered());
    EXPECT_NEAR(0.2, animation->GetState("A")->GetTime(), 1e-5);
    animation->SetVisible(false);
    EXPECT_FALSE(animation->IsRegistered());

    const AABB user(Vector3f(0, 0, 5), Vector3f(1, 2, 3));
    animation->SetUserAABB(user);
    animation->SetCullingType(Animation::kCullBasedOnUserBounds);
    EXPECT_EQ(user.GetCenter(), animation->GetLocalCullingBounds().GetCenter());
    // The clip has moved the game object meanwhile.
    EXPECT_EQ(TransformOf(m_Root)->GetPosition() + Vector3f(0, 0, 5), animation->GetWorldCullingBounds().GetCenter());
    // Without box culling no bounds are kept, so the local box is empty even though a user box was
    // set.
    animation->SetCullingType(Animation::kCullAlways);
    EXPECT_EQ(Vector3f(0, 0, 0), animation->GetLocalCullingBounds().GetExtent());
}

TEST_F(AnimationPlaybackTest, AMixingTransformLimitsAStateToThatBoneAndItsChildren)
{
    AnimationClip* reach = NewClip("Reach", 2);
    SetPositionCurve(*reach, "Arm", 'x', Line(0, 5, 1, 5));
    SetPositionCurve(*reach, "Arm/Hand", 'x', Line(0, 6, 1, 6));
    SetPositionCurve(*reach, "Leg", 'x', Line(0, 7, 1, 7));
    Animation* animation = NewAnimated("Mixed", { reach });
    Vorna::GameObject* arm = NewChild(m_Root, "Arm", { 4 });
    Vorna::GameObject* hand = NewChild(arm, "Hand", { 4 });
    Vorna::GameObject* leg = NewChild(m_Root, "Leg", { 4 });
    AnimationState* state = animation->GetState("Reach");
    // The recursive form takes the arm together with its children, which is why the hand moves
    // while the leg stays at 0.
    state->AddMixingTransform(TransformOf(arm), true);
    // Adding the same bone again without children does not narrow the first call, as the hand
    // still reaches 6. It does not add a second entry for the arm either, since one removal is
    // enough further down.
    state->AddMixingTransform(TransformOf(arm), false);
    state->SetEnabled(true);
    state->SetWeight(1.0f);
    animation->Sample();
    EXPECT_EQ(5.0f, Position(arm).x);
    EXPECT_EQ(6.0f, Position(hand).x);
    EXPECT_EQ(0.0f, Position(leg).x);

    LogRecorder log;
    // The leg was not added, so this removal logs a message and leaves the list as it was.
    state->RemoveMixingTransform(TransformOf(leg));
    EXPECT_EQ(1u, log.Count("RemoveMixingTransform couldn't find transform 'Leg' in a list of mixing transforms."));
    // With the list empty the limit is gone and the state drives every path of its clip again, so
    // the leg reaches 7.
    state->RemoveMixingTransform(TransformOf(arm));
    animation->Sample();
    EXPECT_EQ(7.0f, Position(leg).x);
}

TEST_F(AnimationPlaybackTest, ASyncedLayerRunsAtTheWeightedNormalizedSpeed)
{
    AnimationClip* shortClip = NewClip("Short", 2);
    SetPositionCurve(*shortClip, "", 'x', Line(0, 0, 1, 1));
    AnimationClip* longClip = NewClip("Long", 2);
    SetPositionCurve(*longClip, "", 'y', Line(0, 0, 2, 1));
    Animation* animation = NewAnimated("Synced", { shortClip, longClip });
    // Called twice on purpose in effect: a repeated call must not change the speeds checked below.
    animation->SyncLayer(0);
    animation->SyncLayer(0);
    // A fade length of 0 puts both states at weight 1 at once, so they have equal shares in the
    // average speed.
    animation->Blend("Short", 1.0f, 0.0f);
    animation->Blend("Long", 1.0f, 0.0f);
    ScriptTest::RunFrame(0.2);
    ScriptTest::RunFrame(0.2);
    AnimationState* a = animation->GetState("Short");
    AnimationState* b = animation->GetState("Long");
    // Short covers 1 cycle per second and Long 1 / 2, so the equal-weight mean is 0.75 cycles.
    // Times the lengths of 1 and 2 this gives 0.75 and 1.5. The speed a user set is left at 1.
    EXPECT_NEAR(0.75f, a->GetEffectiveSpeed(), 1e-5f);
    EXPECT_NEAR(1.5f, b->GetEffectiveSpeed(), 1e-5f);
    EXPECT_EQ(1.0f, a->GetSpeed());
    // Each time is divided by its clip's length, because synchronised states share the position
    // within the cycle and not the time in seconds.
    EXPECT_NEAR(a->GetTime() / 1.0, b->GetTime() / 2.0, 1e-5);
    EXPECT_GT(a->GetTime(), 0.0);
}

TEST_F(AnimationPlaybackTest, TheComponentsTypeTreeHasItsFieldsInStreamOrder)
{
    Animation* animation = NewAnimated("Described", {});
    TypeTree tree;
    BuildTypeTree(*animation, tree);
    EXPECT_EQ("Animation", tree.m_Type);
    EXPECT_EQ(3, tree.m_Version);
    std::vector<std::string> names;
    for (const TypeTree& child : tree)
        names.push_back(child.m_Name);
    // The order is part of the stored format: data is read back field by field, so moving, adding
    // or dropping a field must show up here.
    EXPECT_EQ((std::vector<std::string> { "m_GameObject", "m_Enabled", "m_Animation", "m_Animations", "m_WrapMode", "m_PlayAutomatically",
                                          "m_AnimatePhysics", "m_CullingType", "m_UserAABB" }),
              names);
    // The mask picks out one flag bit, so the check holds whatever other flags a field carries.
    for (const char* field : { "m_Animation", "m_Animations", "m_PlayAutomatically" })
        EXPECT_EQ(2048u, tree.FindDescendant(field)->m_MetaFlag & 2048u) << field;
    EXPECT_EQ("PPtr<AnimationClip>", tree.FindDescendant("m_Animation")->m_Type);
    EXPECT_EQ("AABB", tree.FindDescendant("m_UserAABB")->m_Type);
}
} // namespace
