using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// Receives the events of the animation tests; what it saw goes to a list the test reads.
public class AnimationEventProbe : MonoBehaviour
{
    public static List<string> seen = new List<string>();
    public static AnimationEvent kept;

    void Keep(AnimationEvent evt)
    {
        kept = evt;
        seen.Add("keep " + evt.stringParameter + " " + evt.time + " " + (evt.animationState != null ? evt.animationState.name : "none"));
        try
        {
            evt.floatParameter = 2;
            seen.Add("set allowed");
        }
        catch (VornaException e)
        {
            seen.Add(e.Message);
        }
    }

    void Hold(AnimationEvent evt)
    {
        seen.Add("hold");
        evt.animationState.speed = 0;
    }

    void After()
    {
        seen.Add("after");
    }

    void Any(object target)
    {
        seen.Add("any " + (target == null ? "null" : ((VornaEngine.Object)target).name));
    }
}

// A behaviour whose curve field the data tool fills.
public class CurveHolder : MonoBehaviour
{
    public AnimationCurve curve;
}

[TestFixture]
public class AnimationTests
{
    static AnimationClip LinearClip(float length, float end, WrapMode wrap)
    {
        AnimationClip clip = new AnimationClip();
        clip.SetCurve("", typeof(Transform), "localPosition.x", AnimationCurve.Linear(0, 0, length, end));
        clip.wrapMode = wrap;
        return clip;
    }

    [Test]
    public void CurvesSortTheirKeysAndMapTheirWrapModes()
    {
        AnimationCurve curve = new AnimationCurve();
        curve.keys = new[] { new Keyframe(3, 30), new Keyframe(1, 10), new Keyframe(2, 20) };
        Keyframe[] keys = curve.keys;
        Assert.AreEqual(3, keys.Length);
        for (int i = 0; i < 3; i++)
            Assert.AreEqual((float)(i + 1), keys[i].time);
        Assert.AreEqual(20.0f, curve[1].value);

        AnimationCurve line = AnimationCurve.Linear(0, 0, 2, 1);
        Assert.AreEqual(0.5f, line[0].outTangent);
        Assert.AreEqual(0.0f, line[0].inTangent);
        Assert.AreEqual(0.5f, line[1].inTangent);
        Assert.AreEqual(0.0f, line[1].outTangent);
        Assert.AreEqual(2.0f, line[1].time);
        Assert.AreEqual(1.0f, line[1].value);
        AnimationCurve ease = AnimationCurve.EaseInOut(0, 0, 2, 1);
        Assert.AreEqual(0.0f, ease[0].outTangent);
        Assert.AreEqual(0.0f, ease[1].inTangent);

        curve.preWrapMode = (WrapMode)1;
        Assert.AreEqual(WrapMode.ClampForever, curve.preWrapMode);
        curve.postWrapMode = WrapMode.Loop;
        Assert.AreEqual(WrapMode.Loop, curve.postWrapMode);
        Assert.AreEqual(-1, curve.AddKey(1, 5));
        Assert.Throws<IndexOutOfRangeException>(() => { Keyframe unused = curve[3]; });
        Assert.Throws<IndexOutOfRangeException>(() => curve.RemoveKey(-1));
        Assert.AreEqual(3, curve.length);

        Keyframe key = new Keyframe(1, 2);
        key.tangentMode = 5;
        Assert.AreEqual(0, key.tangentMode);
        Assert.AreEqual(0.0f, new AnimationCurve((Keyframe[])null).Evaluate(1));
    }

