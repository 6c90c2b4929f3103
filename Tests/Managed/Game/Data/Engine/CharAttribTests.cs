using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class CharAttribTests
{
    static CharAttrib Plain(int maxHp, int attack, int defence)
    {
        DataTable r = Records.Character(1001);
        r.statTemplate.MaxHp = maxHp;
        r.statTemplate.Attack = attack;
        r.statTemplate.Defence = defence;
        return CharAttrib.CreateSnapshot(r, 0);
    }

    [Test]
    public void ASnapshotStartsAtTheRecordsLevelWithEmptySlots()
    {
        using (Records.Scope())
        {
            DataTable r = Records.Character(1001);
            r.baseLevel = 4;
            CharAttrib c = CharAttrib.CreateSnapshot(r, 2);
            Assert.IsTrue(c.record == r);
            Assert.AreEqual(3, c.quality, "the record's second number");
            Assert.AreEqual(2, c.rank);
            Assert.AreEqual(4, c.level);
            Assert.AreEqual(0, c.exp);
            Assert.AreEqual("", c.uid);
            Assert.IsTrue(c.primary.IsZero() && c.unitBonus.IsZero());
            Assert.AreEqual(5, c.equipment.Length);
            Assert.IsTrue(c.HasNoEquipment());
            Assert.IsFalse(ReferenceEquals(c.equipment, CharAttrib.CreateSnapshot(r, 2).equipment));
            CharAttrib copy = c.Clone();
            Assert.IsTrue(ReferenceEquals(copy.equipment, c.equipment) && ReferenceEquals(copy.primary, c.primary));
        }
    }

    [Test]
    public void ThePowerRatingTruncatesSinglePrecisionFactors()
    {
        using (Records.Scope())
        {
            UnitAttrib result = new UnitAttrib();
            Assert.AreEqual(3, Plain(20, 0, 0).ComputePower(result, null, null, null));
            Assert.AreEqual(20, result.MaxHp);
            Assert.AreEqual(17, Plain(33, 7, 3).ComputePower(result, null, null, null));
            Assert.AreEqual(7, result.Attack);
        }
    }

    [Test]
    public void ExperienceRaisesSeveralLevelsAndTheStatisticsFollow()
    {
        using (Records.Scope())
        {
            CharAttrib c = Plain(100, 10, 0);
            c.record.statGrowth.MaxHp = 10;
            UnitAttrib before = new UnitAttrib();
            c.RebuildWith(before, null, null, null);
            int needed = CharAttrib.levelExp[1] + CharAttrib.levelExp[2];
            Assert.IsTrue(c.AddExperience(needed + 5));
            Assert.AreEqual(3, c.level);
            Assert.AreEqual(5, c.exp);
            UnitAttrib after = new UnitAttrib();
            c.RebuildWith(after, null, null, null);
            Assert.IsTrue(after.MaxHp > before.MaxHp, before.MaxHp + " -> " + after.MaxHp);
            Assert.IsFalse(c.AddExperience(0));
            Assert.AreEqual(3, c.level);
        }
    }

    [Test]
    public void LevelSixtyIsTheTopAndCapsExperience()
    {
        using (Records.Scope())
        {
            CharAttrib c = Plain(1, 0, 0);
            c.level = 59;
            Assert.IsTrue(c.AddExperience(int.MaxValue / 2));
            Assert.AreEqual(60, c.level);
            Assert.AreEqual(999999, c.exp);
            Assert.IsFalse(c.AddExperience(10));
            Assert.AreEqual(999999, c.exp);
            c.level = 0;
            c.exp = 0;
            Assert.AreEqual(CharAttrib.levelExp[1] == 0, c.AddExperience(0));
            Assert.AreEqual(1, c.level, "level 0 becomes 1");
            Assert.AreEqual(61, CharAttrib.levelExp.Length);
        }
    }

    static string Saved(CharAttrib c)
    {
        SaveSerializer w = new SaveSerializer();
        w.WriteRecord(c);
        return w.ToString();
    }

    static CharAttrib Loaded(string text)
    {
        return new SaveDeserializer(text).ReadRecord<CharAttrib>(CharAttrib.Read);
    }

    sealed class Lookup : IDisposable
    {
        readonly Func<int, DataTable> kept = CharAttrib.FindRecord;
        readonly Func<int, ItemDataTable> keptItems = InvItemData.FindRecord;

        public Lookup(DataTableSet set, params ItemDataTable[] items)
        {
            CharAttrib.FindRecord = set.LocateEntry;
            InvItemData.FindRecord = id => Array.Find(items, i => i.id == id);
        }

        public void Dispose()
        {
            CharAttrib.FindRecord = kept;
            InvItemData.FindRecord = keptItems;
        }
    }

    [Test]
    public void ACharacterSurvivesTheSaveText()
    {
        using (Records.Scope())
        {
            DataTable r = Records.Character(1002);
            DataTableSet set = Records.Set(Records.Character(1001), r);
            set.BuildIndex();
            CharAttrib c = CharAttrib.CreateSnapshot(r, 1);
            c.uid = "-9223372036854775808";
            c.level = 7;
            c.exp = 12;
            c.primary.Attrib2 = 5;
            c.unitBonus.Attack = 4;
            InvItemData item = Records.Item(3);
            item.record.id = 77;
            item.level = 4;
            c.equipment[2] = item;
            using (new Lookup(set, item.record))
            {
                CharAttrib back = Loaded(Saved(c));
                Assert.IsTrue(back.record == r);
                Assert.AreEqual(c.uid, back.uid);
                Assert.AreEqual(new[] { 3, 1, 7, 12 }, new[] { back.quality, back.rank, back.level, back.exp });
                Assert.AreEqual(5, back.primary.Attrib2);
                Assert.AreEqual(4, back.unitBonus.Attack);
                Assert.AreEqual(0, back.unitBonus.MaxHp);
                Assert.AreEqual(5, back.equipment.Length);
                Assert.IsTrue(back.equipment[2] != null && back.equipment[2].record == item.record && back.equipment[2].level == 4);
                Assert.IsTrue(back.equipment[0] == null && back.equipment[4] == null);
            }
        }
    }

    [Test]
    public void NoEquipmentIsSavedAsTheNullTokenAndLoadsFiveEmptySlots()
    {
        using (Records.Scope())
        {
            DataTable r = Records.Character(1001);
            DataTableSet set = Records.Set(r);
            set.BuildIndex();
            CharAttrib c = CharAttrib.CreateSnapshot(r, 0);
            c.uid = "10001";
            string text = Saved(c);
            string nulls = SaveFormat.NullWord + "," + SaveFormat.NullWord + "," + SaveFormat.NullWord;
            Assert.IsTrue(text.Contains(nulls), text);
            using (new Lookup(set))
            {
                CharAttrib back = Loaded(text);
                Assert.AreEqual(5, back.equipment.Length);
                Assert.IsTrue(back.HasNoEquipment());
                Assert.IsTrue(back.primary != null && back.primary.IsZero());
            }
        }
    }

    [Test]
    public void AnUnknownIdFailsNamingTheId()
    {
        using (Records.Scope())
        {
            DataTable r = Records.Character(1001);
            DataTableSet set = Records.Set(r);
            set.BuildIndex();
            CharAttrib c = CharAttrib.CreateSnapshot(Records.Character(4242), 0);
            c.uid = "5";
            string text = Saved(c);
            using (new Lookup(set))
            {
                SaveFormatError e = Assert.Throws<SaveFormatError>(() => Loaded(text));
                Assert.IsTrue(e.Message.Contains("4242"), e.Message);
            }
        }
    }

    [Test]
    public void ABadUidIsReportedAndReplacedByAFreshOne()
    {
        using (Records.Scope())
        {
            DataTable r = Records.Character(1001);
            DataTableSet set = Records.Set(r);
            set.BuildIndex();
            foreach (string bad in new[] { "", "abc", "99999999999999999999", " 12", null })
            {
                CharAttrib c = CharAttrib.CreateSnapshot(r, 0);
                c.uid = bad;
                long fresh = CharAttrib.nextUid;
                string text;
                using (LogCapture errors = new LogCapture(LogType.Error))
                {
                    text = Saved(c);
                    Assert.AreEqual(1, errors.Messages.Count, "uid " + bad);
                    Assert.IsTrue(errors.Messages[0].Contains("1001"), errors.Messages[0]);
                }
                Assert.AreEqual(fresh + 1, CharAttrib.nextUid);
                using (new Lookup(set))
                    Assert.AreEqual(fresh.ToString(), Loaded(text).uid);
            }
        }
    }

    [Test]
    public void EquipmentGoesToTheFirstFittingSlot()
    {
        using (Records.Scope())
        {
            CharAttrib c = Plain(1, 0, 0);
            InvItemData first = Records.Item(3), second = Records.Item(3);
            InvItemData displaced;
            Assert.AreEqual(2, c.CanUse(first, 2, out displaced, true, false));
            Assert.IsTrue(displaced == null && c.equipment[2] == first);
            Assert.AreEqual(2, c.CanUse(second, 2, out displaced, true, false));
            Assert.IsTrue(displaced == first && c.equipment[2] == second, "the previous occupant is handed back");
            Assert.AreEqual(-1, c.CanUse(first, 1, out displaced, true, false));
            Assert.AreEqual(2, c.CanUse(first, -1, out displaced, false, false), "a full slot is still the one found");
            Assert.IsTrue(displaced == second && c.equipment[2] == second);
            Assert.IsTrue(c.IsEquipped(second) && !c.IsEquipped(first));
            Assert.AreEqual(2, c.Unequip(second));
            Assert.AreEqual(-1, c.Unequip(second));
            InvItemData heavy = Records.Item(4, 0, 9);
            Assert.IsFalse(c.CanEquip(heavy, false), "level 1 is below the item's level");
            Assert.IsTrue(c.CanEquip(heavy, true));
            InvItemData other = Records.Item(2);
            other.record.category = 2;
            Assert.IsFalse(c.CanEquip(other, true), "not equipment");
            InvItemData exclusive = Records.Item(2);
            exclusive.record.kind = 6;
            Assert.IsFalse(c.CanEquip(exclusive, true));
            c.record.kind = 6;
            Assert.IsTrue(c.CanEquip(exclusive, true));
            InvItemData gone = Records.Item(2);
            VornaEngine.Object.DestroyImmediate(gone.record.gameObject);
            Assert.IsFalse(c.CanEquip(gone, true), "a destroyed record is absent");
            c.CanUse(exclusive, -1, out displaced, true, true);
            Assert.IsFalse(c.HasNoEquipment());
            c.UnequipAll();
            Assert.IsTrue(c.HasNoEquipment());
        }
    }

    [Test]
    public void AWeaponNeedsAModelOfItsKind()
    {
        using (Records.Scope())
        {
            CharAttrib c = Plain(1, 0, 0);
            c.record.weaponModels = new[] { Records.Weapon(3), Records.Weapon(5) };
            Assert.IsFalse(c.CanEquip(Records.Item(1, 4), true));
            Assert.IsTrue(c.CanEquip(Records.Item(1, 3), true));
            Assert.IsTrue(c.CanEquip(Records.Item(1, 13), true), "kind 13 takes the kind-5 model of class 1");
            c.record.weaponModels = new[] { Records.Weapon(3) };
            Assert.IsFalse(c.CanEquip(Records.Item(1, 12), true));
        }
    }

    [Test]
    public void TheWeaponKindAndClassComeFromSlotZeroThenTheDefaultWeapon()
    {
        using (Records.Scope())
        {
            CharAttrib c = Plain(1, 100, 0);
            AttribBonusData[] firstClass = { Records.Bonus(10, 5) };
            AttribBonusData[] secondClass = { Records.Bonus(12, 7) };
            UnitAttrib result = new UnitAttrib();
            Assert.AreEqual(0, c.GetWeaponKind());
            c.RebuildWith(result, null, firstClass, null);
            Assert.AreEqual(105, result.Attack, "class 1 without any weapon");
            c.record.defaultWeapon = Records.Weapon(10);
            Assert.AreEqual(10, c.GetWeaponKind());
            c.RebuildWith(result, null, secondClass, null);
            Assert.AreEqual(107, result.Attack);
            c.equipment[0] = Records.Item(1, 2, 0);
            Assert.AreEqual(2, c.GetWeaponKind());
            c.RebuildWith(result, null, firstClass, null);
            Assert.AreEqual(105, result.Attack);
        }
    }

    [Test]
    public void BonusPairsOutsideTheArrayAreIgnoredAndLoggedOnce()
    {
        using (Records.Scope())
        {
            CharAttrib c = Plain(100, 10, 0);
            AttribBonusData[] pairs = { Records.Bonus(44, 1), Records.Bonus(-1, 1), Records.Bonus(6, 3) };
            UnitAttrib result = new UnitAttrib();
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                c.RebuildWith(result, null, pairs, null);
                c.RebuildWith(result, null, pairs, null);
                Assert.AreEqual(1, errors.Messages.Count);
            }
            Assert.AreEqual(13, result.Attack);
        }
    }

    [Test]
    public void BondsNeedTheirPartnersAndItem()
    {
        using (Records.Scope())
        {
            CharAttrib c = Plain(100, 10, 0);
            c.record.kind = 4;
            CharBondData free = new CharBondData();
            free.bonuses = new[] { Records.Bonus(6, 1) };
            CharBondData partner = new CharBondData();
            partner.partnerKindA = 4;
            partner.bonuses = new[] { Records.Bonus(6, 10) };
            CharBondData item = new CharBondData();
            item.itemKind = 9;
            item.bonuses = new[] { Records.Bonus(6, 100) };
            c.record.bonds = new[] { free, partner, item };
            List<CharAttrib> party = new List<CharAttrib> { c, null };
            UnitAttrib result = new UnitAttrib();
            c.RebuildWith(result, null, null, party);
            Assert.AreEqual(11, result.Attack, "the character itself is no partner");
            CharAttrib mate = Plain(1, 0, 0);
            mate.record.kind = 4;
            party.Add(mate);
            c.RebuildWith(result, null, null, party);
            Assert.AreEqual(21, result.Attack);
            SupporterAttrib supporter = new SupporterAttrib();
            supporter.record = Records.Character(5000, 4);
            Assert.IsTrue(c.IsBondActive(partner, null, new[] { supporter }));
            Assert.IsFalse(c.IsBondActive(partner, new[] { c }, null));
            InvItemData ring = Records.Item(2);
            ring.record.itemKind = 9;
            c.equipment[1] = ring;
            Assert.IsTrue(c.IsBondActive(item, null, null));
            c.RebuildWith(result, supporter, null, new List<CharAttrib> { c });
            Assert.AreEqual(121, result.Attack, "the supporter's kind stands in for a partner");
        }
    }

    [Test]
    public void ThePrimaryPathAddsGrowthAboveTheBaseLevelAndTheSupportersBonus()
    {
        using (Records.Scope())
        {
            CharAttrib c = Plain(100, 0, 0);
            c.record.usesPrimary = true;
            c.record.basePrimary.Attrib0 = 10;
            c.record.primaryGrowth.Attrib0 = 2;
            c.primary.Attrib0 = 1;
            c.level = 4;
            CharPrimaryAttrib total = new CharPrimaryAttrib();
            c.ComputePrimary(total);
            Assert.AreEqual(10 + 1 + 3 * 2, total.Attrib0);
            CharPrimaryAttrib extra = new CharPrimaryAttrib();
            extra.Attrib0 = 3;
            UnitAttrib withExtra = new UnitAttrib(), expected = new UnitAttrib();
            c.FillUnitAttrib(withExtra, extra);
            total.Attrib0 += 3;
            UnitAttrib.ComputeFromPrimary(expected, total, c.record.statTemplate, 4, 0);
            Assert.AreEqual(expected.Attack, withExtra.Attack);
            Assert.IsTrue(expected.Attack > 0);
            c.level = 0;
            c.ComputePrimary(total);
            Assert.AreEqual(11, total.Attrib0, "no growth below the base level");
        }
    }

    [Test]
    public void PrimaryAttributesSaveAndReadInOrder()
    {
        using (Records.Scope())
        {
            CharPrimaryAttrib p = new CharPrimaryAttrib();
            p.Attrib0 = 1; p.Attrib1 = -2; p.Attrib2 = 3; p.Attrib3 = int.MinValue;
            SaveSerializer w = new SaveSerializer();
            w.WriteRecord(p);
            CharPrimaryAttrib back = new SaveDeserializer(w.ToString()).ReadRecord<CharPrimaryAttrib>(CharPrimaryAttrib.Read);
            Assert.AreEqual(new[] { 1, -2, 3, int.MinValue }, new[] { back.Get(0), back.Get(1), back.Get(2), back.Get(3) });
            Assert.AreEqual(0, back.Get(4));
            Assert.AreEqual(0, back.Get(-1));
            Assert.IsFalse(back.IsZero());
        }
    }
}
