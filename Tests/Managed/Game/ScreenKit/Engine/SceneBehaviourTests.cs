using System;
using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class SceneBehaviourTests
{
    static bool HooksRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_TEST_HOOKS_RUN") == "1"; }
    }

    [Test]
    public void AHeightMarkerReportsItsWorldHeight()
    {
        GameObject parent = new GameObject("Raised");
        parent.transform.position = new Vector3(1, 2.5f, 3);
        HeightMarker marker = new GameObject("Marker").AddComponent<HeightMarker>();
        marker.transform.parent = parent.transform;
        marker.transform.localPosition = new Vector3(0, 0.25f, 0);
        Assert.AreEqual(2.75f, marker.GetHeight());
        VornaEngine.Object.Destroy(parent);
    }

    [Test]
    public IEnumerator APointerShowsOnceThereIsATargetAndKeepsItsAimWhenItDies()
    {
        Time.captureFramerate = 10;
        GameObject unit = new GameObject("Pointing Unit");
        ScriptedTracker tracker = unit.AddComponent<ScriptedTracker>();
        GameObject arrow = GameObject.CreatePrimitive(PrimitiveType.Cube);
        arrow.transform.parent = unit.transform;
        TargetPointer pointer = unit.AddComponent<TargetPointer>();
        pointer.pointer = arrow.transform;
        yield return null;
        Assert.IsTrue(pointer.tracker == tracker);
        Assert.IsFalse(arrow.GetComponent<Renderer>().enabled, "hidden without a target");
        yield return null;
        int idle = tracker.searches;
        yield return null;
        Assert.IsTrue(tracker.searches > idle, "without a target it searches every frame");
        FakeCombatant enemy = new FakeCombatant { Owner = new GameObject("Enemy") };
        enemy.Owner.transform.position = new Vector3(0, 0, 10);
        tracker.next = enemy;
        yield return null;
        yield return null;
        Assert.IsTrue(pointer.target == enemy);
        Assert.IsTrue(arrow.GetComponent<Renderer>().enabled, "shown with a target");
        Assert.IsTrue(Vector3.Dot(arrow.transform.forward, Vector3.forward) > 0.999f, "aimed: " + arrow.transform.forward);
        int found = tracker.searches;
        for (int i = 0; i < 10; ++i)
            yield return null;
        Assert.AreEqual(found, tracker.searches, "no search within 5 s of a found target");
        tracker.next = null;
        enemy.Owner.transform.position = new Vector3(10, 0, 0);
        enemy.Alive = false;
        yield return null;
        yield return null;
        Assert.IsNull(pointer.target);
        Assert.IsTrue(arrow.GetComponent<Renderer>().enabled, "still shown");
        Assert.IsTrue(Vector3.Dot(arrow.transform.forward, Vector3.forward) > 0.999f, "the last aim stays");
        Time.captureFramerate = 0;
        VornaEngine.Object.Destroy(unit);
        VornaEngine.Object.Destroy(enemy.Owner);
    }

    [Test]
    public IEnumerator TwoSequencesShareTheirEffectsAndTheSecondPlayMovesThem()
    {
        Time.captureFramerate = 10;
        GameObject first = new GameObject("First Effect Template");
        GameObject second = new GameObject("Second Effect Template");
        EffectSequence a = MakeSequence(new Vector3(1, 0, 0), first, second);
        yield return null;
        yield return null;
        GameObject one = EffectSequence.firstEffect, two = EffectSequence.secondEffect;
        Assert.IsTrue(one != null && two != null, "made");
        Assert.AreEqual(EffectSequence.FirstEffectName, one.name);
        Assert.IsTrue(one.active, "the first plays at once");
        Assert.IsFalse(two.active, "the second waits");
        for (int i = 0; i < 11; ++i)
            yield return null;
        Assert.IsFalse(one.active, "the first is hidden after 1.03 s");
        Assert.IsTrue(two.active, "the second plays after 1.03 s");
        EffectSequence b = MakeSequence(new Vector3(5, 0, 0), first, second);
        yield return null;
        yield return null;
        Assert.IsTrue(EffectSequence.firstEffect == one && EffectSequence.secondEffect == two, "shared");
        Assert.IsTrue(one.transform.position == new Vector3(5, 0, 0), "moved to the second sequence");
        Assert.IsTrue(two.transform.position == new Vector3(5, 0, 0));
        for (int i = 0; i < 60; ++i)
            yield return null;
        Assert.IsFalse(two.active, "hidden 3.8 s after it played");
        Time.captureFramerate = 0;
        foreach (GameObject go in new[] { a.gameObject, b.gameObject, first, second, one, two })
            VornaEngine.Object.Destroy(go);
    }

    static EffectSequence MakeSequence(Vector3 at, GameObject first, GameObject second)
    {
        GameObject go = new GameObject("Sequence");
        go.transform.position = at;
        go.active = false;
        EffectSequence s = go.AddComponent<EffectSequence>();
        s.firstPrefab = first;
        s.secondPrefab = second;
        go.active = true;
        return s;
    }

    // A fixed real-clock step: about the frame rate it gives, refreshed once at least 5 frames
    // and 1 s have passed.
    [Test]
    public IEnumerator TheFrameRateMeterShowsTheRateAboutOnceASecond()
    {
        if (!HooksRun)
            yield break;
        double[] steps = { 1.0 / 30, 1.0 / 3 };
        string[] shown = { "30.0 FPS", "3.0 FPS" };
        for (int c = 0; c < steps.Length; ++c)
        {
            VornaTestHooks.SetRealClockStep(steps[c]);
            yield return null;
            GameObject go = new GameObject("Meter");
            TextMesh label = go.AddComponent<TextMesh>();
            label.text = "";
            FrameRateMeter meter = go.AddComponent<FrameRateMeter>();
            meter.label = label;
            int frames = 0;
            while (label.text == "" && frames < 100)
            {
                yield return null;
                ++frames;
            }
            Assert.AreEqual(shown[c], label.text);
            float seconds = (float)(frames * steps[c]);
            Assert.IsTrue(frames >= 5 && seconds >= 1.0f && seconds < (c == 0 ? 1.2f : 2.1f), "refreshed after " + seconds + " s");
            VornaEngine.Object.Destroy(go);
        }
        VornaTestHooks.SetRealClockStep(0);
    }
}
