using System;
using VornaEngine;
using VornaTest;

[TestFixture]
public class SupporterTests
{
    static InvItemData Equipment(int subKind, int restriction = 0)
    {
        ItemDataTable d = Records.ItemDefinition(4001, 1, subKind);
        d.supporterRestriction = restriction;
        return InvItemData.CreateCopy(d, 1, 0);
    }

    [Test]
    public void AnEmptyMatchingSlotIsPreferredElseTheLastMatchingOneIsReplaced()
    {
        using (Records.Scope())
        {
            SupporterAttrib s = SupporterAttrib.CreateSnapshot(Records.Supporter(3001, 6, 0), 0);
            InvItemData ring = Equipment(7), first = Equipment(8), second = Equipment(8), replaced;
            Assert.AreEqual(0, s.TryEquip(ring, -1, out replaced, true));
            Assert.AreEqual(1, s.TryEquip(first, -1, out replaced, true));
            Assert.IsTrue(replaced == null);
            Assert.AreEqual(1, s.TryEquip(second, -1, out replaced, true));
            Assert.IsTrue(ReferenceEquals(first, replaced));
            Assert.IsTrue(ReferenceEquals(second, s.items[1]) && ReferenceEquals(ring, s.items[0]));
            Assert.AreEqual(1, s.TryEquip(first, -1, out replaced, false));
            Assert.IsTrue(ReferenceEquals(second, s.items[1]), "no apply leaves the slot");
            Assert.AreEqual(-1, s.TryEquip(first, 0, out replaced, true));
            Assert.AreEqual(-1, s.TryEquip(Equipment(8, 5), -1, out replaced, true), "restricted to model 5");
            Assert.AreEqual(1, s.TryEquip(Equipment(8, 6), -1, out replaced, false));
            InvItemData gem = InvItemData.CreateCopy(Records.ItemDefinition(4009, 2, 8), 1, 0);
            Assert.IsFalse(s.CanEquip(gem));
            bool raised = false;
            try { s.TryEquip(first, 2, out replaced, true); }
            catch (IndexOutOfRangeException) { raised = true; }
            Assert.IsTrue(raised);
            Assert.AreEqual(-1, s.Unequip(first));
            Assert.AreEqual(1, s.Unequip(second));
            Assert.IsTrue(s.items[1] == null && !s.HasItem(second) && s.HasItem(ring));
            s.ResetSlots();
            Assert.IsTrue(s.IsEmpty());
        }
    }

    [Test]
    public void ThePowerBonusIsDividedOnceAndTheBonusAffinityTakesTwentyFourTwentieths()
    {
        int[] power = GameDataConstants.SupporterPower, grades = UnitAttrib.GradeFactors;
        int keptPower = power[1], keptGrade = grades[2], keptAffinity = GameDataSets.BonusAffinity;
        power[1] = 100;
        grades[2] = 10;
        try
        {
            using (Records.Scope())
            {
                SupporterDataTable d = Records.Supporter(3001, 1, 1, 1);
                d.lowLevel.attributes = new[] { Records.Bonus(3, 4), Records.Bonus(50, 9) };
                SupporterAttrib s = SupporterAttrib.CreateSnapshot(d, 2);
                s.items[1] = Equipment(8);
                s.items[1].level = 1;
                var cases = new[] { new { affinity = 0, bonus = 0, s40 = 50 }, new { affinity = 4, bonus = 4, s40 = 60 },
                                    new { affinity = 4, bonus = 5, s40 = 50 }, new { affinity = 0, bonus = 0, s40 = 50 } };
                foreach (var c in cases)
                {
                    s.affinity = c.affinity;
                    GameDataSets.BonusAffinity = c.bonus;
                    int[] stats = new int[44];
                    s.AddStats(stats);
                    Assert.AreEqual(c.s40, stats[40], "affinity " + c.affinity);
                    Assert.AreEqual(4, stats[3]);
                    Assert.AreEqual(3 * grades[0] / 20, stats[0], "the equipped item");
                }
            }
        }
        finally
        {
            power[1] = keptPower;
            grades[2] = keptGrade;
            GameDataSets.BonusAffinity = keptAffinity;
        }
    }

    [Test]
    public void TheLevelRecordChangesAtTheMaximumGrade()
    {
        using (Records.Scope())
        {
            int[] bases = { 0, 1, 2, 3, 5 }, max = { 2, 3, 3, 3, 5 };
            for (int i = 0; i < bases.Length; i++)
                Assert.AreEqual(max[i], Records.Supporter(3001, 1, bases[i]).GetMaxGrade(), "base " + bases[i]);
            SupporterDataTable d = Records.Supporter(3002, 1, 1);
            d.lowLevel.thirdAttributes = new[] { Records.Bonus(7, 1) };
            d.highLevel.thirdAttributes = new[] { Records.Bonus(7, 2) };
            d.highLevel.fourthAttributes = new[] { Records.Bonus(8, 5) };
            foreach (int grade in new[] { 2, 3, 4 })
            {
                SupporterAttrib s = SupporterAttrib.CreateSnapshot(d, grade);
                int[] second = new int[44], third = new int[44];
                s.AddSecondStats(second);
                s.AddThirdStats(third);
                Assert.AreEqual(grade < 3 ? 1 : 2, second[7], "grade " + grade);
                Assert.AreEqual(grade < 3 ? 0 : 5, third[8], "grade " + grade);
            }
        }
    }

    [Test]
    public void ASupporterRewardIsASnapshotWithItsItemInSlotZero()
    {
        using (Records.Scope())
        {
            SupporterRewardSource source = Records.Component<SupporterRewardSource>("Reward");
            source.supporter = Records.Supporter(3001, 2, 1);
            source.supporter.value2 = 6;
            Assert.AreEqual(3, source.GetRewardKind());
            ItemCharSupporterInfo info = source.CreateInfo();
            Assert.IsTrue(info.supporter.record == source.supporter && info.supporter.IsEmpty());
            Assert.AreEqual(6, info.supporter.affinity);
            source.item = Records.ItemDefinition(4003, 1, 7);
            Assert.IsTrue(source.CreateInfo().supporter.items[0].record == source.item);
        }
    }
}
