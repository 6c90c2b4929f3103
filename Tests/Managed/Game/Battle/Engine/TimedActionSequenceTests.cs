using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class TimedActionSequenceTests
{
    static TimedAction Action(TimedActionSequence.ActionKind kind, Transform target = null)
    {
        return new TimedAction { kind = kind, target = target };
    }

    static TimedActionGroup Group(float time, params TimedAction[] actions)
    {
        return new TimedActionGroup { time = time, actions = actions };
    }

    static Transform Child(string name, Transform parent)
    {
        Transform t = new GameObject(name).transform;
        t.parent = parent;
        return t;
    }

    [Test]
    public void GroupsAtTheStartFireInsidePlayAndNothingPendingSchedulesNoTick()
    {
        TimedActionSequence s = new GameObject("Sequence").AddComponent<TimedActionSequence>();
        Transform loose = new GameObject("Loose").transform;
        Transform held = Child("Held", s.transform);
        s.startActions = new[] { Action(TimedActionSequence.ActionKind.Attach, loose) };
        s.groups = new[] { Group(0, Action(TimedActionSequence.ActionKind.Detach, held)) };
        s.Play();
        Assert.IsTrue(loose.parent == s.transform, "a start action attaches");
        Assert.IsTrue(held.parent == null, "the group at time 0 fired");
        Assert.AreEqual(float.MaxValue, s.nextMark);
        Assert.IsFalse(s.IsInvoking("Tick"));
        VornaEngine.Object.DestroyImmediate(held.gameObject);
        VornaEngine.Object.DestroyImmediate(s.gameObject);
    }

    [Test]
    public void RunDueFiresFromToInclusiveAndAnswersTheNextTime()
    {
        TimedActionSequence s = new GameObject("Sequence").AddComponent<TimedActionSequence>();
        Transform a = Child("A", s.transform), b = Child("B", s.transform), c = Child("C", s.transform);
        s.groups = new[]
        {
            Group(2, Action(TimedActionSequence.ActionKind.Detach, c)),
            Group(0.5f, Action(TimedActionSequence.ActionKind.Detach, a)),
            Group(1, Action(TimedActionSequence.ActionKind.Detach, b)),
        };
        Assert.AreEqual(0.5f, s.RunDue(-1, 0.25f));
        Assert.IsTrue(a.parent == s.transform, "nothing due yet");
        Assert.AreEqual(2f, s.RunDue(0.5f, 1));
        Assert.IsTrue(a.parent == null && b.parent == null, "a group exactly at the tick fires in it");
        Assert.IsTrue(c.parent == s.transform);
        Assert.AreEqual(float.MaxValue, s.RunDue(2, 5));
        Assert.IsTrue(c.parent == null);
        foreach (Transform t in new[] { a, b, c })
            VornaEngine.Object.DestroyImmediate(t.gameObject);
        VornaEngine.Object.DestroyImmediate(s.gameObject);
    }

    [Test]
    public IEnumerator TheTickFiresALaterGroupAndDisablingRunsTheStopActions()
    {
        GameObject host = new GameObject("Sequence");
        host.active = false;
        TimedActionSequence s = host.AddComponent<TimedActionSequence>();
        Transform later = new GameObject("Later").transform;
        Transform stopped = new GameObject("Stopped").transform;
        Transform doomed = new GameObject("Doomed").transform;
        s.groups = new[] { Group(0.1f, Action(TimedActionSequence.ActionKind.Attach, later), Action(TimedActionSequence.ActionKind.DestroyTarget, doomed)) };
        s.stopActions = new[] { Action(TimedActionSequence.ActionKind.Attach, stopped) };
        host.active = true;
        float begun = Time.time;
        for (int i = 0; i < 600 && later.parent == null; i++)
            yield return null;
        Assert.IsTrue(later.parent == s.transform, "the tick fired the group");
        Assert.IsTrue(Time.time - begun >= 0.1f - 1e-4f, "not before its time");
        yield return null;
        Assert.IsTrue(doomed == null, "destroyed with no delay");
        Assert.IsFalse(s.IsInvoking("Tick"), "nothing left to schedule");
        Assert.IsTrue(stopped.parent == null);
        s.enabled = false;
        Assert.IsTrue(stopped.parent == s.transform, "the stop actions ran");
        VornaEngine.Object.DestroyImmediate(stopped.gameObject);
        VornaEngine.Object.DestroyImmediate(later.gameObject);
        VornaEngine.Object.DestroyImmediate(host);
    }

    [Test]
    public void AnActionWithoutTargetActsOnTheSequencesObject()
    {
        TimedActionSequence s = new GameObject("Sequence").AddComponent<TimedActionSequence>();
        Transform child = Child("Child", s.transform);
        ParticleEmitter emitter = (ParticleEmitter)s.gameObject.AddComponent("EllipsoidParticleEmitter");
        emitter.emit = true;
        TimedAction quiet = Action(TimedActionSequence.ActionKind.DisableEmitterIfChildless);
        quiet.emitter = emitter;
        quiet.Execute(s);
        Assert.IsTrue(emitter.emit, "the own object has a child");
        VornaEngine.Object.DestroyImmediate(child.gameObject);
        quiet.Execute(s);
        Assert.IsFalse(emitter.emit);
        Action(TimedActionSequence.ActionKind.Attach).Execute(s);
        Action(TimedActionSequence.ActionKind.Detach).Execute(s);
        Assert.IsTrue(s.transform.parent == null, "attach and detach need a target");
        VornaEngine.Object.DestroyImmediate(s.gameObject);
    }
}
