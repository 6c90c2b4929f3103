using VornaEngine;
using VornaTest;

[TestFixture]
public class ActionReachTests
{
    static ActionData Action(params ActionEvent[] events)
    {
        ActionData data = new GameObject("Reach Action").AddComponent<ActionData>();
        data.Events = events;
        return data;
    }

    static Projectile Shot(float speed, float lifetime)
    {
        GameObject go = new GameObject("Reach Shot");
        Projectile p = go.AddComponent<Projectile>();
        p.LaunchVelocity = new Vector3(0, 0, speed);
        p.Lifetime = lifetime;
        return p;
    }

    static ActionEvent Event(ActionEventType type, float time)
    {
        return new ActionEvent { Type = (int)type, Time = time };
    }

    static void Check(ActionData data, bool ranged, float hitTime, float reach, string what)
    {
        bool r;
        float t;
        float d = data.ComputeReach(out r, out t);
        Assert.AreEqual(ranged, r, what + ": ranged");
        Assert.AreEqual(hitTime, t, what + ": hit time");
        Assert.IsTrue(Mathf.Abs(reach - d) < 1e-4f, what + ": reach " + d);
    }

    [Test]
    public void TheFirstQualifyingEventDecides()
    {
        Projectile arrow = Shot(20, 1.5f);
        ActionEvent shoot = Event(ActionEventType.LaunchProjectile, 0.25f);
        shoot.Effect = arrow.transform;
        ActionEvent slash = Event(ActionEventType.HitNearest, 0.5f);
        slash.Offset = new Vector3(1, 1, 3);
        ActionData data = Action(Event(ActionEventType.Marker, 0.1f), shoot, slash);
        Check(data, true, 0.25f, 30, "a projectile before a melee hit");
        shoot.Push = new Vector3(0, 0, 10);
        Check(data, true, 0.25f, 15, "the speed override");
        data.Events = new[] { slash };
        Check(data, false, 0.5f, 3, "the box length");
        slash.Angles = new Vector3(89, 30, 4);
        Check(data, false, 0.5f, 4, "the longer sector range");
        data.RootMotion = true;
        data.MotionZ = AnimationCurve.Linear(0, 0, 1, 2);
        Check(data, false, 0.5f, 5, "plus the forward motion at the hit");
        data.Events = new[] { Event(ActionEventType.SpawnEffect, 0.2f) };
        Check(data, false, 0, 0, "nothing qualifies");
        data.Events = null;
        Check(data, false, 0, 0, "no events");
        Battlers.Destroy(arrow, data);
    }

    [Test]
    public void ASweepReachesTheColliderEndPlusTheMotionUntilItsEnd()
    {
        Projectile blade = Shot(0, 0.75f);
        BoxCollider box = blade.gameObject.AddComponent<BoxCollider>();
        box.size = new Vector3(1, 1, 4);
        ActionEvent start = Event(ActionEventType.AttachProjectile, 0.125f);
        start.Effect = blade.transform;
        start.ParamA = 1;
        ActionEvent otherEnd = Event(ActionEventType.ReleaseProjectile, 0.25f);
        otherEnd.ParamA = 2;
        ActionData data = Action(start, otherEnd);
        Check(data, false, 0.125f, 2, "the collider's far end");
        data.RootMotion = true;
        data.MotionZ = AnimationCurve.Linear(0, 0, 1, 4);
        Check(data, false, 0.125f, 5, "no end of its slot: the curve at the lifetime");
        ActionEvent end = Event(ActionEventType.ReleaseProjectile, 0.5f);
        end.ParamA = 1;
        data.Events = new[] { start, otherEnd, end };
        Check(data, false, 0.125f, 4, "the curve at its own end");
        Battlers.Destroy(blade, data);
    }

    [Test]
    public void AvailableValuesSkipEmptyEntries()
    {
        CountedEntryTable table = new GameObject("Counted").AddComponent<CountedEntryTable>();
        GameObject first = new GameObject("First Value");
        GameObject second = new GameObject("Second Value");
        table.entries = new[]
        {
            new CountedEntry { id = 4, count = 0, value = first },
            new CountedEntry { id = 5, count = 2, value = first },
            new CountedEntry { id = 4, count = 1, value = second },
        };
        Assert.IsTrue(ReferenceEquals(table.entries[0], table.FindEntry(4)), "the first entry of the id");
        Assert.IsTrue(ReferenceEquals(second, table.GetAvailableValue(4)), "an empty entry is skipped");
        Assert.IsTrue(table.HasAvailable(4));
        Assert.IsNull(table.FindEntry(6));
        Assert.IsNull(table.GetAvailableValue(6));
        Assert.IsFalse(table.HasAvailable(6));
        table.entries = null;
        Assert.IsFalse(table.HasAvailable(5), "no entries");
        Battlers.Destroy(table, first.transform, second.transform);
    }
}
