using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// Units of the unit scene (a ground, a player fighter on side 0, enemies on side 2, curve clips and
// an attack with a nearest hit at 0.375 s), played at 32 frames a second. The prefabs are stored
// inactive so that only their clones take part in the battle.
[TestFixture]
public class UnitSceneTests
{
    const float Step = 1f / 32;

    static bool InScene()
    {
        return Environment.GetEnvironmentVariable("VORNA_UNIT_SCENE_RUN") == "1";
    }

    static TestCharacter Spawn(string prefab, string name, Vector3 position, float yaw)
    {
        GameObject go = (GameObject)VornaEngine.Object.Instantiate(Resources.Load("units/" + prefab, typeof(GameObject)), position, MathUtil.QuaternionFromAngle(yaw));
        go.name = name;
        TestCharacter c = go.GetComponent<TestCharacter>();
        c.Definition = new TestUnitDefinition();
        c.Base.MaxHp = 1000;
        c.Base.Attack = 100;
        // A clone starts with the prefab's loaded flags; its own numbers load afresh.
        c.InvalidateBase();
        c.InvalidateModifiers();
        c.SetVitals(1000, 0);
        go.active = true;
        return c;
    }

    static T Track<T>(TestCharacter c) where T : TargetTracker
    {
        T t = c.gameObject.AddComponent<T>();
        c.Unit.tracker = t;
        return t;
    }

    static void Clear(params Component[] parts)
    {
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        Battlers.Destroy(parts);
    }

    static ActionData AttackData()
    {
        return (ActionData)Resources.Load("units/attack", typeof(ActionData));
    }

    [Test]
    public IEnumerator TheAttacksHitLandsInTheTwelfthFrameOfTheState()
    {
        if (!InScene())
            yield break;
        Time.captureFramerate = 32;
        TestCharacter a = Spawn("fighter", "Striker", new Vector3(0, 0, 0), 0);
        TestCharacter b = Spawn("enemy", "Struck", new Vector3(0, 0, 2), 180);
        yield return null;
        Assert.IsTrue(a.Unit.IsStarted(), "started");
        while (a.Unit.runningState == null)
            yield return null;
        Assert.AreEqual("Idle", a.Unit.currentAnimation, "idle first");
        Assert.AreEqual(1.0f, a.Unit.stateAnimLength, "the Idle clip's length");
        int hp = b.Hp;
        a.Unit.SetAction(ActionEnum.Attack, AttackData(), 0, 0);
        yield return null;
        UnitAttackState attack = a.Unit.runningState as UnitAttackState;
        Assert.IsTrue(attack != null, "the attack took over");
        Assert.AreEqual(0.6f, a.Unit.stateAnimLength, "the Attack clip's length");
        int frames = 0;
        while (b.Hp == hp && frames < 20)
        {
            Assert.IsTrue(attack.eventCursor < 1, "the cursor waits for the event");
            yield return null;
            frames++;
        }
        Assert.AreEqual(12, frames, "frames after the take-over");
        Assert.AreEqual(0.375f, a.Unit.stateElapsed, "state time at the hit");
        Assert.AreEqual(3.4028235e38f, attack.eventCursor, "no event after the hit");
        Assert.IsTrue(a.Unit.UpcomingHitEvent() == null, "no hit ahead");
        for (int k = 0; k < 10 && a.Unit.CurrentAction == ActionEnum.Attack; k++)
            yield return null;
        Assert.AreEqual(ActionEnum.Idle, a.Unit.CurrentAction, "idle once the clip ended");
        Assert.IsTrue(a.Unit.stateElapsed < Step * 2, "idle just began");
        Clear(a, b);
    }

    [Test]
    public IEnumerator ThePlayersAttackerIsRefusedLongerThanOthers()
    {
        if (!InScene())
            yield break;
        Time.captureFramerate = 32;
        TestCharacter p = Spawn("fighter", "Guarded", new Vector3(20, 0, 0), 0);
        TestCharacter x = Spawn("enemy", "First", new Vector3(20, 0, 3), 180);
        TestCharacter y = Spawn("enemy", "Second", new Vector3(23, 0, 0), 270);
        yield return null;
        HitReaction r = new HitReaction { FirstAnimation = "Hit", MinTime = 0, SameAttackerTime = 1.0f, OtherAttackerTime = 0.5f };
        p.Unit.ReceiveHit(x.Unit, 0, r);
        x.Unit.ReceiveHit(p.Unit, 0, r);
        Assert.IsFalse(x.Unit.protectionActive, "a non-player unit gets no window");
        float start = Time.time;
        bool otherBack = false;
        while (Time.time - start < 1.2f)
        {
            float t = Time.time - start;
            bool same = p.Unit.CanBeHitBy(x.Unit, 2);
            bool other = p.Unit.CanBeHitBy(y.Unit, 2);
            if (t < 0.5f)
                Assert.IsFalse(other, "another attacker at " + t);
            if (t < 1.0f)
                Assert.IsFalse(same, "the same attacker at " + t);
            if (t > 0.5f && p.Unit.CurrentAction != ActionEnum.Hit)
                otherBack |= other;
            if (t > 1.0f)
                Assert.IsTrue(same, "the same attacker after a second");
            yield return null;
        }
        Assert.IsTrue(otherBack || p.Unit.CanBeHitBy(y.Unit, 2), "another attacker after half a second");
        Clear(p, x, y);
    }

