using System;
using System.Collections.Generic;
using System.Text;
using VornaEngine;
using VornaTest;

[TestFixture]
public class ItemCharSupporterInfoTests
{
    // Sections 0-15 with lines "s.i"; the format texts carry their arguments in brackets.
    static TextTable Texts()
    {
        Dictionary<string, string> formats = new Dictionary<string, string> {
            { "0.95", "A({0},{1})" }, { "0.96", "B({0},{1})" }, { "0.97", "C({0},{1})" }, { "0.101", "F({0})" },
            { "0.102", "D({0},{1})" }, { "0.103", "E({0},{1})" }, { "15.47", "G({0})" }, { "15.25", "X({0})" }, { "2.3", "N({0})" } };
        StringBuilder text = new StringBuilder("Tests\n");
        for (int s = 0; s < 16; s++)
        {
            text.Append('[').Append(s).Append("]\n");
            for (int i = 0; i < 110; i++)
            {
                string key = s + "." + i, value;
                text.Append(formats.TryGetValue(key, out value) ? value : key).Append('\n');
            }
        }
        TextTable table = new TextTable();
        Assert.IsTrue(table.ParseText(text.ToString()));
        return table;
    }

    static ItemCharSupporterInfo ItemEntry(int id, int kind, int subKind, int grade = 0, int level = 0, params AttribBonusData[] pairs)
    {
        ItemDataTable d = Records.ItemDefinition(id, kind, subKind, pairs);
        InvItemData item = InvItemData.CreateCopy(d, 5, grade);
        item.level = level;
        ItemCharSupporterInfo e = new ItemCharSupporterInfo();
        e.InitWithItem(item);
        return e;
    }

    static ItemCharSupporterInfo CharacterEntry(int id, int grade, int level)
    {
        DataTable d = Records.Character(id, 9);
        d.value4 = 2;
        d.sortKey = 11;
        CharAttrib c = CharAttrib.CreateSnapshot(d, grade);
        c.level = level;
        ItemCharSupporterInfo e = new ItemCharSupporterInfo();
        e.InitWithCharacter(c);
        return e;
    }

    static ItemCharSupporterInfo SupporterEntry(int id, int grade, SupporterLevelRecord level = null)
    {
        SupporterDataTable d = Records.Supporter(id, 6, 1, 2);
        d.value2 = 4;
        d.value4 = 3;
        if (level != null)
            d.lowLevel = level;
        ItemCharSupporterInfo e = new ItemCharSupporterInfo();
        e.InitWithSupporter(SupporterAttrib.CreateSnapshot(d, grade));
        return e;
    }

    struct Line
    {
        public bool ok;
        public string first, second;
        public int value, mode;

        public override string ToString()
        {
            return ok ? first + "|" + second + "|" + value + "|" + mode : "none";
        }
    }

    static string[] Describe(ItemCharSupporterInfo e, TextTable texts, bool compact)
    {
        string[] result = new string[5];
        for (int n = -1; n < 4; n++)
        {
            Line l;
            l.ok = e.BuildDescription(texts, n, out l.first, out l.second, out l.value, out l.mode, compact);
            result[n + 1] = l.ToString();
        }
        return result;
    }

    [Test]
    public void AnEmptyEntryAnswersNothing()
    {
        TextTable texts = Texts();
        ItemCharSupporterInfo e = new ItemCharSupporterInfo();
        Assert.IsFalse(ItemCharSupporterInfo.IsSet(null));
        Assert.IsFalse(ItemCharSupporterInfo.IsSet(e));
        Assert.IsTrue(e.IsEmpty());
        Assert.AreEqual(new[] { 0, 0, 0, 0, 0, 0, 0, 0 }, new[] { e.GetId(), e.GetKind(), e.GetPictureIndex(), e.GetSortKey(), e.GetAffinity(), e.GetCount(), e.GetLevel(), e.GetRarity() });
        Assert.AreEqual("", e.GetKindText(texts));
        Assert.IsTrue(e.GetTableEntry() == null && e.GetItemPayload() == null);
        Assert.IsFalse(e.IsStackable() || e.IsUpgradable() || e.IsNotEquipment());
        string label;
        int number;
        Assert.IsFalse(e.GetCountLabel(texts, out label, out number));
        Assert.IsFalse(ItemCharSupporterInfo.CanRaiseGrade(e) || ItemCharSupporterInfo.CanLevelUp(e) || ItemCharSupporterInfo.IsEquipment(e));
        Assert.AreEqual(new[] { "none", "none", "none", "none", "none" }, Describe(e, texts, false));
    }

