using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The action events and looks of a unit that the hit tests leave out: numbers, statuses and
// dispels, protection, slots, the model's renderers, loop sounds, the player's cues and SkillC.
[TestFixture]
public class UnitEventTests
{
    const int UnitLayer = 10;

    readonly List<Component> made = new List<Component>();

    TestCharacter Fighter(string name, int side, Vector3 position)
    {
        TestCharacter c = Battlers.Character(name, 1000, 0);
        c.gameObject.layer = UnitLayer;
        c.transform.position = position;
        c.gameObject.AddComponent<CharacterController>();
        c.gameObject.AddComponent<Rigidbody>().isKinematic = true;
        c.Definition = new TestUnitDefinition();
        c.Base.Attack = 100;
        c.Unit.Side = side;
        c.Unit.Start();
        CombatantRegistry.CombatLayers |= 1 << UnitLayer;
        made.Add(c);
        return c;
    }

    T Made<T>(T c) where T : Component
    {
        made.Add(c);
        return c;
    }

    ActionData Action(params ActionEvent[] events)
    {
        ActionData data = Made(new GameObject("Event Action").AddComponent<ActionData>());
        data.Animation = "Attack";
        data.Events = events;
        return data;
    }

    static ActionEvent Area(ActionEventType type)
    {
        return new ActionEvent { Type = (int)type, Offset = new Vector3(1, 1, 3) };
    }

    void Clear()
    {
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        Battlers.Destroy(made.ToArray());
        made.Clear();
    }

    Transform NumberPrefab(string name)
    {
        GameObject go = new GameObject(name);
        go.AddComponent<TextMesh>();
        go.transform.localPosition = new Vector3(0, 2, 0);
        return Made(go.transform);
    }

    [Test]
    public IEnumerator ADamageNumberShowsTheAmountAndTheNextOneRemovesIt()
    {
        TestCharacter a = Fighter("Numbered", 2, new Vector3(0, 0, 30000));
        TestCharacter hitter = Fighter("Numberer", 0, new Vector3(0, 0, 30002));
        a.Unit.damageNumberPrefab = NumberPrefab("Number");
        a.Unit.criticalNumberPrefab = NumberPrefab("Critical Number");
        a.Unit.ReceiveHit(hitter.Unit, 0, null);
        Assert.IsTrue(a.Unit.lastDamageNumber == null, "no amount, no number");
        a.Unit.ReceiveHit(hitter.Unit, 150, null);
        Transform first = a.Unit.lastDamageNumber;
        Assert.IsTrue(first != null && ReferenceEquals(a.transform, first.parent), "shown on the unit");
        Assert.AreEqual("150", first.GetComponent<TextMesh>().text);
        Assert.AreEqual(new Vector3(0, 2, 30000), first.position, "at the prefab's offset");
        a.Unit.ReceiveHit(hitter.Unit, 1234 | CharacterBase.CriticalBit, null);
        Transform second = a.Unit.lastDamageNumber;
        Assert.IsTrue(second.name.StartsWith("Critical Number"), "a critical hit's own number");
        Assert.AreEqual("1234", second.GetComponent<TextMesh>().text);
        GameObject old = first.gameObject;
        float until = Time.time + 0.2f;
        while (old != null && Time.time < until)
            yield return null;
        Assert.IsTrue(old == null, "one number at a time");
        Assert.IsTrue(second != null, "the newest stays");
        Clear();
    }

    [Test]
    public void StatusAndDispelEventsReachTheTargetsInTheArea()
    {
        TestCharacter a = Fighter("Caster", 0, new Vector3(0, 0, 31000));
        TestCharacter near = Fighter("Near", 2, new Vector3(0, 0, 31001.5f));
        TestCharacter far = Fighter("Farther", 2, new Vector3(0, 0, 31002.5f));
        StatusEffectDef slow = Made(Battlers.Effect(3, -10, 30));
        slow.DispelLevel = 2;
        ActionEvent one = Area(ActionEventType.AddStatusNearest);
        one.StatusEffect = slow;
        a.Unit.ProcessActionEvents(Action(one), -1, 0);
        Assert.AreEqual(1, near.Effects.Count, "the nearest");
        Assert.AreEqual(0, far.Effects.Count, "only the nearest");
        ActionEvent all = Area(ActionEventType.AddStatusAll);
        all.StatusEffect = slow;
        a.Unit.ProcessActionEvents(Action(all), -1, 0);
        Assert.AreEqual(1, far.Effects.Count, "everyone in the area");
        ActionEvent missed = Area(ActionEventType.DispelAll);
        missed.ParamA = 3;
        missed.ParamB = 5;
        a.Unit.ProcessActionEvents(Action(missed), -1, 0);
        Assert.AreEqual(1, far.Effects.Count, "a level outside [ParamA, ParamB] stays");
        ActionEvent dispel = Area(ActionEventType.DispelNearest);
        dispel.ParamA = 1;
        dispel.ParamB = 2;
        a.Unit.ProcessActionEvents(Action(dispel), -1, 0);
        Assert.AreEqual(0, near.Effects.Count, "dispelled");
        Assert.AreEqual(1, far.Effects.Count, "the farther keeps it");
        Clear();
    }