    [Test]
    public IEnumerator AnEqualReactionWaitsForTheReplaceTimeALowerOneNeverReplaces()
    {
        if (!InScene())
            yield break;
        Time.captureFramerate = 32;
        TestCharacter u = Spawn("enemy", "Reacting", new Vector3(40, 0, 0), 0);
        TestCharacter x = Spawn("enemy", "Hitter", new Vector3(40, 0, 3), 180);
        yield return null;
        HitReaction first = new HitReaction { FirstAnimation = "Hit", SecondAnimation = "", Priority = 2, ReplaceTime = 0.25f, MinTime = 5 };
        HitReaction equal = new HitReaction { FirstAnimation = "Hit", Priority = 2, ReplaceTime = 0.25f, MinTime = 5 };
        HitReaction lower = new HitReaction { FirstAnimation = "Hit", Priority = 1, MinTime = 5 };
        u.Unit.ReceiveHit(x.Unit, 0, first);
        yield return null;
        UnitHitState hit = (UnitHitState)u.Unit.runningState;
        u.Unit.ReceiveHit(x.Unit, 0, equal);
        yield return null;
        Assert.IsTrue(ReferenceEquals(first, hit.reaction), "kept before the replace time");
        while (u.Unit.stateElapsed < 0.25f)
            yield return null;
        u.Unit.ReceiveHit(x.Unit, 0, lower);
        yield return null;
        Assert.IsTrue(ReferenceEquals(first, hit.reaction), "a lower priority never replaces");
        u.Unit.ReceiveHit(x.Unit, 0, equal);
        yield return null;
        Assert.IsTrue(ReferenceEquals(equal, hit.reaction), "replaced after the replace time");
        Clear(u, x);
    }

    [Test]
    public IEnumerator TheDeadSpawnTheirFallEffectAndSettleAfterThreeSecondsOnTheGround()
    {
        if (!InScene())
            yield break;
        Time.captureFramerate = 32;
        TestCharacter u = Spawn("enemy", "Dying", new Vector3(60, 0, 0), 0);
        TestTracker ai = Track<TestTracker>(u);
        yield return null;
        u.Die(null);
        Assert.IsFalse(Unit.AllUnits.Contains(u.Unit), "out of the units");
        Assert.IsFalse(CombatantRegistry.Combatants.Contains(u.Unit), "out of the registry");
        Assert.IsFalse(ai.enabled, "the AI is off");
        yield return null;
        UnitDeadState dead = (UnitDeadState)u.Unit.runningState;
        int frames = 0;
        while (!dead.effectsSpawned && frames < 40)
        {
            Assert.IsTrue(GameObject.Find("Fall(Clone)") == null, "no fall effect at " + u.Unit.stateElapsed);
            yield return null;
            frames++;
        }
        Assert.IsTrue(GameObject.Find("Fall(Clone)") != null, "the fall effect");
        Assert.IsTrue(u.Unit.stateElapsed >= 0.3f && u.Unit.stateElapsed < 0.3f + Step, "at 0.3 s: " + u.Unit.stateElapsed);
        while (dead.groundTime < 2.9f)
            yield return null;
        Assert.IsFalse(u.Unit.IsDeathSettled(), "at 2.9 s");
        for (frames = 0; !u.Unit.IsDeathSettled() && frames < 10; frames++)
            yield return null;
        Assert.IsTrue(u.Unit.IsDeathSettled(), "settled");
        Assert.IsTrue(dead.groundTime >= 3.0f && dead.groundTime < 3.0f + Step, "at 3.0 s: " + dead.groundTime);
        Assert.IsTrue(u.Revive(true), "revived");
        Assert.IsTrue(Unit.AllUnits.Contains(u.Unit), "back in the units");
        Assert.IsTrue(CombatantRegistry.Combatants.Contains(u.Unit), "back in the registry");
        Assert.IsTrue(ai.enabled, "the AI is back");
        Battlers.Destroy(GameObject.Find("Fall(Clone)").transform);
        Clear(u);
    }

