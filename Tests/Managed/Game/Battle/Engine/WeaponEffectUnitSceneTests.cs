using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// Bone effects following a unit's curve clips in the unit scene, at 32 frames a second.
[TestFixture]
public class WeaponEffectUnitSceneTests
{
    static bool InScene()
    {
        return Environment.GetEnvironmentVariable("VORNA_UNIT_SCENE_RUN") == "1";
    }

    static TestCharacter Spawn(string name, Vector3 position)
    {
        GameObject go = (GameObject)VornaEngine.Object.Instantiate(Resources.Load("units/fighter", typeof(GameObject)), position, Quaternion.identity);
        go.name = name;
        TestCharacter c = go.GetComponent<TestCharacter>();
        c.Definition = new TestUnitDefinition();
        c.InvalidateBase();
        c.SetVitals(1000, 0);
        go.active = true;
        return c;
    }

    // An effect whose own animation mirrors the unit's Attack and has an end clip.
    static BoneAttachedEffect Mirror(Animation unitAnimation)
    {
        GameObject go = new GameObject("Mirror Effect");
        Animation own = go.AddComponent<Animation>();
        own.AddClip(unitAnimation["Attack"].clip, "Attack");
        own.AddClip(unitAnimation["Idle"].clip, UnitTexts.EffectEndClip);
        BoneAttachedEffect effect = go.AddComponent<BoneAttachedEffect>();
        return effect;
    }

    [Test]
    public IEnumerator AnEffectFollowsTheWatchedClipAndPlaysItsEndWhenItStops()
    {
        if (!InScene())
            yield break;
        Time.captureFramerate = 32;
        TestCharacter c = Spawn("Mirrored", new Vector3(-80, 0, 80));
        yield return null;
        Animation unitAnimation = c.Unit.animation;
        BoneAttachedEffect effect = Mirror(unitAnimation);
        Animation own = effect.OwnAnimation;
        Assert.IsTrue(own != null && !effect.enabled, "reset: its own animation found, the behaviour off");
        effect.Stop();
        Assert.IsFalse(own.IsPlaying(UnitTexts.EffectEndClip), "an idle effect plays no end clip");
        unitAnimation.Play("Attack");
        effect.Play(unitAnimation, "Attack");
        Assert.IsTrue(effect.Playing && effect.enabled, "following");
        Assert.IsTrue(own.IsPlaying("Attack"), "its own animation mirrors the clip");
        yield return null;
        Assert.IsTrue(effect.Playing, "still following while the clip plays");
        effect.HighlightOn(0);
        unitAnimation.Stop();
        yield return null;
        yield return null;
        Assert.IsFalse(effect.Playing, "the clip ended: stopped");
        Assert.IsFalse(effect.enabled);
        Assert.IsFalse(effect.IsHighlighted, "the highlight goes with it");
        Assert.IsTrue(own.IsPlaying(UnitTexts.EffectEndClip), "the end clip plays");
        Battlers.Destroy(effect);
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        Battlers.Destroy(c);
    }

    [Test]
    public IEnumerator AHiddenPartStaysSwitchedOffEveryFrame()
    {
        if (!InScene())
            yield break;
        Time.captureFramerate = 32;
        UnitTwinEffect twin = new GameObject("Suppressing Twin").AddComponent<UnitTwinEffect>();
        twin.FirstPrefab = new GameObject("Suppressed Part").AddComponent<BoneAttachedEffect>();
        twin.SecondPrefab = new GameObject("Kept Part").AddComponent<BoneAttachedEffect>();
        Transform host = new GameObject("Suppressing Host").transform;
        new GameObject(UnitTexts.WeaponBone).transform.parent = host;
        twin.SecondPrefab.BoneName = UnitTexts.WeaponBone;
        Assert.IsTrue(twin.Attach(host, null, 0, null, new EffectParams { HideFirst = true }));
        BoneAttachedEffect first = twin.First;
        Assert.IsFalse(first.gameObject.active, "switched off at once");
        first.gameObject.SetActiveRecursively(true);
        yield return null;
        yield return null;
        Assert.IsFalse(first.gameObject.active, "and again in the next frame");
        Assert.IsTrue(twin.Second.gameObject.active, "the other part stays");
        Battlers.Destroy(twin, twin.FirstPrefab, twin.SecondPrefab, host);
    }
}