    // Names past the end of a short table, or of a section it lacks, read as empty texts.
    [Test]
    public void AShortTableGivesEmptyNames()
    {
        using (Records.Scope())
        {
            TextTable texts = new TextTable();
            texts.ParseText("Short\n[0]\n[1]\n[2]\n[3]\n[4]\n[5]\n[6]\n[7]\nseven\n");
            ItemCharSupporterInfo stone = ItemEntry(4205, 2, 0), hero = CharacterEntry(1004, 1, 1);
            stone.item.record.nameIndex = 4;
            Assert.AreEqual("", stone.GetKindText(texts), "no section 11");
            Assert.AreEqual("", hero.GetKindText(texts), "line 2 of a one-line section");
            hero.GetCharacter().record.value4 = 0;
            Assert.AreEqual("seven", hero.GetKindText(texts));
            Assert.AreEqual("", stone.GetKindText(null));
        }
    }

    [Test]
    public void EachKindAnswersFromItsOwnRecord()
    {
        using (Records.Scope())
        {
            TextTable texts = Texts();
            ItemCharSupporterInfo sword = ItemEntry(4001, 1, 1, 2, 7), gem = ItemEntry(4002, 3, 0), potion = ItemEntry(4003, 2, 0);
            sword.item.record.nameIndex = 5;
            sword.item.record.sortValue = 8;
            sword.item.record.baseGrade = 3;
            gem.item.record.baseGrade = 1;
            ItemCharSupporterInfo hero = CharacterEntry(1001, 2, 12), helper = SupporterEntry(3001, 1);
            string label;
            int number;

            Assert.AreEqual(new[] { 4001, 0, 5, 8, 0, 8, 2, 3 }, new[] { sword.GetId(), sword.GetKind(), sword.GetPictureIndex(), sword.GetSortKey(), sword.GetAffinity(), sword.GetCount(), sword.GetLevel(), sword.GetRarity() });
            Assert.AreEqual("11.5", sword.GetKindText(texts));
            Assert.IsTrue(sword.GetCountLabel(texts, out label, out number));
            Assert.AreEqual("0.18" + ListTexts.CountSuffix, label);
            Assert.AreEqual(8, number);
            Assert.IsTrue(potion.GetCountLabel(texts, out label, out number));
            Assert.AreEqual("15.9" + ListTexts.CountSuffix, label);
            Assert.AreEqual(5, number, "the count of other items");
            Assert.AreEqual(0, potion.GetCount());
            Assert.IsTrue(sword.IsStackable() && gem.IsStackable() && !potion.IsStackable() && !potion.IsUpgradable());
            Assert.IsTrue(!sword.IsNotEquipment() && gem.IsNotEquipment());
            Assert.IsTrue(ItemCharSupporterInfo.IsEquipment(sword) && !ItemCharSupporterInfo.IsEquipment(gem));
            gem.item.record.group = 6;
            Assert.IsTrue(ItemCharSupporterInfo.IsKind3Of(gem, 6) && !ItemCharSupporterInfo.IsKind3Of(gem, 5) && !ItemCharSupporterInfo.IsKind3Of(sword, 0));

            Assert.AreEqual(4, gem.GetRarity(), "kind 3 with the table switch on");
            bool saved = GameAssets.TableSwitch1;
            GameAssets.TableSwitch1 = false;
            Assert.AreEqual(1, gem.GetRarity());
            GameAssets.TableSwitch1 = saved;

            Assert.AreEqual(new[] { 1001, 1, 9, 11, 3, 12, 2, 4 }, new[] { hero.GetId(), hero.GetKind(), hero.GetPictureIndex(), hero.GetSortKey(), hero.GetAffinity(), hero.GetCount(), hero.GetLevel(), hero.GetRarity() });
            Assert.AreEqual("7.2", hero.GetKindText(texts));
            Assert.IsTrue(hero.GetCountLabel(texts, out label, out number));
            Assert.AreEqual(12, number);
            Assert.AreEqual(new[] { 3001, 2, 6, 2, 4, 0, 1, 3 }, new[] { helper.GetId(), helper.GetKind(), helper.GetPictureIndex(), helper.GetSortKey(), helper.GetAffinity(), helper.GetCount(), helper.GetLevel(), helper.GetRarity() });
            Assert.AreEqual("7.3", helper.GetKindText(texts));
            Assert.IsFalse(helper.GetCountLabel(texts, out label, out number));
            Assert.IsTrue(label == "" && number == 0);

            sword.Clear();
            Assert.IsTrue(sword.IsEmpty() && sword.item == null && sword.GetId() == 0);
        }
    }

