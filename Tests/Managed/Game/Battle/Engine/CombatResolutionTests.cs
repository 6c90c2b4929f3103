using System;
using VornaEngine;
using VornaTest;
using Random = VornaEngine.Random;

[TestFixture]
public class CombatResolutionTests
{
    class HitCase
    {
        public string Name;
        public int Seed = 1;
        public int Defence = 20;
        public int Kind = 1;
        public int Low = 100, High = 100, Critical;
        public int PercentBonus, FlatBonus, AmplifyBonus;
        public int[] Own = new int[0];
        public int[] Attacker;
        public int Expected;
    }

    static void SetSlots(TestCharacter c, int[] pairs)
    {
        for (int i = 0; i < pairs.Length; i += 2)
            c.SetExtra(pairs[i], pairs[i + 1]);
    }

    [Test]
    public void HitsRollTheirDamageFromTheSharedGenerator()
    {
        HitCase[] cases =
        {
            new HitCase { Name = "plain", Expected = 80 },
            new HitCase { Name = "critical on seed 6", Seed = 6, Expected = 0x20000A0 },
            new HitCase { Name = "defence above the damage", Defence = 200, Expected = 1 },
            new HitCase { Name = "resistance 100", Own = new[] { 33, 100 }, Expected = 1 },
            new HitCase { Name = "kind 1 resistance adds", Own = new[] { 33, 60, 34, 40 }, Expected = 1 },
            new HitCase { Name = "kind 2 ignores kind 1 resistance", Kind = 2, Own = new[] { 33, 60, 34, 40 }, Expected = 32 },
            new HitCase { Name = "own kind defence", Own = new[] { 14, 30 }, Expected = 50 },
            new HitCase { Name = "percent and flat bonus", PercentBonus = 50, FlatBonus = 10, Expected = 140 },
            new HitCase { Name = "amplify bonus", AmplifyBonus = 100, Expected = 160 },
            new HitCase { Name = "amplify bonus below -100", AmplifyBonus = -300, Expected = 1 },
            new HitCase { Name = "attacker amplification", Attacker = new[] { 30, 50 }, Expected = 120 },
            new HitCase { Name = "attacker kind amplification", Attacker = new[] { 30, 50, 31, 50 }, Expected = 160 },
            new HitCase { Name = "kind 2 amplification slot", Kind = 2, Attacker = new[] { 31, 50 }, Expected = 80 },
            new HitCase { Name = "attacker without a character", Attacker = new int[0], Expected = 80 },
            new HitCase { Name = "high below low", High = 10, Expected = 80 },
            new HitCase { Name = "another kind rolls nothing but still hits", Kind = 3, Defence = 0, Expected = 1 },
        };
        foreach (HitCase c in cases)
        {
            TestCharacter defender = Battlers.Character("Defender", 1000, c.Defence);
            SetSlots(defender, c.Own);
            TestCharacter attackerCharacter = null;
            Unit attacker = null;
            if (c.Attacker != null)
            {
                attacker = new GameObject("Attacker").AddComponent<Unit>();
                if (c.Attacker.Length > 0)
                {
                    attackerCharacter = attacker.gameObject.AddComponent<TestCharacter>();
                    attacker.character = attackerCharacter;
                    SetSlots(attackerCharacter, c.Attacker);
                }
            }
            Random.seed = c.Seed;
            int result = defender.TakeHit(attacker, c.Kind, Battlers.Stats(c.Low, c.High, c.Critical), c.PercentBonus, c.FlatBonus, c.AmplifyBonus);
            Assert.AreEqual(c.Expected, result, c.Name);
            Assert.AreEqual(100000 - (result & 0xFFFFFF) * 100, defender.Hp, c.Name + ": hit points");
            Battlers.Destroy(defender, attacker);
        }
    }

    [Test]
    public void KindZeroAndDeadTargetsAnswerZeroAndDrawNothing()
    {
        Random.seed = 1;
        float first = Random.value;
        TestCharacter defender = Battlers.Character("Defender", 1000, 20);
        Random.seed = 1;
        Assert.AreEqual(0, defender.TakeHit(null, 0, Battlers.Stats(100, 100, 0), 0, 0, 0));
        Assert.AreEqual(first, Random.value, "kind 0 drew");
        defender.Die(null);
        Random.seed = 1;
        Assert.AreEqual(0, defender.TakeHit(null, 1, Battlers.Stats(100, 100, 0), 0, 0, 0));
        Assert.AreEqual(first, Random.value, "a dead target drew");
        Battlers.Destroy(defender);
    }

