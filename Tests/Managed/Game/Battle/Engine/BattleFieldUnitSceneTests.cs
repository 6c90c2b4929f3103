using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The unit scene's battle field: a wall along x at z = -150 with a gap at x 10 to 14, five pathway
// points (P0 south of the wall, P1 and P2 on both sides of the gap, P3 north of it, P4 a dead end)
// and a one-way gate facing +z, played at 32 frames a second.
[TestFixture]
public class BattleFieldUnitSceneTests
{
    static bool InScene()
    {
        return Environment.GetEnvironmentVariable("VORNA_UNIT_SCENE_RUN") == "1";
    }

    static TestCharacter Spawn(string prefab, string name, Vector3 position, float yaw, bool thinking)
    {
        GameObject go = (GameObject)VornaEngine.Object.Instantiate(Resources.Load("units/" + prefab, typeof(GameObject)), position, MathUtil.QuaternionFromAngle(yaw));
        go.name = name;
        TestCharacter c = go.GetComponent<TestCharacter>();
        BattleDefinition def = new BattleDefinition();
        def.Set = new UnitAttackSet { Attacks = new[] { (ActionData)Resources.Load("units/attack", typeof(ActionData)) } };
        c.Definition = def;
        c.Base.MaxHp = 1000;
        c.Base.Attack = 100;
        c.Base.MoveSpeed = 24;
        c.InvalidateBase();
        c.InvalidateModifiers();
        c.SetVitals(1000, 0);
        TargetTracker tracker = thinking ? (TargetTracker)go.AddComponent<UnitAI>() : go.AddComponent<TestTracker>();
        c.Unit.tracker = tracker;
        go.active = true;
        return c;
    }

    static PathwayPoint Point(string name)
    {
        foreach (PathwayPoint p in PathwayNetwork.Instance.points)
            if (p.name == name)
                return p;
        return null;
    }

    [Test]
    public void TheFieldsNetworkRoutesThroughTheGapAndItsGateIsOneWay()
    {
        if (!InScene())
            return;
        PathwayNetwork network = PathwayNetwork.Instance;
        Assert.IsTrue(network != null, "the network woke");
        Assert.AreEqual(5, network.points.Length);
        List<PathwayPoint> route = new List<PathwayPoint>();
        Assert.IsTrue(network.FindRoute(route, new Vector3(0, 0, -161), new Vector3(0, 0, -139), Point("P0"), Point("P3")));
        string names = "";
        foreach (PathwayPoint p in route)
            names += p.name;
        Assert.AreEqual("P3P2P1P0", names);
        Assert.IsFalse(network.IsSweepBlocked(1, 2, new Vector3(-40, 0, -155), new Vector3(-40, 0, -145)), "along the gate's forward");
        Assert.IsTrue(network.IsSweepBlocked(1, 2, new Vector3(-40, 0, -145), new Vector3(-40, 0, -155)), "against it");
        Assert.IsTrue(network.IsSweepBlocked(1, 2, new Vector3(0, 0, -155), new Vector3(0, 0, -145)), "the wall");
        Assert.IsFalse(network.IsSweepBlocked(1, 2, new Vector3(12, 0, -155), new Vector3(12, 0, -145)), "the gap");
    }

    [Test]
    public IEnumerator AnObstructedAIRoutesAroundTheWallAndReachesItsTarget()
    {
        if (!InScene())
            yield break;
        Time.captureFramerate = 32;
        TestCharacter a = Spawn("fighter", "Router", new Vector3(0, 0, -158), 0, true);
        TestCharacter b = Spawn("enemy", "Behind The Wall", new Vector3(0, 0, -142), 180, false);
        yield return null;
        UnitAI ai = (UnitAI)a.Unit.tracker;
        bool routed = false;
        int hp = b.Hp;
        int frames = 0;
        while (frames < 32 * 30 && b.Hp == hp)
        {
            yield return null;
            frames++;
            routed |= ai.onPath;
        }
        Assert.IsTrue(routed, "it followed a route");
        Assert.IsTrue(a.transform.position.z > -150, "past the wall: " + a.transform.position);
        Assert.IsTrue(b.Hp < hp, "and hit its target within " + frames + " frames");
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        Battlers.Destroy(a, b);
    }
}
