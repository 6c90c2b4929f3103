using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class ItemRecordTests
{
    // Puts table values in place for one test and restores them.
    sealed class Patch : IDisposable
    {
        readonly int[] table;
        readonly int[] kept;

        public Patch(int[] table, params int[] values)
        {
            this.table = table;
            kept = (int[])table.Clone();
            Array.Copy(values, table, Math.Min(values.Length, table.Length));
        }

        public void Dispose() { Array.Copy(kept, table, table.Length); }
    }

    static InvItemData Item(ItemDataTable d, int grade, int level)
    {
        InvItemData item = InvItemData.CreateCopy(d, 1, grade);
        item.level = level;
        return item;
    }

    [Test]
    public void StatisticsFollowTheSubKindAndAreScaledOnceAfterTheProduct()
    {
        using (Records.Scope())
        using (new Patch(UnitAttrib.GradeFactors, 20, 21))
        {
            // sub-kind, level, grade, attributes, expected (index, value) pairs
            var cases = new[]
            {
                new { sub = 4, level = 25, grade = 0, attrs = new AttribBonusData[0], expect = new[] { 22, 2, 8, 25 } },
                new { sub = 4, level = 150, grade = 0, attrs = new AttribBonusData[0], expect = new[] { 22, 10, 8, 150 } },
                new { sub = 8, level = 5, grade = 0, attrs = new[] { Records.Bonus(0, 10) }, expect = new[] { 0, 25, 4, 50 } },
                new { sub = 8, level = 5, grade = 1, attrs = new[] { Records.Bonus(0, 10) }, expect = new[] { 0, 26, 4, 52 } },
                new { sub = 6, level = 9, grade = 1, attrs = new[] { Records.Bonus(0, -30), Records.Bonus(5, 7) }, expect = new[] { 0, -31, 5, 7 } },
                new { sub = 7, level = 8, grade = 0, attrs = new[] { Records.Bonus(40, 1) }, expect = new[] { 40, 3 } },
                new { sub = 2, level = 19, grade = 0, attrs = new AttribBonusData[0], expect = new[] { 18, 1, 8, 19 } },
                new { sub = 1, level = 0, grade = 0, attrs = new[] { Records.Bonus(42, 4) }, expect = new[] { 42, 4, 43, 0 } },
            };
            foreach (var c in cases)
            {
                int[] stats = new int[44];
                Item(Records.ItemDefinition(4001, 1, c.sub, c.attrs), c.grade, c.level).ComputeStats(stats, true);
                for (int i = 0; i < c.expect.Length; i += 2)
                    Assert.AreEqual(c.expect[i + 1], stats[c.expect[i]], "sub-kind " + c.sub + " level " + c.level + " S[" + c.expect[i] + "]");
            }
        }
    }

    [Test]
    public void SlotsAddUnscaledAndOnlyWhenAsked()
    {
        using (Records.Scope())
        using (new Patch(UnitAttrib.GradeFactors, 40))
        {
            InvItemData item = Item(Records.ItemDefinition(4001, 1, 6, Records.Bonus(0, 10)), 0, 3);
            item.slots = new[] { Records.ItemDefinition(4002, 2, 0, Records.Bonus(0, 7), Records.Bonus(9, 1)), null };
            int[] with = new int[44], without = new int[44];
            item.ComputeStats(with, true);
            item.ComputeStats(without, false);
            Assert.AreEqual(27, with[0]);
            Assert.AreEqual(1, with[9]);
            Assert.AreEqual(20, without[0]);
            Assert.AreEqual(1, item.FindFreeSlot());
            Assert.AreEqual(2, item.GetSlotCount());
        }
    }

    [Test]
    public void ABadStatIndexIsSkippedAndLogged()
    {
        using (Records.Scope())
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            int[] stats = new int[44];
            Item(Records.ItemDefinition(4001, 2, 0, Records.Bonus(44, 1), Records.Bonus(-1, 1), Records.Bonus(3, 2)), 0, 0)
                .ComputeStats(stats, true);
            Assert.AreEqual(2, stats[3]);
            Assert.AreEqual(1, errors.Messages.Count);
        }
    }

    [Test]
    public void ANewItemCopiesItsDefinitionAndAFixedGradeKindTakesTheBaseGrade()
    {
        using (Records.Scope())
        {
            ItemDataTable fixedGrade = Records.ItemDefinition(4003, 3, 0);
            fixedGrade.baseGrade = 4;
            fixedGrade.copiedValue = 7;
            fixedGrade.sortValue = 2;
            InvItemData item = InvItemData.CreateCopy(fixedGrade, 5, 0);
            Assert.AreEqual(4, item.grade);
            Assert.AreEqual(5, item.count);
            Assert.IsTrue(item.isNew && item.level == 0 && item.experience == 0 && item.slots == null);
            Assert.AreEqual(7, item.copiedValue1);
            Assert.AreEqual(2, item.copiedValue2);
            Assert.AreEqual(fixedGrade.name, item.name);
            Assert.AreEqual(1, InvItemData.CreateCopy(Records.ItemDefinition(4004, 1, 1), 1, 1).grade);
        }
    }

    [Test]
    public void ExperienceRaisesOneLevelPerCallAndIsCappedAtTheLastLevel()
    {
        int[] steps = new int[ItemDataTable.ExperienceTable.Length];
        for (int i = 0; i < steps.Length; i++)
            steps[i] = 10 * (i + 1);
        using (Records.Scope())
        using (new Patch(ItemDataTable.ExperienceTable, steps))
        {
            InvItemData item = InvItemData.CreateCopy(Records.ItemDefinition(4001, 1, 1), 1, 0);
            Assert.IsTrue(item.AddExperience(100));
            Assert.AreEqual(2, item.level);
            Assert.AreEqual(80, item.experience);
            Assert.IsTrue(item.AddExperience(0));
            Assert.AreEqual(3, item.level);
            Assert.AreEqual(50, item.experience);
            Assert.IsTrue(item.AddExperience(0));
            Assert.AreEqual(10, item.experience);
            Assert.IsFalse(item.AddExperience(0));
            Assert.AreEqual(4, item.level);
            item.level = steps.Length - 1;
            Assert.IsFalse(item.AddExperience(100000));
            Assert.AreEqual(steps[steps.Length - 1], item.experience);
            Assert.AreEqual(steps.Length - 1, item.level);
        }
    }

    [Test]
    public void CloneSharesTheSlots()
    {
        using (Records.Scope())
        {
            InvItemData item = InvItemData.CreateCopy(Records.ItemDefinition(4001, 1, 1), 1, 2);
            item.slots = new ItemDataTable[2];
            item.uid = "20007";
            InvItemData copy = item.Clone();
            Assert.IsFalse(ReferenceEquals(item, copy));
            Assert.IsTrue(ReferenceEquals(item.slots, copy.slots));
            Assert.AreEqual("20007", copy.uid);
            Assert.AreEqual(2, copy.grade);
        }
    }

    static string Saved(ISaveRecord r)
    {
        SaveSerializer w = new SaveSerializer();
        w.WriteRecord(r);
        return w.ToString();
    }

    sealed class Lookup : IDisposable
    {
        readonly Func<int, ItemDataTable> items = InvItemData.FindRecord;
        readonly Func<int, SupporterDataTable> supporters = SupporterAttrib.FindRecord;

        public Lookup(ItemTableSet itemSet, SupporterTableSet supporterSet)
        {
            InvItemData.FindRecord = itemSet.LocateEntry;
            SupporterAttrib.FindRecord = supporterSet != null ? (Func<int, SupporterDataTable>)supporterSet.LocateEntry : id => null;
        }

        public void Dispose()
        {
            InvItemData.FindRecord = items;
            SupporterAttrib.FindRecord = supporters;
        }
    }

    [Test]
    public void ItemsAndSupportersSurviveTheSaveText()
    {
        using (Records.Scope())
        {
            ItemDataTable sword = Records.ItemDefinition(4001, 1, 7), gem = Records.ItemDefinition(4002, 2, 0);
            ItemTableSet items = Records.Component<ItemTableSet>("Items");
            items.SetEntries(new[] { gem, sword });
            Assert.IsTrue(items.BuildIndex());
            SupporterTableSet supporters = Records.Component<SupporterTableSet>("Supporters");
            supporters.SetEntries(new[] { Records.Supporter(3001, 5, 1) });
            supporters.BuildIndex();

            InvItemData item = InvItemData.CreateCopy(sword, 1, 3);
            item.uid = "-9000000000000000001";
            item.level = 12;
            item.experience = 40;
            item.slots = new[] { null, gem, null };
            SupporterAttrib s = SupporterAttrib.CreateSnapshot(supporters.LocateEntry(3001), 2);
            s.uid = "30004";
            s.affinity = 3;
            s.items[0] = item;
            SupporterAttrib bare = SupporterAttrib.CreateSnapshot(supporters.LocateEntry(3001), 0);
            bare.uid = "30005";
            using (new Lookup(items, supporters))
            {
                InvItemData back = new SaveDeserializer(Saved(item)).ReadRecord<InvItemData>(InvItemData.ReadNew);
                Assert.IsTrue(back.record == sword);
                Assert.AreEqual(item.uid, back.uid);
                Assert.AreEqual(3, back.grade);
                Assert.AreEqual(12, back.level);
                Assert.AreEqual(40, back.experience);
                Assert.IsTrue(back.isNew);
                Assert.AreEqual(3, back.slots.Length);
                Assert.IsTrue(back.slots[0] == null && back.slots[1] == gem && back.slots[2] == null);

                SupporterAttrib sb = new SaveDeserializer(Saved(s)).ReadRecord<SupporterAttrib>(SupporterAttrib.ReadNew);
                Assert.AreEqual(3001, sb.record.GetId());
                Assert.AreEqual("30004", sb.uid);
                Assert.AreEqual(3, sb.affinity);
                Assert.AreEqual(2, sb.grade);
                Assert.AreEqual(12, sb.items[0].level);
                Assert.IsTrue(sb.items[1] == null);
                SupporterAttrib bb = new SaveDeserializer(Saved(bare)).ReadRecord<SupporterAttrib>(SupporterAttrib.ReadNew);
                Assert.IsTrue(bb.IsEmpty());
                Assert.AreEqual(2, bb.items.Length);

                InvItemData noSlots = InvItemData.CreateCopy(gem, 9, 0);
                noSlots.uid = "1";
                Assert.IsTrue(new SaveDeserializer(Saved(noSlots)).ReadRecord<InvItemData>(InvItemData.ReadNew).slots == null);
            }
        }
    }

    [Test]
    public void AnUnknownDefinitionStopsTheLoadNamingTheId()
    {
        using (Records.Scope())
        {
            ItemDataTable sword = Records.ItemDefinition(4001, 1, 7);
            ItemTableSet items = Records.Component<ItemTableSet>("Items");
            items.SetEntries(new[] { sword });
            items.BuildIndex();
            InvItemData item = InvItemData.CreateCopy(sword, 1, 0);
            item.uid = "20001";
            item.slots = new[] { sword };
            string text = Saved(item);
            var cases = new[]
            {
                new { text = text.Replace("4001", "4077"), number = "4077" },
                new { text = text.Substring(0, text.LastIndexOf("4001")) + "4099" + text.Substring(text.LastIndexOf("4001") + 4), number = "4099" },
            };
            using (new Lookup(items, null))
            {
                foreach (var c in cases)
                {
                    SaveFormatError error = null;
                    try { new SaveDeserializer(c.text).ReadRecord<InvItemData>(InvItemData.ReadNew); }
                    catch (SaveFormatError e) { error = e; }
                    Assert.IsTrue(error != null && error.Message.Contains(c.number), c.text);
                }
                SupporterAttrib s = SupporterAttrib.CreateSnapshot(Records.Supporter(3009, 1, 0), 0);
                s.uid = "30001";
                SaveFormatError se = null;
                try { new SaveDeserializer(Saved(s)).ReadRecord<SupporterAttrib>(SupporterAttrib.ReadNew); }
                catch (SaveFormatError e) { se = e; }
                Assert.IsTrue(se != null && se.Message.Contains("3009"));
            }
        }
    }

    [Test]
    public void AUidThatIsNoNumberIsReplacedFromTheCounterWhenSaved()
    {
        using (Records.Scope())
        {
            InvItemData item = InvItemData.CreateCopy(Records.ItemDefinition(4005, 2, 0), 1, 0);
            SupporterAttrib s = SupporterAttrib.CreateSnapshot(Records.Supporter(3005, 1, 0), 0);
            item.uid = "x1";
            s.uid = "";
            long nextItem = InvItemData.nextUid, nextSupporter = SupporterAttrib.nextUid;
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                Saved(item);
                Saved(s);
                Assert.AreEqual(2, errors.Messages.Count);
                Assert.IsTrue(errors.Messages[0].Contains("4005") && errors.Messages[1].Contains("3005"));
            }
            Assert.AreEqual(nextItem.ToString(), item.uid);
            Assert.AreEqual(nextSupporter.ToString(), s.uid);
            Assert.AreEqual(nextItem + 1, InvItemData.nextUid);
            Assert.AreEqual(nextSupporter + 1, SupporterAttrib.nextUid);
        }
    }

    // Every cut of a saved supporter, and a grade outside the table, fail as a save format error.
    [Test]
    public void TruncatedOrOutOfRangeSavesFailAsFormatErrors()
    {
        using (Records.Scope())
        {
            ItemDataTable sword = Records.ItemDefinition(4001, 1, 7);
            ItemTableSet items = Records.Component<ItemTableSet>("Items");
            items.SetEntries(new[] { sword });
            items.BuildIndex();
            SupporterTableSet supporters = Records.Component<SupporterTableSet>("Supporters");
            supporters.SetEntries(new[] { Records.Supporter(3001, 5, 1) });
            supporters.BuildIndex();
            SupporterAttrib s = SupporterAttrib.CreateSnapshot(supporters.LocateEntry(3001), 2);
            s.uid = "30001";
            s.items[0] = InvItemData.CreateCopy(sword, 1, 1);
            s.items[0].uid = "20001";
            s.items[0].slots = new[] { sword, null };
            string text = Saved(s);
            using (new Lookup(items, supporters))
            {
                for (int cut = 0; cut < text.Length; cut++)
                {
                    bool failed = false;
                    try { new SaveDeserializer(text.Substring(0, cut)).ReadRecord<SupporterAttrib>(SupporterAttrib.ReadNew); }
                    catch (SaveFormatError) { failed = true; }
                    Assert.IsTrue(failed, "cut at " + cut);
                }
                s.grade = UnitAttrib.GradeFactors.Length;
                SaveFormatError error = null;
                try { new SaveDeserializer(Saved(s)).ReadRecord<SupporterAttrib>(SupporterAttrib.ReadNew); }
                catch (SaveFormatError e) { error = e; }
                Assert.IsTrue(error != null && error.Message.Contains("3001"));
                s.grade = 0;
                s.items[0].grade = -1;
                error = null;
                try { new SaveDeserializer(Saved(s)).ReadRecord<SupporterAttrib>(SupporterAttrib.ReadNew); }
                catch (SaveFormatError e) { error = e; }
                Assert.IsTrue(error != null && error.Message.Contains("4001"));
            }
        }
    }

    [Test]
    public void ItemsOrderByDefinitionId()
    {
        using (Records.Scope())
        {
            List<InvItemData> list = new List<InvItemData>();
            foreach (int id in new[] { 4005, 4001, 4003 })
                list.Add(InvItemData.CreateCopy(Records.ItemDefinition(id, 2, 0), 1, 0));
            list.Sort(InvItemData.CompareById);
            Assert.AreEqual(4001, list[0].record.id);
            Assert.AreEqual(4005, list[2].record.id);
        }
    }
}
