using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// A knock-down on the unit scene's ground at 32 frames a second.
[TestFixture]
public class KnockDownUnitSceneTests
{
    static int FallEffects()
    {
        int n = 0;
        foreach (VornaEngine.Object o in VornaEngine.Object.FindObjectsOfType(typeof(Transform)))
            if (((Transform)o).name == "Fall(Clone)")
                n++;
        return n;
    }

    [Test]
    public IEnumerator AKnockDownSpawnsItsFallEffectOnceAfterPointThreeSeconds()
    {
        if (Environment.GetEnvironmentVariable("VORNA_UNIT_SCENE_RUN") != "1")
            yield break;
        Time.captureFramerate = 32;
        GameObject go = (GameObject)VornaEngine.Object.Instantiate(Resources.Load("units/enemy", typeof(GameObject)), new Vector3(-60, 0, 60), Quaternion.identity);
        go.name = "Knocked";
        TestCharacter c = go.GetComponent<TestCharacter>();
        c.Definition = new TestUnitDefinition();
        c.InvalidateBase();
        c.SetVitals(1000, 0);
        go.active = true;
        for (int i = 0; i < 4; i++)
            yield return null;
        Assert.IsTrue(c.Unit.IsGrounded(), "standing on the ground");
        int before = FallEffects();
        HitReaction reaction = new HitReaction { FirstAnimation = "Hit", SecondAnimation = "Dead", KnockDown = true, MinTime = 0.5f };
        c.Unit.SetAction(ActionEnum.Hit, null, reaction);
        yield return null;
        Assert.IsTrue(c.Unit.runningState is UnitHitState, "the reaction took over");
        while (c.Unit.stateElapsed < 0.3f - 1e-4f)
        {
            Assert.AreEqual(before, FallEffects(), "nothing before 0.3 s (" + c.Unit.stateElapsed + ")");
            yield return null;
        }
        Assert.AreEqual(before + 1, FallEffects(), "the fall effect at 0.3 s");
        for (int i = 0; i < 16; i++)
            yield return null;
        Assert.AreEqual(before + 1, FallEffects(), "and only once");
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        foreach (VornaEngine.Object o in VornaEngine.Object.FindObjectsOfType(typeof(Transform)))
            if (((Transform)o).name == "Fall(Clone)")
                VornaEngine.Object.DestroyImmediate(((Transform)o).gameObject);
        Battlers.Destroy(c);
    }
}
