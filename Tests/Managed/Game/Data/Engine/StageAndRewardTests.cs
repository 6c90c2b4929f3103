using VornaEngine;
using VornaTest;

[TestFixture]
public class StageAndRewardTests
{
    static RewardSlot Slot(int kind, ItemDataTable item = null, DataTableBase unit = null)
    {
        return new RewardSlot { kind = kind, item = item, unit = unit, value = 77, baseValue = 77 };
    }

    [Test]
    public void RewardListsAreFilledClearedAndGradedByTheirRules()
    {
        using (Records.Scope())
        {
            StageDataTable s = Records.Component<StageDataTable>("Stage");
            s.stageId = 601;
            Assert.IsTrue(StageDataTable.IsSpecial(s) && StageDataTable.IsSpecialId(601) && !StageDataTable.IsSpecialId(600));
            Assert.IsFalse(StageDataTable.IsSpecial(null));
            s.firstCurrency1 = 100;
            s.firstExperience = 40;
            s.repeatCurrency1 = 10;
            s.repeatExperience = 4;
            ItemDataTable sword = Records.ItemDefinition(4001, 1, 1), gem = Records.ItemDefinition(4002, 2, 0);
            gem.sortValue = 9;
            DataTable hero = Records.Character(1001);
            s.rewards = new[] { Slot(1), Slot(6), Slot(0, sword), Slot(0, gem), Slot(0, null, hero), Slot(3) };
            s.ResetFirstClearList();
            s.ResetRepeatList();
            Assert.IsFalse(ReferenceEquals(s.rewards[0], s.repeatRewards[0]));
            s.FillAmounts();
            Assert.AreEqual(100, s.rewards[0].value);
            Assert.AreEqual(40, s.firstClearRewards[1].baseValue);
            Assert.AreEqual(10, s.repeatRewards[0].value);
            Assert.AreEqual(4, s.repeatRewards[1].value);
            Assert.AreEqual(77, s.rewards[5].value);
            s.ClearRewards();
            Assert.AreEqual(0, s.rewards[2].value);
            Assert.AreEqual(0, s.repeatRewards[4].baseValue);
            Assert.AreEqual(77, s.firstClearRewards[2].value, "the first-clear list is not cleared");
            s.GradeRewards();
            Assert.AreEqual(4, s.rewards[3].value);
            Assert.AreEqual(hero.GetRarity(), s.repeatRewards[4].value);
            Assert.AreEqual(77, s.firstClearRewards[3].value);
            s.GradeFirstClearRewards();
            Assert.AreEqual(4, s.firstClearRewards[3].baseValue);
            s.CopyFirstClearToRepeat();
            Assert.AreEqual(100, s.repeatRewards[0].value);
        }
    }

    [Test]
    public void ALoadoutCloneHasPartsOfItsOwn()
    {
        using (Records.Scope())
        {
            LoadoutSlot slot = new LoadoutSlot();
            slot.item = InvItemData.CreateCopy(Records.ItemDefinition(4001, 1, 1), 1, 2);
            slot.character = CharAttrib.CreateSnapshot(Records.Character(1001), 0);
            slot.supporter = SupporterAttrib.CreateSnapshot(Records.Supporter(3001, 1, 0), 1);
            slot.extra = 5;
            LoadoutSlot copy = slot.Clone();
            Assert.IsTrue(copy.item != null && !ReferenceEquals(copy.item, slot.item));
            Assert.AreEqual(2, copy.item.grade);
            Assert.IsTrue(copy.item.record == slot.item.record);
            Assert.IsFalse(ReferenceEquals(copy.character, slot.character) || ReferenceEquals(copy.supporter, slot.supporter));
            Assert.AreEqual(5, copy.extra);
            Object.DestroyImmediate(copy.item);
            Object.DestroyImmediate(slot.item);
        }
    }

    [Test]
    public void AnItemRewardIsANewItemWithTheSourcesLevelAndACopyOfItsSlots()
    {
        using (Records.Scope())
        {
            ItemRewardSource source = Records.Component<ItemRewardSource>("Reward");
            source.item = Records.ItemDefinition(4001, 1, 1);
            source.slots = new ItemDataTable[] { null, Records.ItemDefinition(4002, 2, 0) };
            source.level = 7;
            source.grade = 2;
            source.count = 1;
            Assert.AreEqual(1, source.GetRewardKind());
            InvItemData made = source.CreateInfo().item;
            Assert.AreEqual(7, made.level);
            Assert.AreEqual(2, made.grade);
            Assert.IsTrue(made.isNew);
            Assert.IsFalse(ReferenceEquals(made.slots, source.slots));
            Assert.IsTrue(made.slots[1] == source.slots[1] && made.slots[0] == null);
            Assert.IsFalse(ReferenceEquals(made, source.CreateInfo().item));
        }
    }
}