    [Test]
    public void AStateHandleIsOneObjectAndIndicesOutsideTheStatesRaise()
    {
        GameObject go = new GameObject("Animated", typeof(Animation));
        Animation animation = go.animation;
        animation.AddClip(LinearClip(1, 1, WrapMode.Loop), "Walk");
        animation.AddClip(LinearClip(1, 1, WrapMode.Loop), "Run");
        Assert.AreEqual(2, animation.GetClipCount());
        AnimationState walk = animation["Walk"];
        Assert.IsNotNull(walk);
        Assert.IsTrue(object.ReferenceEquals(walk, animation["Walk"]));
        Assert.IsNull(animation["Nothing"]);
        Assert.IsNull(animation.GetClip("Nothing"));
        Assert.AreEqual("Walk", walk.name);

        IEnumerator e = animation.GetEnumerator();
        VornaException before = Assert.Throws<VornaException>(() => { object unused = e.Current; });
        Assert.AreEqual("Animation State out of bounds!", before.Message);
        List<string> names = new List<string>();
        foreach (AnimationState state in animation)
            names.Add(state.name);
        Assert.AreEqual(new[] { "Walk", "Run" }, names.ToArray());
        while (e.MoveNext())
        {
        }
        VornaException after = Assert.Throws<VornaException>(() => { object unused = e.Current; });
        Assert.AreEqual("Animation State out of bounds!", after.Message);

        walk.time = 3.0f;
        walk.wrapMode = WrapMode.Once;
        Assert.AreEqual(3.0f, walk.normalizedTime);
        walk.normalizedTime = 0.5f;
        Assert.AreEqual(0.5f, walk.time);
        walk.normalizedSpeed = -1;
        Assert.AreEqual(-1.0f, walk.speed);
        Assert.Throws<NullReferenceException>(() => walk.AddMixingTransform(null));

        Bounds box = new Bounds(new Vector3(1, 2, 3), new Vector3(2, 2, 2));
        animation.localBounds = box;
        Assert.AreEqual(AnimationCullingType.BasedOnUserBounds, animation.cullingType);
        Assert.AreEqual(box.center, animation.localBounds.center);
        animation.animateOnlyIfVisible = false;
        Assert.AreEqual(AnimationCullingType.AlwaysAnimate, animation.cullingType);
        Assert.AreEqual(Vector3.zero, animation.localBounds.extents);
        VornaEngine.Object.DestroyImmediate(go);
        Assert.Throws<NullReferenceException>(() => { float unused = walk.weight; });
    }

    [Test]
    public void AQueuedCloneCountsAsItsParentPlaying()
    {
        GameObject go = new GameObject("Queued", typeof(Animation));
        Animation animation = go.animation;
        animation.AddClip(LinearClip(1, 1, WrapMode.Once), "Walk");
        AnimationState clone = animation.PlayQueued("Walk", QueueMode.PlayNow);
        Assert.IsNotNull(clone);
        Assert.AreEqual("Walk - Queued Clone", clone.name);
        Assert.IsFalse(animation["Walk"].enabled);
        Assert.IsTrue(animation.IsPlaying("Walk"));
        Assert.IsTrue(animation.isPlaying);
        animation.Stop("Walk");
        Assert.IsFalse(animation.IsPlaying("Walk"));
        Assert.IsTrue(animation.Play("Nothing"));
        Assert.IsNull(animation.CrossFadeQueued("Nothing"));
        Assert.IsFalse(animation.Play());
        VornaEngine.Object.DestroyImmediate(go);
    }

    [Test]
    public IEnumerator APlayedClipMovesByItsCurveFrameByFrame()
    {
        int before = Time.captureFramerate;
        Time.captureFramerate = 64;
        GameObject go = new GameObject("Probe", typeof(Animation));
        try
        {
            AnimationClip clip = LinearClip(2, 4, WrapMode.Once);
            go.animation.AddClip(clip, "Move");
            go.animation.Play("Move");
            yield return null;
            float start = go.transform.localPosition.x;
            int startFrame = Time.frameCount;
            for (int k = 0; k < 8; k++)
                yield return null;
            int frames = Time.frameCount - startFrame;
            float moved = go.transform.localPosition.x - start;
            Assert.IsTrue(Math.Abs(moved - 2.0f * frames / 64.0f) < 1e-4f, "moved " + moved + " in " + frames + " frames");

            go.animation.Stop();
            GameObject sampled = new GameObject("Sampled");
            sampled.SampleAnimation(clip, 0.5f);
            Assert.AreEqual(1.0f, sampled.transform.localPosition.x);
            VornaEngine.Object.DestroyImmediate(sampled);
        }
        finally
        {
            Time.captureFramerate = before;
            VornaEngine.Object.DestroyImmediate(go);
        }
    }