    [Test]
    public void ProtectionEventsRefuseHitsForTheirMilliseconds()
    {
        TestCharacter a = Fighter("Guarded", 0, new Vector3(0, 0, 32000));
        TestCharacter other = Fighter("Striker", 2, new Vector3(0, 0, 32002));
        ActionEvent player = new ActionEvent { Type = (int)ActionEventType.PlayerInvulnerable, ParamC = 500 };
        a.Unit.ProcessActionEvents(Action(player), -1, 0);
        Assert.IsTrue(a.Unit.CanBeHitBy(other.Unit, 2), "only the player's unit is protected by event 21");
        a.gameObject.tag = UnitTexts.PlayerTag;
        a.Unit.ProcessActionEvents(Action(player), -1, 0);
        Assert.IsFalse(a.Unit.CanBeHitBy(other.Unit, 2), "the player's unit");
        Assert.IsTrue(Mathf.Abs(a.Unit.otherAttackerUntil - Time.time - 0.5f) < 1e-4f, "for 500 ms");
        ActionEvent anyone = new ActionEvent { Type = (int)ActionEventType.Invulnerable, ParamC = 250 };
        other.Unit.ProcessActionEvents(Action(anyone), -1, 0);
        Assert.IsFalse(other.Unit.CanBeHitBy(a.Unit, 0), "event 20 protects any unit");
        Clear();
    }

    [Test]
    public IEnumerator SlotEventsHoldReleaseAndCarryProjectiles()
    {
        TestCharacter a = Fighter("Holder", 0, new Vector3(0, 0, 33000));
        Transform spark = Made(new GameObject("Slot Spark").transform);
        ActionEvent attach = new ActionEvent { Type = (int)ActionEventType.AttachEffect, ParamA = 1, Effect = spark };
        ActionEvent release = new ActionEvent { Type = (int)ActionEventType.ReleaseEffect, ParamA = 1 };
        a.Unit.ProcessActionEvents(Action(attach), -1, 0);
        Transform held = a.Unit.attachedEffects[1];
        Assert.IsTrue(held != null, "held in slot 1");
        a.Unit.ProcessActionEvents(Action(release), -1, 0);
        Assert.IsTrue(a.Unit.attachedEffects[1] == null, "the slot is empty");
        GameObject arrowTemplate = new GameObject("Held Arrow");
        arrowTemplate.AddComponent<Rigidbody>();
        RecordingProjectile arrow = Made(arrowTemplate.AddComponent<RecordingProjectile>());
        ActionData data = Action();
        ActionEvent hit = new ActionEvent { Type = (int)ActionEventType.HitNearest, DamageKind = 1 };
        data.ProjectileHits = new[] { hit };
        data.Events = new[] { new ActionEvent { Type = (int)ActionEventType.AttachProjectile, ParamA = 0, ParamB = 0, ParamC = 0, Effect = arrow.transform } };
        a.Unit.ProcessActionEvents(data, -1, 0);
        Transform carried = a.Unit.attachedEffects[0];
        Assert.IsTrue(carried != null && !ReferenceEquals(carried, arrow.transform), "a launched copy in slot 0");
        Assert.IsTrue(ReferenceEquals(a.transform, carried.parent), "carried on the unit");
        Assert.IsTrue(carried.GetComponent<Rigidbody>().isKinematic, "held still");
        Assert.IsTrue(ReferenceEquals(a.Unit, carried.GetComponent<RecordingProjectile>().Owner), "owned by the unit");
        Assert.IsTrue(ReferenceEquals(hit, carried.GetComponent<RecordingProjectile>().Hit), "with its hit");
        data.Events = new[] { new ActionEvent { Type = (int)ActionEventType.ReleaseProjectile, ParamA = 0, ParamC = 1 } };
        a.Unit.ProcessActionEvents(data, -1, 0);
        Assert.IsTrue(a.Unit.attachedEffects[0] == null, "released");
        Assert.IsTrue(carried.parent == null, "let go of the unit");
        data.Events = new[] { new ActionEvent { Type = (int)ActionEventType.ReleaseEffect, ParamA = 3 } };
        a.Unit.ProcessActionEvents(data, -1, 0);
        GameObject heldObject = held.gameObject;
        GameObject carriedObject = carried.gameObject;
        yield return null;
        Assert.IsTrue(heldObject == null && carriedObject == null, "both released objects are destroyed");
        Clear();
    }

