using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class CharacterBaseTests
{
    [Test]
    public void AwakeAndStartSetTheVitals()
    {
        GameObject go = new GameObject("Fresh");
        TestUnit unit = go.AddComponent<TestUnit>();
        TestCharacter c = go.AddComponent<TestCharacter>();
        Assert.IsTrue(c.Unit == unit, "the unit is found at creation");
        Assert.AreEqual(100, c.Hp);
        Assert.AreEqual(300, c.Sp);
        Assert.AreEqual(0, c.Charge);
        Assert.IsFalse(c.IsDead);
        Assert.AreEqual(44, c.Modifiers.Length);
        Assert.AreEqual(0, c.Effects.Count);
        c.Base.MaxHp = 250;
        c.Base.MaxSp = 100;
        c.Definition = new TestDefinition();
        c.Start();
        Assert.AreEqual(25000, c.Hp);
        Assert.AreEqual(300, c.Sp, "vitals are set after the attributes, unclamped");
        Assert.AreEqual(20, c.Charge);
        Assert.AreEqual(250, c.HitPoints);
        float phase = c.NextTick - Time.time;
        Assert.IsTrue(phase >= 0.1f && phase <= 0.9f, "tick phase " + phase);
        Assert.IsTrue(unit.ModelDefinition == c.Definition, "the model is set up with the definition");
        Battlers.Destroy(c);
    }

    [Test]
    public void StartKeepsVitalsSetBeforeAndSkipsTheModelWithoutADefinition()
    {
        TestCharacter c = Battlers.Character("Saved", 500, 0);
        c.SetVitals(7, 9);
        c.Start();
        Assert.AreEqual(700, c.Hp);
        Assert.AreEqual(9, c.Sp);
        Assert.IsNull(((TestUnit)c.Unit).ModelDefinition);
        Battlers.Destroy(c);
    }

    [Test]
    public void DerivedAttributesAreRebuiltOnlyAfterInvalidation()
    {
        TestCharacter c = Battlers.Character("Lazy", 1000, 10);
        c.Base.Attack = 10;
        Assert.AreEqual(10, c.GetAttrib().Attack);
        int loads = c.Loads;
        c.GetAttrib();
        c.GetModifier(6);
        Assert.AreEqual(loads, c.Loads, "no reload without invalidation");
        StatusEffectDef sharper = Battlers.Effect(6, 5, 100);
        Assert.IsTrue(c.AddEffect(sharper, true));
        Assert.AreEqual(15, c.GetAttrib().Attack);
        Assert.AreEqual(5, c.GetModifier(6));
        Assert.AreEqual(10, c.GetBaseAttrib().Attack, "the base stays");
        StatusEffectDef weaker = Battlers.Effect(0, -500, 100);
        Assert.IsTrue(c.AddEffect(weaker, true));
        Assert.AreEqual(500, c.GetAttrib().MaxHp);
        Assert.AreEqual(50000, c.Hp, "hit points above a lowered maximum are clamped");
        c.Base.Attack = 30;
        c.InvalidateBase();
        Assert.AreEqual(35, c.GetAttrib().Attack);
        Assert.AreEqual(loads + 1, c.Loads);
        Battlers.Destroy(c, sharper, weaker);
    }

    [Test]
    public void TheWeaponKindSelectsTheDisplayedAttackSlots()
    {
        System.Func<int, int> kept = CharacterBase.WeaponKindToIndex;
        TestCharacter c = Battlers.Character("Armed", 1000, 0);
        try
        {
            CharacterBase.WeaponKindToIndex = kind => kind == 5 ? 1 : 0;
            c.Base.Attack = 10;
            c.SetExtra(10, 7);
            Assert.AreEqual(10, c.GetAttrib().Attack, "no weapon");
            c.Unit.weaponEffect = new GameObject("Blade").AddComponent<EffectBehaviour>();
            c.Unit.weaponEffect.WeaponKind = 5;
            Assert.AreEqual(5, c.GetWeaponKind());
            c.InvalidateAttrib(null, null);
            Assert.AreEqual(17, c.GetAttrib().Attack);
            Assert.AreEqual(10, c.ComputeHitStats(0).AttackLow, "hits take their own kind");
            Assert.AreEqual(17, c.ComputeHitStats(1).AttackHigh);
        }
        finally
        {
            CharacterBase.WeaponKindToIndex = kept;
            Battlers.Destroy(c, c.Unit.weaponEffect);
        }
    }

    [Test]
    public void AWeakerEffectReplacesAStrongerOneOfItsKindAndNothingElseGetsIn()
    {
        TestCharacter c = Battlers.Character("Buffed", 1000, 0);
        StatusEffectDef ten = Battlers.Effect(6, 10, 100);
        StatusEffectDef five = Battlers.Effect(6, 5, 100);
        StatusEffectDef twenty = Battlers.Effect(6, 20, 100);
        StatusEffectDef tenAgain = Battlers.Effect(6, 10, 100);
        StatusEffectDef otherGroup = Battlers.Effect(6, 20, 100);
        otherGroup.Group = 1;
        StatusEffectDef minus = Battlers.Effect(6, -3, 100);
        Assert.IsTrue(c.AddEffect(ten, true));
        Assert.IsFalse(c.AddEffect(twenty, true), "stronger is refused");
        Assert.IsFalse(c.AddEffect(tenAgain, true), "a renewal is refused");
        Assert.AreEqual(1, c.Effects.Count);
        Assert.IsTrue(c.AddEffect(five, false), "a dry run says yes");
        Assert.IsTrue(c.Effects.Count == 1 && c.Effects[0].Def == ten, "and changes nothing");
        Assert.IsTrue(c.AddEffect(five, true));
        Assert.IsTrue(c.Effects.Count == 1 && c.Effects[0].Def == five, "the weaker one replaced it");
        Assert.IsTrue(c.AddEffect(otherGroup, true), "another group is another kind");
        Assert.IsTrue(c.AddEffect(minus, true), "another sign is another kind");
        Assert.AreEqual(22, c.GetModifier(6));
        Assert.IsFalse(c.AddEffect(null, true), "no definition");
        Assert.AreEqual(3, c.Effects.Count);
        Battlers.Destroy(c, ten, five, twenty, tenAgain, otherGroup, minus);
    }

    [Test]
    public void ExpiredEffectsAreDroppedEvenByADryRun()
    {
        TestCharacter c = Battlers.Character("Fading", 1000, 0);
        StatusEffectDef instant = Battlers.Effect(6, 5, 0);
        StatusEffectDef other = Battlers.Effect(8, 5, 100);
        Assert.IsTrue(c.AddEffect(instant, true));
        Assert.AreEqual(Time.time, c.NextEffectExpiry);
        Assert.IsTrue(c.AddEffect(other, false));
        Assert.AreEqual(0, c.Effects.Count, "the expired effect went, nothing came");
        Assert.AreEqual(float.MaxValue, c.NextEffectExpiry);
        Assert.AreEqual(0, c.GetModifier(6));
        Battlers.Destroy(c, instant, other);
    }

    [Test]
    public IEnumerator EffectsExpireInTheUpdate()
    {
        TestCharacter c = Battlers.Character("Ticking", 1000, 0);
        StatusEffectDef brief = Battlers.Effect(6, 5, 0.05f);
        StatusEffectDef lasting = Battlers.Effect(8, 5, 1000);
        c.AddEffect(lasting, true);
        c.AddEffect(brief, true);
        float expiry = c.NextEffectExpiry;
        Assert.AreEqual(Time.time + 0.05f, expiry);
        for (int frame = 0; frame < 600 && c.Effects.Count == 2; frame++)
            yield return null;
        Assert.IsTrue(Time.time >= expiry, "gone only once its time came");
        Assert.AreEqual(1, c.Effects.Count);
        Assert.IsTrue(c.Effects[0].Def == lasting);
        Assert.AreEqual(c.Effects[0].ExpiresAt, c.NextEffectExpiry);
        Battlers.Destroy(c, brief, lasting);
    }

    [Test]
    public IEnumerator AfterAPauseTheTicksCatchUpOnePerFrame()
    {
        TestCharacter c = Battlers.Character("Sleeper", 1000, 0);
        c.Start();
        yield return null;
        c.NextTick = Time.time - 2.5f;
        int before = c.Ticks;
        float start = c.NextTick;
        yield return null;
        Assert.AreEqual(before + 1, c.Ticks, "one tick in the first frame");
        Assert.AreEqual(start + 1, c.NextTick);
        for (int frame = 0; frame < 10 && c.NextTick <= Time.time; frame++)
            yield return null;
        Assert.IsTrue(c.NextTick > Time.time, "caught up");
        Assert.IsTrue(c.Ticks - before >= 3, "at least three ticks: " + (c.Ticks - before));
        Battlers.Destroy(c);
    }

    [Test]
    public void DispelsSpareThePermanentAndLevelsOutsideTheRange()
    {
        TestCharacter c = Battlers.Character("Dispelled", 1000, 0);
        StatusEffectDef[] defs = new StatusEffectDef[5];
        int[] levels = { 0, 1, 2, 3, 4 };
        for (int i = 0; i < defs.Length; i++)
        {
            defs[i] = Battlers.Effect(i, 1, 100);
            defs[i].DispelLevel = levels[i];
            c.AddEffect(defs[i], true);
        }
        defs[2].Permanent = true;
        Assert.IsTrue(c.RemoveEffects(1, 3, false));
        Assert.AreEqual(5, c.Effects.Count, "a dry dispel");
        Assert.IsTrue(c.RemoveEffects(1, 3, true));
        Assert.AreEqual(new[] { 0, 2, 4 }, new[] { c.Effects[0].Def.DispelLevel, c.Effects[1].Def.DispelLevel, c.Effects[2].Def.DispelLevel });
        Assert.IsFalse(c.RemoveEffects(1, 3, true), "nothing left to dispel");
        c.ClearEffects(true);
        Assert.IsTrue(c.Effects.Count == 1 && c.Effects[0].Def == defs[2], "clearing keeps the permanent");
        c.RemoveEffectAt(5);
        c.RemoveEffectAt(-1);
        Assert.AreEqual(1, c.Effects.Count, "out-of-range removal is ignored");
        c.ClearEffects(false);
        Assert.AreEqual(0, c.Effects.Count);
        Battlers.Destroy(c);
        Battlers.Destroy(defs);
    }

    [Test]
    public IEnumerator EffectVisualsGoOnTheBoneOrTheCharacter()
    {
        TestCharacter bare = Battlers.Character("Bare", 1000, 0);
        bare.transform.position = new Vector3(5, 0, 0);
        TestCharacter modelled = Battlers.Character("Modelled", 1000, 0);
        Transform model = new GameObject(BattleConstants.ModelChildName).transform;
        model.parent = modelled.transform;
        Transform hand = new GameObject("Hand").transform;
        hand.parent = new GameObject("Arm").transform;
        hand.parent.parent = model;
        Transform prefab = new GameObject("Glow").transform;
        prefab.localPosition = new Vector3(0, 2, 0);
        prefab.localScale = new Vector3(3, 3, 3);
        StatusEffectDef onHand = Battlers.Effect(6, 1, 100);
        onHand.VisualPrefab = prefab;
        onHand.BoneName = "Hand";
        StatusEffectDef onFoot = Battlers.Effect(8, 1, 100);
        onFoot.VisualPrefab = prefab;
        onFoot.BoneName = "Foot";

        Assert.IsTrue(bare.AddEffect(onHand, true));
        Transform loose = bare.Effects[0].Visual;
        Assert.IsTrue(loose != null && loose.parent == null, "no model: unparented");
        Assert.IsTrue(loose.position == new Vector3(5, 0, 0), "at the character, got " + loose.position);

        Assert.IsTrue(modelled.AddEffect(onHand, true) && modelled.AddEffect(onFoot, true));
        Transform onBone = modelled.Effects[0].Visual;
        Transform onSelf = modelled.Effects[1].Visual;
        Assert.IsTrue(onBone.parent == hand, "on the named bone");
        Assert.IsTrue(onSelf.parent == modelled.transform, "a missing bone puts it on the character");
        Assert.IsTrue(onSelf.localPosition == prefab.localPosition && onSelf.localScale == prefab.localScale, "the prefab's local pose");

        GameObject visualObject = onBone.gameObject;
        modelled.RemoveEffectAt(0);
        yield return null;
        Assert.IsTrue(visualObject == null, "removing the effect destroys its visual");
        Battlers.Destroy(bare, modelled, prefab, onHand, onFoot, loose);
    }

    [Test]
    public void CooldownsNeedADefinitionAndMakeOneSlotPerSkillPlusOne()
    {
        TestCharacter c = Battlers.Character("Caster", 1000, 0);
        Assert.IsFalse(c.IsSkillReady(-1), "no definition, not even slot -1");
        ActionData skill = new GameObject("Skill").AddComponent<ActionData>();
        skill.Cooldown = 4;
        c.Definition = new TestDefinition { SkillList = new[] { skill, skill }, StaggerValue = 3 };
        Assert.IsTrue(c.IsSkillReady(-1) && c.IsSkillReady(1), "no cooldowns yet");
        Assert.AreEqual(0f, c.GetCooldownRemaining(1));
        c.StartCooldown(-1, skill);
        Assert.IsNull(c.Cooldowns, "a negative slot is ignored");
        c.StartCooldown(1, skill);
        Assert.AreEqual(3, c.Cooldowns.Length);
        Assert.IsFalse(c.IsSkillReady(1));
        Assert.IsTrue(c.IsSkillReady(0) && c.IsSkillReady(2), "other slots start ready");
        Assert.IsTrue(Mathf.Abs(c.GetCooldownRemaining(1) - 4) < 1e-3f, "remaining " + c.GetCooldownRemaining(1));
        Assert.AreEqual(0f, c.GetCooldownRemaining(2));
        c.SetExtra(39, 2);
        Assert.AreEqual(5, c.GetStaggerResist());
        c.Definition = null;
        Assert.AreEqual(2, c.GetStaggerResist(), "no definition, the modifier alone");
        Battlers.Destroy(c, skill);
    }
}
