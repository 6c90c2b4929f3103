using VornaEngine;
using VornaTest;

// The definitions as the first level stores them: sets whose entries are out of order and fields
// of nested records.
[TestFixture]
public class StoredDefinitionTests
{
    [Test]
    public void TheLevelsDefinitionsResolveAfterStartUp()
    {
        ItemTableSet items = GameObject.Find("Item Definitions").GetComponent<ItemTableSet>();
        Assert.AreEqual(4001, items.GetBaseId());
        ItemDataTable sword = items.LocateEntry(4001), charm = items.LocateEntry(4002);
        Assert.IsTrue(sword != null && charm != null && items.LocateEntry(4003) == null);
        Assert.AreEqual(8, sword.slotKind);
        Assert.AreEqual(6, sword.supporterRestriction);
        Assert.AreEqual(1, sword.flag, "an unstored flag keeps its default");
        Assert.AreEqual(2, sword.bonuses.Length);
        Assert.AreEqual(-2, sword.bonuses[1].amount);
        InvItemData item = InvItemData.CreateCopy(charm, 1, 0);
        Assert.AreEqual(4, item.grade, "a kind-3 item takes the stored base grade");
        int[] stats = new int[44];
        item.ComputeStats(stats, true);
        Assert.AreEqual(7, stats[5]);

        SupporterTableSet supporters = GameObject.Find("Supporter Definitions").GetComponent<SupporterTableSet>();
        SupporterDataTable d = supporters.LocateEntry(3002);
        Assert.IsTrue(d != null && supporters.LocateEntry(3001) == null);
        Assert.AreEqual(3, d.GetMaxGrade());
        SupporterAttrib s = SupporterAttrib.CreateSnapshot(d, 1);
        Assert.AreEqual(3, s.affinity);
        Assert.AreEqual(9, s.GetAttributes()[0].amount);
        InvItemData ring = InvItemData.CreateCopy(sword, 1, 0), replaced;
        Assert.AreEqual(1, s.TryEquip(ring, -1, out replaced, true));
        s.grade = 3;
        Assert.AreEqual(30, s.GetAttributes()[0].amount);
    }
}