    [Test]
    public void HidingTheModelRestoresOnlyTheRenderersItSwitchedOff()
    {
        TestCharacter a = Fighter("Vanishing", 0, new Vector3(0, 0, 34000));
        GameObject model = new GameObject("Vanishing Model");
        model.AddComponent<Animation>();
        model.transform.parent = a.transform;
        GameObject body = new GameObject("Body");
        body.transform.parent = model.transform;
        MeshRenderer shown = body.AddComponent<MeshRenderer>();
        GameObject cape = new GameObject("Cape");
        cape.transform.parent = model.transform;
        MeshRenderer off = cape.AddComponent<MeshRenderer>();
        off.enabled = false;
        a.Unit.animation = model.GetComponent<Animation>();
        a.Unit.ProcessActionEvents(Action(new ActionEvent { Type = (int)ActionEventType.HideModel }), -1, 0);
        Assert.IsFalse(shown.enabled, "hidden");
        a.Unit.ProcessActionEvents(Action(new ActionEvent { Type = (int)ActionEventType.ShowModel }), -1, 0);
        Assert.IsTrue(shown.enabled, "shown again");
        Assert.IsFalse(off.enabled, "a renderer that was off stays off");
        Assert.AreEqual(0, a.Unit.hiddenRenderers.Count);
        Clear();
    }

    [Test]
    public void ALoopSoundTakesTheEventsVolumeAndStopsWithTheEffects()
    {
        TestCharacter a = Fighter("Singer", 0, new Vector3(0, 0, 35000));
        AudioSource source = a.gameObject.AddComponent<AudioSource>();
        a.Unit.ProcessActionEvents(Action(new ActionEvent { Type = (int)ActionEventType.StartLoopSound, ParamA = -40 }), -1, 0);
        Assert.IsTrue(Mathf.Abs(source.volume - 0.6f) < 1e-5f, "(100 + ParamA) %");
        Assert.AreEqual(2, a.Unit.loopSoundMode);
        a.Unit.ClearAttachedEffects();
        Assert.AreEqual(0, a.Unit.loopSoundMode, "cleared with the effects");
        a.Unit.ProcessActionEvents(Action(new ActionEvent { Type = (int)ActionEventType.StartLoopSound }), -1, 0);
        a.Unit.ProcessActionEvents(Action(new ActionEvent { Type = (int)ActionEventType.StopLoopSound }), -1, 0);
        Assert.AreEqual(0, a.Unit.loopSoundMode, "stopped by its event");
        Clear();
    }

    [Test]
    public void CuesReachTheHudOnlyFromThePlayersUnit()
    {
        TestCharacter a = Fighter("Cued", 0, new Vector3(0, 0, 36000));
        PlayerUnitController p = a.gameObject.AddComponent<PlayerUnitController>();
        a.Unit.tracker = p;
        TestHud hud = new TestHud();
        p.Hud = hud;
        ActionData cues = Action(new ActionEvent { Type = (int)ActionEventType.PlayerCueA }, new ActionEvent { Type = (int)ActionEventType.PlayerCueB },
            new ActionEvent { Type = (int)ActionEventType.PlayerCueC });
        a.Unit.ProcessActionEvents(cues, -1, 0);
        Assert.AreEqual(0, hud.Cues, "not the player's unit");
        a.gameObject.tag = UnitTexts.PlayerTag;
        a.Unit.ProcessActionEvents(cues, -1, 0);
        Assert.AreEqual(111, hud.Cues, "each cue once");
        Clear();
    }

    [Test]
    public void SkillCQueuesTheRequestedSkillToFollow()
    {
        TestCharacter a = Fighter("Leader In", 0, new Vector3(0, 0, 37000));
        ActionData own = Action();
        ActionData follow = Action();
        a.Unit.ownSkill = own;
        a.Definition.SkillList = new[] { follow, follow };
        a.Unit.SetAction(ActionEnum.SkillC, follow, 30, 1);
        a.Unit.Tick();
        UnitSkillCState lead = a.Unit.runningState as UnitSkillCState;
        Assert.IsTrue(lead != null && ReferenceEquals(own, lead.data), "the unit's own skill plays first");
        Assert.AreEqual(ActionEnum.SkillA, a.Unit.QueuedAction, "the requested skill waits in the queue");
        UnitActionState queued = (UnitActionState)a.Unit.queuedState;
        Assert.IsTrue(ReferenceEquals(follow, queued.data), "with its data");
        Assert.AreEqual(1, ((UnitSkillAState)queued).index, "and its cooldown slot");
        Assert.AreEqual(30f, queued.heading);
        a.transform.rotation = MathUtil.QuaternionFromAngle(75);
        a.Unit.DiscardQueuedState();
        a.Unit.SetAction(ActionEnum.SkillA, follow, 30, 1);
        a.Unit.Tick();
        UnitActionState next = a.Unit.runningState as UnitActionState;
        Assert.IsTrue(next is UnitSkillAState, "the follow-up took over");
        Assert.IsTrue(Mathf.Abs(Mathf.DeltaAngle(75, next.heading)) < 1e-3f, "facing the unit's yaw when it interrupted the lead-in: " + next.heading);
        Clear();
    }
}