    [Test]
    public void AHitDrawsTwoWordsEvenWithoutASpread()
    {
        Random.seed = 1;
        Random.Range(0, 100);
        Random.Range(0, 100);
        float third = Random.value;
        TestCharacter defender = Battlers.Character("Defender", 1000, 20);
        Random.seed = 1;
        defender.TakeHit(null, 1, Battlers.Stats(100, 100, 0), 0, 0, 0);
        Assert.AreEqual(third, Random.value);
        Battlers.Destroy(defender);
    }

    [Test]
    public void ADeathWithoutAnyReceiverLogsNothing()
    {
        int logged = 0;
        Application.RegisterLogCallback((text, stack, type) => logged++);
        TestCharacter c = Battlers.Character("Unheard", 1000, 0);
        try
        {
            c.Die(null);
            c.Revive(true);
            c.Die(Battlers.Character("Killer", 10, 0).Unit);
        }
        finally
        {
            Application.RegisterLogCallback(null);
        }
        Assert.IsTrue(c.IsDead);
        Assert.AreEqual(0, logged, "messages logged");
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        Battlers.Destroy(c, GameObject.Find("Killer").transform);
    }

    [Test]
    public void TheCriticalChanceStaysBetweenOneAndEightyPercent()
    {
        TestCharacter defender = Battlers.Character("Defender", 1000000, 0);
        int[][] cases = { new[] { 0, 2, 30 }, new[] { 50, 430, 570 }, new[] { 200, 760, 840 } };
        foreach (int[] c in cases)
        {
            int criticals = 0;
            for (int seed = 1; seed <= 1000; seed++)
            {
                Random.seed = seed;
                if ((defender.TakeHit(null, 1, Battlers.Stats(10, 10, c[0]), 0, 0, 0) & CharacterBase.CriticalBit) != 0)
                    criticals++;
                defender.Hp = 100000000;
            }
            Assert.IsTrue(criticals >= c[1] && criticals <= c[2], "critical " + c[0] + ": " + criticals + " of 1000");
        }
        Battlers.Destroy(defender);
    }

    [Test]
    public void TheRollSpansTheAttackRange()
    {
        TestCharacter defender = Battlers.Character("Defender", 1000000, 0);
        int lowest = int.MaxValue, highest = int.MinValue;
        for (int seed = 1; seed <= 500; seed++)
        {
            Random.seed = seed;
            int result = defender.TakeHit(null, 1, Battlers.Stats(50, 150, 0), 0, 0, 0);
            defender.Hp = 100000000;
            if ((result & CharacterBase.CriticalBit) != 0)
                continue;
            int damage = result & 0xFFFFFF;
            lowest = Math.Min(lowest, damage);
            highest = Math.Max(highest, damage);
        }
        Assert.IsTrue(lowest >= 50 && lowest < 60, "lowest " + lowest);
        Assert.IsTrue(highest <= 150 && highest > 140, "highest " + highest);
        Battlers.Destroy(defender);
    }

    [Test]
    public void DamageEqualToTheRemainingHitPointsKillsAndTellsTheKiller()
    {
        TestCharacter defender = Battlers.Character("Defender", 1000, 20);
        DeathRecorder recorder = defender.gameObject.AddComponent<DeathRecorder>();
        TestCharacter killer = Battlers.Character("Killer", 1000, 0);
        StatusEffectDef lasting = Battlers.Effect(20, 5, 100);
        StatusEffectDef permanent = Battlers.Effect(24, 5, 100);
        permanent.Permanent = true;
        Assert.IsTrue(defender.AddEffect(lasting, true) && defender.AddEffect(permanent, true), "effects added");
        defender.SetVitals(80, 0);
        Random.seed = 1;
        Assert.AreEqual(0x8000000 | 80, defender.TakeHit(killer.Unit, 1, Battlers.Stats(100, 100, 0), 0, 0, 0));
        Assert.IsTrue(defender.IsDead, "dead");
        Assert.AreEqual(0, defender.Hp);
        Assert.AreEqual(1, recorder.Killers.Count, "one death message");
        Assert.IsTrue(ReferenceEquals(killer.Unit, recorder.Killers[0]), "the killer travels with the message");
        Assert.AreEqual(1, killer.Kills, "the killer is told");
        Assert.AreEqual(1, defender.Effects.Count, "only the permanent effect survives death");
        Assert.IsTrue(defender.Effects[0].Def == permanent, "the permanent one");
        defender.ApplyDamage(null, 5);
        defender.Die(null);
        Assert.AreEqual(1, recorder.Killers.Count, "a dead character dies once");
        Assert.AreEqual(0, defender.Hp);
        Battlers.Destroy(defender, killer, lasting, permanent);
    }