    [Test]
    public IEnumerator AWarnedLineTellsTheNearestLastWithTheFlag()
    {
        if (!InScene())
            yield break;
        TestCharacter a = Spawn("fighter", "Warner", new Vector3(80, 0, 0), 0);
        TestCharacter near = Spawn("enemy", "Near", new Vector3(80, 0, 3), 180);
        TestCharacter far = Spawn("enemy", "Far", new Vector3(80, 0, 6), 180);
        TestCharacter blind = Spawn("enemy", "Blind", new Vector3(80, 0, 8), 180);
        Track<WarnRecorder>(near);
        Track<WarnRecorder>(far);
        yield return null;
        yield return null;
        WarnRecorder.Heard.Clear();
        ActionData data = new GameObject("Warn Data").AddComponent<ActionData>();
        data.Events = new[] { new ActionEvent { Time = 0, Type = (int)ActionEventType.WarnLine, Offset = new Vector3(0, 1, 0), Push = new Vector3(0, 0, 10) } };
        a.Unit.ProcessActionEvents(data, -1, 0);
        Assert.AreEqual(new[] { "Far False", "Near True" }, WarnRecorder.Heard.ToArray());
        Clear(a, near, far, blind, data);
    }

    [Test]
    public IEnumerator AProjectileEventTakesTheWeaponsSetOrFallsBackToItsEffect()
    {
        if (!InScene())
            yield break;
        TestCharacter a = Spawn("fighter", "Archer", new Vector3(100, 0, 0), 0);
        yield return null;
        GameObject template = new GameObject("Arrow");
        template.AddComponent<RecordingProjectile>();
        GameObject spark = new GameObject("Spark");
        UnitWeaponEffect weapon = a.gameObject.AddComponent<UnitWeaponEffect>();
        weapon.SecondProjectiles = new GameObject("Quiver").AddComponent<ProjectileSet>();
        weapon.SecondProjectiles.Prefab = template.GetComponent<RecordingProjectile>();
        a.Unit.weaponEffect = weapon;
        ActionEvent hit = new ActionEvent { Type = (int)ActionEventType.HitNearest, DamageKind = 1 };
        ActionData data = new GameObject("Shot Data").AddComponent<ActionData>();
        data.ProjectileHits = new[] { hit };
        data.Events = new[] { new ActionEvent { Time = 0, Type = (int)ActionEventType.LaunchProjectile, ParamA = 0, ParamB = 0, Effect = spark.transform, Offset = new Vector3(0, 1, 1) } };
        RecordingProjectile.Last = null;
        a.Unit.ProcessActionEvents(data, -1, 0);
        RecordingProjectile shot = RecordingProjectile.Last;
        Assert.IsTrue(shot != null && !ReferenceEquals(shot.gameObject, template), "launched from the pool");
        Assert.IsTrue(ReferenceEquals(a.Unit, shot.Owner), "the unit owns it");
        Assert.IsTrue(ReferenceEquals(hit, shot.Hit), "with the projectile hit");
        Assert.AreEqual(LayerMask.NameToLayer(UnitTexts.PlayerProjectileLayer), shot.gameObject.layer, "the player's projectile layer");
        Assert.AreEqual(12, shot.gameObject.layer, "the scene's layer 12");
        a.Unit.weaponEffect = null;
        RecordingProjectile.Last = null;
        a.Unit.ProcessActionEvents(data, -1, 0);
        Assert.IsTrue(RecordingProjectile.Last == null, "nothing launched without a set");
        GameObject fallback = GameObject.Find("Spark(Clone)");
        Assert.IsTrue(fallback != null, "the event's own effect");
        Assert.AreEqual(12, fallback.layer, "on the projectile layer");
        Battlers.Destroy(template.transform, spark.transform, shot, fallback.transform, weapon.SecondProjectiles, weapon);
        Clear(a, data);
    }