    [Test]
    public IEnumerator EventsLendTheirRecordToTheHandlerOnly()
    {
        GameObject go = new GameObject("Events", typeof(Animation), typeof(AnimationEventProbe));
        AnimationEventProbe.seen.Clear();
        AnimationEventProbe.kept = null;
        try
        {
            AnimationClip clip = LinearClip(1, 1, WrapMode.Once);
            AnimationEvent keep = new AnimationEvent();
            keep.functionName = "Keep";
            keep.stringParameter = "first";
            keep.time = 0.0f;
            clip.AddEvent(keep);
            keep.stringParameter = "changed after adding";
            AnimationEvent any = new AnimationEvent();
            any.functionName = "Any";
            any.objectReferenceParameter = go;
            any.time = 0.0f;
            clip.AddEvent(any);
            Assert.AreEqual("changed after adding", keep.data);
            go.animation.AddClip(clip, "Evented");
            go.animation.Play("Evented");
            for (int i = 0; i < 3 && AnimationEventProbe.seen.Count < 3; i++)
                yield return null;
            Assert.AreEqual(new[] { "any Events", "keep first 0 Evented",
                                    "AnimationEvents sent by an Animation Event callback may not modify the AnimationEvent data" },
                            AnimationEventProbe.seen.ToArray());
            NullReferenceException late = Assert.Throws<NullReferenceException>(() => { float unused = AnimationEventProbe.kept.time; });
            Assert.AreEqual("Animation Event is out of scope", late.Message);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(go);
        }
    }

    [Test]
    public void ACurveFieldBuiltByTheDataToolEvaluatesItsKeys()
    {
        GameObject holder = GameObject.Find("Curve Holder");
        Assert.IsNotNull(holder);
        CurveHolder component = (CurveHolder)holder.GetComponent(typeof(CurveHolder));
        Assert.IsNotNull(component.curve);
        Assert.AreEqual(2, component.curve.length);
        Assert.AreEqual(0.15625f, component.curve.Evaluate(0.25f));
        Assert.AreEqual(0.84375f, component.curve.Evaluate(0.75f));
    }

    [Test]
    public IEnumerator AHandlerThatStopsItsStateHoldsItUntilItsSpeedReturns()
    {
        GameObject go = new GameObject("Held", typeof(Animation), typeof(AnimationEventProbe));
        AnimationEventProbe.seen.Clear();
        try
        {
            AnimationClip clip = LinearClip(1, 1, WrapMode.Once);
            AnimationEvent hold = new AnimationEvent();
            hold.functionName = "Hold";
            hold.time = 0.05f;
            clip.AddEvent(hold);
            AnimationEvent after = new AnimationEvent();
            after.functionName = "After";
            after.time = 0.3f;
            clip.AddEvent(after);
            go.animation.AddClip(clip, "Held");
            go.animation.Play("Held");
            for (int i = 0; i < 60 && AnimationEventProbe.seen.Count == 0; i++)
                yield return null;
            for (int i = 0; i < 5; i++)
                yield return null;
            AnimationState state = go.animation["Held"];
            Assert.AreEqual(new[] { "hold" }, AnimationEventProbe.seen.ToArray());
            Assert.AreEqual(0.05f, state.time);
            state.speed = 1;
            for (int i = 0; i < 120 && AnimationEventProbe.seen.Count < 2; i++)
                yield return null;
            Assert.AreEqual(new[] { "hold", "after" }, AnimationEventProbe.seen.ToArray());
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(go);
        }
    }

    [Test]
    public IEnumerator ABoxCulledAnimationAdvancesOnlyWhileACameraSeesItsBox()
    {
        GameObject cameraObject = new GameObject("Culling Camera", typeof(Camera));
        cameraObject.transform.position = new Vector3(0, 0, -10);
        GameObject go = new GameObject("Boxed", typeof(Animation));
        try
        {
            AnimationClip clip = new AnimationClip();
            clip.SetCurve("Nowhere", typeof(Transform), "localPosition.x", AnimationCurve.Linear(0, 0, 100, 100));
            clip.wrapMode = WrapMode.Loop;
            go.animation.AddClip(clip, "Long");
            go.animation.localBounds = new Bounds(Vector3.zero, Vector3.one);
            go.animation.Play("Long");
            AnimationState state = go.animation["Long"];
            for (int i = 0; i < 3; i++)
                yield return null;
            Assert.IsTrue(state.time > 0, "seen: " + state.time);

            go.transform.position = new Vector3(0, 0, -1000);
            for (int i = 0; i < 3; i++)
                yield return null;
            float hidden = state.time;
            for (int i = 0; i < 3; i++)
                yield return null;
            Assert.AreEqual(hidden, state.time);

            go.transform.position = Vector3.zero;
            for (int i = 0; i < 3; i++)
                yield return null;
            Assert.IsTrue(state.time > hidden, "seen again: " + state.time + " after " + hidden);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(go);
            VornaEngine.Object.DestroyImmediate(cameraObject);
        }
    }
}