    [Test]
    public void GradesRiseBelowTheCeilingAndLevelsBelowTheTables()
    {
        using (Records.Scope())
        {
            Func<int, bool> saved = ItemCharSupporterInfo.HasExtraAmount;
            try
            {
                ItemCharSupporterInfo sword = ItemEntry(4001, 1, 1, 2), gem = ItemEntry(4002, 3, 0), potion = ItemEntry(4003, 2, 0);
                sword.item.record.baseGrade = 3;
                Assert.IsTrue(ItemCharSupporterInfo.CanRaiseGrade(sword));
                sword.item.grade = 3;
                Assert.IsFalse(ItemCharSupporterInfo.CanRaiseGrade(sword));
                Assert.IsFalse(ItemCharSupporterInfo.CanRaiseGrade(potion));
                Assert.IsFalse(ItemCharSupporterInfo.CanRaiseGrade(gem), "no extra amount");
                ItemCharSupporterInfo.HasExtraAmount = id => id == 4002;
                Assert.IsTrue(ItemCharSupporterInfo.CanRaiseGrade(gem));
                Assert.IsFalse(ItemCharSupporterInfo.CanRaiseGrade(null));
                Assert.IsTrue(ItemCharSupporterInfo.CanRaiseGrade(SupporterEntry(3001, 2)));
                Assert.IsFalse(ItemCharSupporterInfo.CanRaiseGrade(SupporterEntry(3002, 3)));

                int last = ItemDataTable.ExperienceTable.Length - 1;
                sword.item.level = last - 1;
                Assert.IsTrue(ItemCharSupporterInfo.CanLevelUp(sword));
                sword.item.level = last;
                Assert.IsFalse(ItemCharSupporterInfo.CanLevelUp(sword));
                Assert.IsFalse(ItemCharSupporterInfo.CanLevelUp(potion) || ItemCharSupporterInfo.CanLevelUp(SupporterEntry(3003, 0)));
                Assert.IsTrue(ItemCharSupporterInfo.CanLevelUp(CharacterEntry(1001, 0, CharAttrib.levelExp.Length - 2)));
                Assert.IsFalse(ItemCharSupporterInfo.CanLevelUp(CharacterEntry(1002, 0, CharAttrib.levelExp.Length - 1)));
            }
            finally
            {
                ItemCharSupporterInfo.HasExtraAmount = saved;
            }
        }
    }

    [Test]
    public void EquipmentLinesMergeTheThreeSharedStatistics()
    {
        using (Records.Scope())
        {
            TextTable texts = Texts();
            ItemCharSupporterInfo e = ItemEntry(4001, 1, 0, 0, 0,
                Records.Bonus(2, -1), Records.Bonus(42, 4), Records.Bonus(5, 7), Records.Bonus(6, 3), Records.Bonus(12, 0), Records.Bonus(43, 5));
            e.item.record.copiedValue = 9;
            e.InitWithItem(e.item);
            Assert.AreEqual(new[] { "none", "0.104|0.104|9|0", "0.53|0.536|0|2", "14.5|14.5|7|1", "none" }, Describe(e, texts, false));
            Assert.AreEqual("0.53|6|0|2", Describe(e, texts, true)[2], "the switch shows the sum alone");
            e.item.record.copiedValue = 0;
            e.item.record.bonuses = new[] { Records.Bonus(6, 3), Records.Bonus(43, 5), Records.Bonus(12, 2) };
            e.InitWithItem(e.item);
            Assert.AreEqual(new[] { "none", "0.53|0.534|0|2", "none", "14.12|14.12|2|0", "none" }, Describe(e, texts, false),
                "a later shared statistic answers false");
        }
    }