    [Test]
    public void OneHitPointShortOfDeathSurvives()
    {
        TestCharacter defender = Battlers.Character("Defender", 1000, 20);
        defender.SetVitals(81, 0);
        Random.seed = 1;
        Assert.AreEqual(80, defender.TakeHit(null, 1, Battlers.Stats(100, 100, 0), 0, 0, 0));
        Assert.IsFalse(defender.IsDead);
        defender.ApplyDamage(null, 0);
        defender.Hp = 150;
        defender.ApplyDamage(null, 1);
        Assert.IsTrue(defender.IsDead, "half a hit point left is death");
        Battlers.Destroy(defender);
    }

    [Test]
    public void HealsRespectLifeFullnessAndTheirModifiers()
    {
        TestCharacter c = Battlers.Character("Patient", 1000, 0);
        Assert.AreEqual(CharacterBase.FullBit, c.Heal(null, 50, 0, false, true), "full hit points");
        Assert.AreEqual(100000, c.Hp);
        c.Hp = 50000;
        Assert.AreEqual(5, c.Heal(null, 5, 0, false, true));
        Assert.AreEqual(50500, c.Hp);
        Assert.AreEqual(100, c.Heal(null, 0, 10, false, true), "ten percent of the maximum");
        Assert.AreEqual(60500, c.Hp);
        Assert.AreEqual(1, c.Heal(null, 0, 0, false, true), "at least one hit point");
        Assert.AreEqual(60600, c.Hp);
        Assert.AreEqual(0, c.Heal(null, 0, 0, true, true), "a revive on the living");
        TestCharacter healer = Battlers.Character("Healer", 10, 0);
        healer.SetExtra(36, 50);
        c.SetExtra(37, 50);
        Assert.AreEqual(8, c.Heal(healer.Unit, 4, 0, false, false), "given and received percents");
        Assert.AreEqual(60600, c.Hp, "a dry run changes nothing");
        Assert.AreEqual(999999, c.Heal(null, 1000000000, 0, false, true), "points are capped");
        Assert.AreEqual(100000, c.Hp, "and the maximum holds");
        Battlers.Destroy(c, healer);
    }

    [Test]
    public void ReviveBringsTheDeadBackWithTwoHitPoints()
    {
        TestCharacter c = Battlers.Character("Fallen", 1000, 0);
        c.Die(null);
        Assert.AreEqual(0, c.Heal(null, 100, 0, false, true), "a normal heal on the dead");
        Assert.IsTrue(c.Revive(false), "a dry revive");
        Assert.IsTrue(c.IsDead && c.Hp == 0, "the dry run changes nothing");
        Unit.AllUnits.Clear();
        Assert.IsTrue(c.Revive(true));
        Assert.IsFalse(c.IsDead);
        Assert.AreEqual(200, c.Hp);
        Assert.IsTrue(Unit.AllUnits.Contains(c.Unit) && c.Unit.IsAlive, "the unit is active again");
        Assert.IsFalse(c.Revive(true), "the living cannot be revived");
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        TestCharacter frail = Battlers.Character("Frail", 1, 0);
        frail.Die(null);
        Assert.AreEqual(0x8000000 | 1, frail.Heal(null, 0, 0, true, true));
        Assert.AreEqual(100, frail.Hp, "a maximum of one");
        Battlers.Destroy(c, frail);
    }