    [Test]
    public IEnumerator AnAttachIntoAHeldSlotRetiresTheOldEffectAndTheActionsEndEmptiesAllSlots()
    {
        if (!InScene())
            yield break;
        Time.captureFramerate = 32;
        TestCharacter a = Spawn("fighter", "Holder", new Vector3(120, 0, 0), 0);
        yield return null;
        GameObject glow = new GameObject("Glow");
        ParticleEmitter templateEmitter = (ParticleEmitter)glow.AddComponent("EllipsoidParticleEmitter");
        templateEmitter.maxEnergy = 0.25f;
        ActionData data = new GameObject("Hold Data").AddComponent<ActionData>();
        data.Animation = "Attack";
        data.Events = new[]
        {
            new ActionEvent { Time = 0, Type = (int)ActionEventType.AttachEffect, ParamA = 1, Effect = glow.transform },
            new ActionEvent { Time = 0.125f, Type = (int)ActionEventType.AttachEffect, ParamA = 1, Effect = glow.transform },
            new ActionEvent { Time = 0.125f, Type = (int)ActionEventType.AttachEffect, ParamA = 2, Effect = glow.transform },
        };
        a.Unit.SetAction(ActionEnum.Attack, data, 0, 0);
        yield return null;
        Transform first = a.Unit.attachedEffects[1];
        Assert.IsTrue(first != null, "held in slot 1");
        while (a.Unit.stateElapsed < 0.125f)
            yield return null;
        Assert.IsFalse(ReferenceEquals(first, a.Unit.attachedEffects[1]), "a new one in slot 1");
        Assert.IsFalse(first.GetComponent<ParticleEmitter>().emit, "the old one stopped emitting");
        float retired = Time.time;
        while (Time.time - retired < 0.35f - Step)
        {
            Assert.IsTrue(first != null, "still there after " + (Time.time - retired));
            yield return null;
        }
        yield return null;
        yield return null;
        Assert.IsTrue(first == null, "destroyed after max energy and 0.1 s");
        while (a.Unit.CurrentAction == ActionEnum.Attack)
            yield return null;
        for (int i = 0; i < 3; i++)
            Assert.IsTrue(a.Unit.attachedEffects[i] == null, "slot " + i + " empty");
        Battlers.Destroy(glow.transform);
        Clear(a, data);
    }

    [Test]
    public IEnumerator RootMotionCarriesTheUnitAndTakesAPendingPushOnce()
    {
        if (!InScene())
            yield break;
        Time.captureFramerate = 32;
        TestCharacter a = Spawn("fighter", "Lunger", new Vector3(140, 0, 0), 90);
        while (a.Unit.runningState == null)
            yield return null;
        ActionData data = new GameObject("Lunge Data").AddComponent<ActionData>();
        data.Animation = "Attack";
        data.RootMotion = true;
        data.MotionZ = AnimationCurve.Linear(0, 0, 0.6f, 3);
        data.Events = new ActionEvent[0];
        a.Unit.SetAction(ActionEnum.Attack, data, 90, 0);
        yield return null;
        float remaining;
        Vector3 end = a.Unit.PredictActionEnd(out remaining);
        Assert.AreEqual(0.6f, remaining, "the whole attack ahead");
        Assert.IsTrue(Mathf.Abs(end.x - 143) < 1e-3f && Mathf.Abs(end.z) < 1e-3f, "three ahead along +x: " + end);
        a.Unit.Push(new Vector3(0, 0, 1));
        yield return null;
        Assert.AreEqual(Vector3.zero, a.Unit.pushVelocity, "the push is taken once");
        while (a.Unit.CurrentAction == ActionEnum.Attack)
            yield return null;
        Vector3 p = a.transform.position;
        Assert.IsTrue(Mathf.Abs(p.x - 143) < 0.1f, "carried three ahead: " + p);
        Assert.IsTrue(Mathf.Abs(p.z - 0.5f) < 0.05f, "and half the push sideways: " + p);
        Clear(a, data);
    }

    [Test]
    public IEnumerator ThePlayersStanceHoldsItsEffectUntilAnAttackStarts()
    {
        if (!InScene())
            yield break;
        Time.captureFramerate = 32;
        TestCharacter p = Spawn("fighter", "Stancer", new Vector3(160, 0, 0), 0);
        TestCharacter x = Spawn("enemy", "Onlooker", new Vector3(170, 0, 0), 0);
        while (p.Unit.runningState == null || x.Unit.runningState == null)
            yield return null;
        GameObject aura = new GameObject("Aura");
        ActionData data = new GameObject("Stance Data").AddComponent<ActionData>();
        data.Events = new[] { new ActionEvent { Time = 0, Type = (int)ActionEventType.EnterStance, Effect = aura.transform } };
        x.Unit.ProcessActionEvents(data, -1, 0);
        Assert.IsFalse(x.Unit.stance, "not for other units");
        p.Unit.ProcessActionEvents(data, -1, 0);
        Assert.IsTrue(p.Unit.stance, "in stance");
        Transform effect = p.Unit.stanceEffect;
        Assert.IsTrue(effect != null, "with its effect");
        Assert.AreEqual(UnitTexts.StanceAnimation, p.Unit.runningState.GetAnimationName(), "idle plays the stance");
        p.Unit.SetAction(ActionEnum.Attack, AttackData(), 0, 0);
        yield return null;
        Assert.IsFalse(p.Unit.stance, "an attack ends the stance");
        for (int k = 0; k < 5; k++)
            yield return null;
        Assert.IsTrue(effect == null, "its effect is gone");
        Battlers.Destroy(aura.transform);
        Clear(p, x, data);
    }
}