    [Test]
    public void OtherItemKindsHaveTheirOwnLines()
    {
        using (Records.Scope())
        {
            TextTable texts = Texts();
            ItemCharSupporterInfo gem = ItemEntry(4002, 3, 0, 0, 0, Records.Bonus(2, -3), Records.Bonus(5, -4));
            gem.item.record.group = 7;
            gem.item.record.group2 = 8;
            Assert.AreEqual(new[] { "none", "14.5|14.5|-4|1", "none", "G(4.7)/4.8|G(4.7)/4.8|0|2", "none" }, Describe(gem, texts, false));
            Assert.AreEqual("15.51|4.7|0|2", Describe(gem, texts, true)[3]);
            gem.item.record.group2 = 7;
            Assert.AreEqual("G(4.7)|G(4.7)|0|2", Describe(gem, texts, false)[3]);
            gem.item.record.bonuses = new[] { Records.Bonus(1, 1), Records.Bonus(3, 2), Records.Bonus(4, 3) };
            Assert.AreEqual("14.4|14.4|3|0", Describe(gem, texts, false)[3], "a third pair takes line 2");

            ItemCharSupporterInfo scroll = ItemEntry(4005, 5, 0);
            Assert.AreEqual(new[] { "none", "15.94|15.94|0|2", "none", "none", "none" }, Describe(scroll, texts, false));

            ItemCharSupporterInfo potion = ItemEntry(4003, 2, 0, 0, 0, Records.Bonus(1, 1));
            ItemEffectEntry first = new ItemEffectEntry(), second = new ItemEffectEntry();
            first.value1 = 3; first.value2 = 4; first.flag = true; first.value3 = 5; first.sign = -1;
            second.value1 = 0; second.value2 = 0; second.value4 = 6;
            potion.item.record.effects = new[] { first, second };
            Assert.AreEqual(new[] { "none", "none", "|C(3,4)|0|2", "|D(5,0)|0|2", "|0.99|0|2" }, Describe(potion, texts, false),
                "counted from the number of pairs");
            potion.item.record.bonuses = null;
            Assert.AreEqual(new[] { "none", "|C(3,4)|0|2", "|D(5,0)|0|2", "|0.99|0|2", "|E(0,6)|0|2" }, Describe(potion, texts, false));
        }
    }

    [Test]
    public void CharacterAndSupporterLines()
    {
        using (Records.Scope())
        {
            TextTable texts = Texts();
            ItemCharSupporterInfo hero = CharacterEntry(1001, 0, 3);
            hero.character.record.basePrimary.Set(0, 10);
            hero.character.record.basePrimary.Set(1, 20);
            hero.character.record.primaryGrowth.Set(1, 2);
            Assert.AreEqual(new[] { "none", "0.40|0.40|10|0", "0.41|0.41|24|0", "none", "none" }, Describe(hero, texts, false));

            SupporterLevelRecord r = new SupporterLevelRecord();
            r.primary = new CharPrimaryAttrib();
            r.primary.Set(2, 5);
            r.attributes = new[] { Records.Bonus(2, -1), Records.Bonus(3, 6) };
            SupporterSkill skill = new SupporterSkill();
            skill.value = 1.5f;
            SkillEffectNumbers numbers = Records.Component<SkillEffectNumbers>("Numbers");
            numbers.formatIndex = 3;
            numbers.value = 40;
            numbers.amount = 2.9f;
            SupporterSkillEffect plain = new SupporterSkillEffect(), linked = new SupporterSkillEffect(), unknown = new SupporterSkillEffect(), sign = new SupporterSkillEffect();
            plain.kind = 14; plain.value1 = 1; plain.value2 = 0;
            linked.kind = 16; linked.linked = numbers;
            unknown.kind = 30;
            sign.kind = 19; sign.value1 = -1; sign.value2 = 2;
            skill.effects = new[] { plain, unknown, linked, sign };
            r.skills = new[] { skill };
            ItemCharSupporterInfo helper = SupporterEntry(3001, 0, r);
            string number = 1.5f.ToString();
            Assert.AreEqual(new[] { "none", "0.42|0.42|5|0", "14.3|14.3|6|1", "15.20|A(1,0)|0|2",
                "15.20|N(40)" + ListTexts.NoticeSeparator + "F(2)" + ListTexts.SkillNumberSeparator + "X(" + number + ")|0|2" }, Describe(helper, texts, false));
            skill.effects = new[] { sign };
            Assert.AreEqual("15.20|0.100|0|2", Describe(helper, texts, false)[3]);
        }
    }