    [Test]
    public void UsingAnItemDryRunsWithoutChangingAnything()
    {
        TestCharacter c = Battlers.Character("Patient", 1000, 0);
        c.Base.MaxSp = 200;
        c.InvalidateBase();
        c.Hp = 50000;
        c.Sp = 100;
        TestItem potion = new TestItem { RecoveryList = new[] { new RecoveryEntry { HealFlat = 10, SpFlat = 10, SpPercent = 10 } } };
        Assert.IsTrue(c.UseItem(potion, false, false));
        Assert.AreEqual(50000, c.Hp);
        Assert.AreEqual(100, c.Sp);
        Assert.IsTrue(c.UseItem(potion, true, true));
        Assert.AreEqual(51000, c.Hp);
        Assert.AreEqual(100, c.Sp, "skill points skipped");
        Assert.IsTrue(c.UseItem(potion, false, true));
        Assert.AreEqual(130, c.Sp, "10 + 10 % of 200");
        TestItem revive = new TestItem { RecoveryList = new[] { new RecoveryEntry { Revive = true } } };
        Assert.IsFalse(c.UseItem(revive, false, true), "a revive item on the living does nothing");
        c.Hp = 100000;
        c.Sp = 200;
        Assert.IsFalse(c.UseItem(potion, false, false), "nothing to heal");
        StatusEffectDef low = Battlers.Effect(6, 5, 100);
        low.DispelLevel = 2;
        StatusEffectDef negative = Battlers.Effect(8, -5, 100);
        negative.DispelLevel = -2;
        TestItem scroll = new TestItem { EffectList = new[] { low } };
        Assert.IsTrue(c.UseItem(scroll, false, false));
        Assert.AreEqual(0, c.Effects.Count, "a dry run adds no effect");
        Assert.IsTrue(c.UseItem(scroll, false, true) && c.AddEffect(negative, true));
        TestItem cleanse = new TestItem { RecoveryList = new[] { new RecoveryEntry { DispelCode = -2 } } };
        Assert.IsTrue(c.UseItem(cleanse, false, true));
        Assert.AreEqual(1, c.Effects.Count);
        Assert.IsTrue(c.Effects[0].Def == low, "code -2 dispels levels -2 to -1");
        cleanse.RecoveryList[0].DispelCode = 1;
        Assert.IsFalse(c.UseItem(cleanse, false, true), "code 1 does not reach level 2");
        cleanse.RecoveryList[0].DispelCode = 2;
        Assert.IsTrue(c.UseItem(cleanse, false, true));
        Assert.AreEqual(0, c.Effects.Count);
        Assert.IsFalse(c.UseItem(null, false, true), "no item");
        Battlers.Destroy(c, low, negative);
    }

    [Test]
    public void EveryTickRegeneratesAndChargesUpToTwenty()
    {
        TestCharacter c = Battlers.Character("Resting", 1000, 0);
        c.Base.MaxSp = 200;
        c.InvalidateBase();
        c.SetVitals(10, 0);
        c.Charge = 18;
        c.Tick();
        Assert.AreEqual(3, c.Sp);
        Assert.AreEqual(19, c.Charge);
        c.Tick();
        c.Tick();
        Assert.AreEqual(9, c.Sp);
        Assert.AreEqual(20, c.Charge, "the charge stops at 20");
        Assert.AreEqual(1000, c.Hp, "no regeneration without modifiers");
        c.SetExtra(26, 2);
        c.SetExtra(27, 10);
        c.SetExtra(28, 5);
        c.SetExtra(29, 10);
        c.Tick();
        Assert.AreEqual(1000 + 200 + 10000, c.Hp);
        Assert.AreEqual(9 + 5 + 3 + 20, c.Sp);
        c.Hp = 99990;
        c.Sp = 199;
        c.Tick();
        Assert.AreEqual(100000, c.Hp, "clamped to the maximum");
        Assert.AreEqual(200, c.Sp);
        Battlers.Destroy(c);
    }

    [Test]
    public void AnInactiveCharacterRegeneratesFaster()
    {
        TestCharacter c = Battlers.Character("Benched", 1000, 0);
        c.SetVitals(10, 0);
        c.gameObject.active = false;
        c.Tick();
        Assert.AreEqual(1000 + 200 + 500, c.Hp, "+2 flat and +0.5 % of the maximum");
        Battlers.Destroy(c);
    }

    [Test]
    public void ADrainingModifierKillsWithNoKiller()
    {
        TestCharacter c = Battlers.Character("Poisoned", 1000, 0);
        DeathCounter counter = c.gameObject.AddComponent<DeathCounter>();
        c.SetVitals(3, 0);
        c.SetExtra(26, -5);
        c.Tick();
        Assert.IsTrue(c.IsDead, "dead on the first tick");
        Assert.AreEqual(1, counter.Deaths, "the death message, without a killer");
        int sp = c.Sp;
        c.Tick();
        Assert.AreEqual(sp, c.Sp, "the dead do not tick");
        Battlers.Destroy(c);
    }
}
