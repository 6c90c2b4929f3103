using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class HeroCharacterTests
{
    static HeroCharacter Hero(CharAttrib c)
    {
        return Hero<DressingUnit>(c);
    }

    static HeroCharacter Hero<TUnit>(CharAttrib c) where TUnit : Unit
    {
        GameObject go = new GameObject("Hero");
        Unit unit = go.AddComponent<TUnit>();
        HeroCharacter hero = go.AddComponent<HeroCharacter>();
        unit.character = hero;
        hero.Unit = unit;
        hero.character = c;
        return hero;
    }

    static CharAttrib Character(int kind = 0)
    {
        DataTable r = Records.Character(1001, kind);
        r.statTemplate.MaxHp = 50;
        r.statTemplate.MaxSp = 30;
        r.statTemplate.Attack = 10;
        return CharAttrib.CreateSnapshot(r, 0);
    }

    static void Destroy(HeroCharacter hero)
    {
        VornaEngine.Object.DestroyImmediate(hero.gameObject);
    }

    static ActionData Skill(int costA, int costB, int costC)
    {
        GameObject go = new GameObject("Skill");
        ActionData skill = go.AddComponent<ActionData>();
        skill.CostA = costA;
        skill.CostB = costB;
        skill.CostC = costC;
        return skill;
    }

    [Test]
    public void SkillsNeedMoreOfPoolAThanTheyCost()
    {
        using (Records.Scope())
        {
            HeroCharacter hero = Hero(Character());
            ActionData skill = Skill(3, 5, 2);
            hero.SetVitals(3, 5);
            hero.Hp = 399;
            Assert.IsFalse(hero.CanUseSkill(-1, skill), "399 / 100 is not above 3");
            hero.Hp = 400;
            Assert.IsTrue(hero.CanUseSkill(-1, skill));
            hero.Sp = 4;
            Assert.IsFalse(hero.CanUseSkill(-1, skill));
            hero.Sp = 5;
            hero.Charge = 1;
            Assert.IsFalse(hero.CanUseSkill(-1, skill));
            hero.Charge = 2;
            hero.UseSkill(-1, skill);
            Assert.AreEqual(100, hero.Hp);
            Assert.AreEqual(0, hero.Sp);
            Assert.AreEqual(0, hero.Charge);
            hero.character = null;
            Assert.IsFalse(hero.CanUseSkill(-1, skill), "no record, no skills");
            Destroy(hero);
            VornaEngine.Object.DestroyImmediate(skill.gameObject);
        }
    }

    [Test]
    public void ACopiedCharacterWithAnEmptyCooldownListStartsItsSkillsReady()
    {
        using (Records.Scope())
        {
            HeroCharacter hero = Hero(Character());
            hero.Cooldowns = new float[0];
            Assert.IsTrue(hero.IsSkillReady(0), "no cooldown started yet");
            Assert.AreEqual(0f, hero.GetCooldownRemaining(2));
            ActionData skill = Skill(0, 0, 0);
            skill.Cooldown = 5;
            hero.StartCooldown(1, skill);
            Assert.IsFalse(hero.IsSkillReady(1));
            Assert.IsTrue(hero.IsSkillReady(0), "the others stay ready");
            Assert.IsTrue(Mathf.Abs(hero.GetCooldownRemaining(1) - 5) < 0.01f);
            hero.StartCooldown(3, skill);
            Assert.IsFalse(hero.IsSkillReady(1), "growing the list keeps what was started");
            Destroy(hero);
            VornaEngine.Object.DestroyImmediate(skill.gameObject);
        }
    }

    [Test]
    public void TheDamageModifierScalesAndNeverTurnsNegative()
    {
        using (Records.Scope())
        {
            HeroCharacter hero = Hero(Character());
            hero.SetExtraBonuses(new[] { Records.Bonus(38, -150) });
            Assert.AreEqual(0, hero.ModifyDamage(150, true));
            Assert.AreEqual(150, hero.ModifyDamage(150, false));
            hero.SetExtraBonuses(new[] { Records.Bonus(38, 20) });
            hero.InvalidateModifiers();
            Assert.AreEqual(180, hero.ModifyDamage(150, true));
            Destroy(hero);
        }
    }

    [Test]
    public void PoolBRegenerationStaysWithinItsRange()
    {
        using (Records.Scope())
        {
            HeroCharacter hero = Hero(Character());
            hero.SetVitals(50, 25);
            hero.SetExtraBonuses(new[] { Records.Bonus(40, 4), Records.Bonus(41, 50) });
            hero.RegeneratePoolB();
            Assert.AreEqual(30, hero.Sp, "25 + 6 stops at the maximum 30");
            hero.SetExtraBonuses(new[] { Records.Bonus(40, -40) });
            hero.InvalidateModifiers();
            hero.RegeneratePoolB();
            Assert.AreEqual(0, hero.Sp);
            hero.SetExtraBonuses(new[] { Records.Bonus(40, 10), Records.Bonus(41, -300) });
            hero.InvalidateModifiers();
            hero.RegeneratePoolB();
            Assert.AreEqual(0, hero.Sp, "a percent below -100 gives nothing");
            Destroy(hero);
        }
    }

    [Test]
    public void StatisticsComeFromTheCharacterOrAreReset()
    {
        using (Records.Scope())
        {
            CharAttrib c = Character();
            HeroCharacter hero = Hero(c);
            Assert.AreEqual(50, hero.GetBaseAttrib().MaxHp);
            Assert.IsTrue(hero.BaseLoaded);
            Assert.IsTrue(hero.GetRecord() == c.record && hero.GetDefinition() == (ICharacterDefinition)c.record);
            hero.character = null;
            hero.InvalidateBase();
            Assert.AreEqual(1, hero.GetBaseAttrib().MaxHp, "the reset record");
            Assert.IsTrue(hero.GetRecord() == null);
            Destroy(hero);
        }
    }

    [Test]
    public void ABondNeedingTheSupportersKindHoldsWithOnlyThatSupporter()
    {
        using (Records.Scope())
        {
            CharAttrib c = Character();
            CharBondData bond = new CharBondData();
            bond.partnerKindA = 8;
            bond.bonuses = new[] { Records.Bonus(6, 5) };
            c.record.bonds = new[] { bond };
            HeroCharacter hero = Hero(c);
            hero.Unit.group = new List<Unit> { hero.Unit };
            Assert.AreEqual(10, hero.GetAttrib().Attack);
            SupporterAttrib supporter = new SupporterAttrib();
            supporter.record = Records.Character(3001, 8);
            supporter.bonuses = new[] { Records.Bonus(6, 100) };
            hero.SetSupporter(supporter);
            hero.InvalidateModifiers();
            Assert.AreEqual(115, hero.GetAttrib().Attack, "the supporter's own bonus and the bond");
            int count = 0;
            foreach (SupporterAttrib s in hero.SupporterSequence())
                count++;
            foreach (SupporterAttrib s in hero.SupporterSequence())
                count++;
            Assert.AreEqual(2, count, "every enumeration starts afresh");
            Destroy(hero);
        }
    }

    [Test]
    public void ThePlayersCharactersOfAListAreWalkedLazily()
    {
        using (Records.Scope())
        {
            CharAttrib first = Character(), second = Character();
            HeroCharacter a = Hero(first), b = Hero(second);
            GameObject enemyObject = new GameObject("Enemy");
            Unit enemy = enemyObject.AddComponent<Unit>();
            UnitList list = new UnitList { a.Unit, enemy, null, b.Unit };
            IEnumerable<CharAttrib> characters = list.PlayerCharacters;
            list.Remove(b.Unit);
            List<CharAttrib> seen = new List<CharAttrib>(characters);
            Assert.AreEqual(1, seen.Count, "walked when enumerated, not when asked");
            list.Add(b.Unit);
            seen = new List<CharAttrib>(characters);
            Assert.IsTrue(seen.Count == 2 && seen[0] == first && seen[1] == second);
            IEnumerator walk = ((IEnumerable)characters).GetEnumerator();
            Assert.Throws<NotSupportedException>(() => walk.Reset());
            Assert.AreEqual(0, new List<CharAttrib>(new UnitList { enemy }.PlayerCharacters).Count);
            Destroy(a);
            Destroy(b);
            VornaEngine.Object.DestroyImmediate(enemyObject);
        }
    }

    [Test]
    public void TheModelIsDressedWithTheWeaponAndEachSlot()
    {
        using (Records.Scope())
        {
            CharAttrib c = Character();
            c.record.defaultWeapon = Records.Weapon(2);
            c.record.attachment = new WeaponAttachment();
            c.record.attachment.offset = new Vector3(1, 0, 0);
            HeroCharacter hero = Hero(c);
            DressingUnit unit = (DressingUnit)hero.Unit;
            hero.DressModel();
            Assert.AreEqual("weapon 2 variant 0 offset 1", string.Join("|", unit.Calls.ToArray()));
            unit.Calls.Clear();
            InvItemData sword = Records.Item(1, 5);
            sword.record.weaponModel = Records.Weapon(5);
            sword.record.modelVariant = 3;
            sword.record.attachOffset = new Vector3(7, 0, 0);
            InvItemData helmet = Records.Item(2);
            helmet.record.effectPrefab = new GameObject("Glow");
            helmet.record.partTransform = new GameObject("Helmet part").AddComponent<TransformResourceLoader>();
            helmet.record.boneName = "Head";
            c.equipment[0] = sword;
            c.equipment[1] = helmet;
            unit.Effects.Add(4);
            hero.DressModel();
            Assert.AreEqual("weapon 5 variant 3 offset 7|slot 1 at Head|create effect 1|start effect 1|stop effect 4",
                string.Join("|", unit.Calls.ToArray()));
            VornaEngine.Object.DestroyImmediate(helmet.record.effectPrefab);
            VornaEngine.Object.DestroyImmediate(helmet.record.partTransform.gameObject);
            Destroy(hero);
        }
    }

    [Test]
    public void TheRecordsAttackSetOfItsWeaponsKindBecomesTheUnits()
    {
        using (Records.Scope())
        {
            CharAttrib c = Character();
            ActionData swing = Skill(0, 0, 0);
            UnitAttackSet bare = new UnitAttackSet { Kind = 0, Attacks = new[] { swing } };
            UnitAttackSet sword = new UnitAttackSet { Kind = 2, Attacks = new ActionData[0] };
            c.record.attackSets = new[] { sword, bare };
            c.record.defaultWeapon = Records.Weapon(0);
            HeroCharacter hero = Hero<Unit>(c);
            Unit unit = hero.Unit;
            hero.DressModel();
            Assert.IsTrue(ReferenceEquals(bare, unit.attackSet), "bare hands take the unarmed set");
            Assert.IsNull(unit.weaponEffect, "and wear nothing");
            c.record.defaultWeapon = Records.Weapon(2);
            hero.DressModel();
            Assert.IsTrue(ReferenceEquals(sword, unit.attackSet), "a weapon takes the set of its kind");
            VornaEngine.Object.DestroyImmediate(swing.gameObject);
            Destroy(hero);
        }
    }
}