    [Test]
    public void TheOrderingsCompareAKeyOnlyWhenBothQualifyAndEndWithTheId()
    {
        using (Records.Scope())
        {
            ItemCharSupporterInfo a = ItemEntry(4009, 1, 2, 1), b = ItemEntry(4001, 1, 2, 1);
            a.item.record.sortValue = b.item.record.sortValue = 3;
            InfoComparer[] all = { new InfoComparerLevelAsc(), new InfoComparerLevelDesc(), new InfoComparerSortAsc(), new InfoComparerSortDesc(),
                new InfoComparerKind(), new InfoComparerCountAsc(), new InfoComparerCountDesc(), new InfoComparerMarked() };
            foreach (InfoComparer c in all)
            {
                Assert.IsTrue(c.Compare(a, b) > 0 && c.Compare(b, a) < 0, c.GetType().Name);
                Assert.AreEqual(0, c.Compare(a, a));
            }

            ItemCharSupporterInfo low = ItemEntry(4005, 1, 1, 0), high = ItemEntry(4004, 1, 1, 2), potion = ItemEntry(4003, 2, 1, 0);
            low.item.record.sortValue = 9;
            Assert.IsTrue(new InfoComparerLevelAsc().Compare(low, high) < 0 && new InfoComparerLevelDesc().Compare(low, high) > 0);
            Assert.IsTrue(new InfoComparerSortAsc().Compare(low, high) > 0 && new InfoComparerSortDesc().Compare(low, high) < 0);
            Assert.IsTrue(new InfoComparerLevelAsc().Compare(potion, high) < 0, "a potion is not stackable: its id decides");
            potion.item.record.sortValue = 100;
            Assert.IsTrue(new InfoComparerSortAsc().Compare(potion, low) < 0);

            List<ItemCharSupporterInfo> list = new List<ItemCharSupporterInfo> {
                SupporterEntry(3001, 0), CharacterEntry(1002, 0, 1), ItemEntry(4020, 3, 0), CharacterEntry(1001, 0, 1), ItemEntry(4011, 1, 7), ItemEntry(4012, 1, 7), ItemEntry(4013, 1, 2) };
            list[4].item.record.sortValue2 = 5;
            list[5].item.record.sortValue2 = 1;
            ItemCharSupporterInfo.SortList(list, new InfoComparerKind());
            Assert.AreEqual(new[] { 4020, 4013, 4012, 4011, 1001, 1002, 3001 }, list.ConvertAll(e => e.GetId()).ToArray());

            CollectionEntry owned = new CollectionEntry(), missing = new CollectionEntry();
            owned.InitWithCharacter(CharacterEntry(1009, 0, 1).character);
            owned.owned = true;
            missing.InitWithCharacter(CharacterEntry(1003, 0, 1).character);
            list = new List<ItemCharSupporterInfo> { CharacterEntry(1000, 0, 1), missing, owned };
            ItemCharSupporterInfo.SortList(list, new InfoComparerMarked());
            Assert.AreEqual(new[] { 1009, 1003, 1000 }, list.ConvertAll(e => e.GetId()).ToArray());

            ItemCharSupporterInfo young = CharacterEntry(1005, 0, 2), old = CharacterEntry(1006, 0, 9);
            Assert.IsTrue(new InfoComparerCountAsc().Compare(young, old) < 0 && new InfoComparerCountDesc().Compare(young, old) > 0);
        }
    }

    [Test]
    public void TheCountAndExtraListsCheckForAnAmountAboveZero()
    {
        using (Records.Scope())
        {
            ItemCountList counts = Records.Component<ItemCountList>("Counts");
            ExtraAmountTable extra = Records.Component<ExtraAmountTable>("Extra");
            Assert.IsFalse(counts.Check(4001) || extra.Lookup(4001));
            counts.entries = new[] { new ItemCountList.Entry { id = 4001, count = 0 }, new ItemCountList.Entry { id = 4002, count = 2 } };
            extra.pairs = new[] { new ExtraAmountTable.Pair { id = 4001, amount = 0 }, new ExtraAmountTable.Pair { id = 4002, amount = 1 } };
            Assert.IsTrue(!counts.Check(4001) && counts.Check(4002) && !counts.Check(4003));
            Assert.IsTrue(!extra.Lookup(4001) && extra.Lookup(4002) && !extra.Lookup(4003));
        }
    }
}
