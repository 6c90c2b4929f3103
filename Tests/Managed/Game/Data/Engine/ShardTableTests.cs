using System.Collections;
using VornaEngine;
using VornaTest;

// The shard kinds of the player state: what each makes, by shard id, made once, and a table
// handed over by a data scene's copy of the player state, in place of one that is gone.
[TestFixture]
public class ShardTableTests
{
    static ShardEntry Kind(int shard, int item, int unit)
    {
        return new ShardEntry { shardId = shard, targetItemId = item, targetUnitId = unit };
    }

    [Test]
    public void TheLookUpsMakeEachTargetOncePerShardId()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            rig.Potion.itemKind = 22;
            GameDataManager m = rig.Start();
            Assert.IsNull(m.GetShardItem(4002), "no shard table");
            ShardTable table = Records.Component<ShardTable>("Shards");
            table.entries = new[] { Kind(4002, 4001, 0), Kind(4003, 0, 1002), Kind(4001, 0, 3001), Kind(4002, 4003, 0), Kind(4004, 4999, 1999) };
            m.shardTable = table;
            m.shardItemCache.Clear();
            InvItemData armor = m.GetShardItem(4002);
            Assert.IsTrue(armor != null && armor.record == rig.Armor, "the first kind of the id");
            Assert.AreEqual(0, armor.grade);
            Assert.IsTrue(armor == m.GetShardItem(4002), "one shared record per id");
            CharAttrib mage = m.GetShardCharacter(4003);
            Assert.IsTrue(mage != null && mage.record == rig.Mage && mage == m.GetShardCharacter(4003));
            Assert.AreEqual(0, mage.rank);
            Assert.IsTrue(m.GetShardSupporter(4001).Definition == rig.Helper);
            Assert.IsNull(m.GetShardItem(4003), "a character kind makes no item");
            Assert.IsNull(m.GetShardCharacter(4004), "a target the sets do not hold");
            Assert.IsNull(m.GetShardSupporter(4009));
            Assert.AreEqual(rig.Potion.itemKind, table.entries[0].ItemType(), "the type of the shard's own item");
            Assert.AreEqual(0, table.entries[4].ItemType(), "no such shard item");
        }
    }

    [Test]
    public IEnumerator ALaterCopyHandsOverItsShardTable()
    {
        using (PlayerRig rig = new PlayerRig())
        {
            GameDataManager m = rig.Start();
            ShardTable gone = Records.Component<ShardTable>("Old Shards");
            gone.entries = new[] { Kind(4002, 4001, 0) };
            m.shardTable = gone;
            Assert.IsTrue(m.GetShardItem(4002).record == rig.Armor);
            VornaEngine.Object.DestroyImmediate(gone.gameObject);
            ShardTable table = Records.Component<ShardTable>("Shards");
            table.entries = new[] { Kind(4002, 4003, 0) };
            GameObject later = new GameObject("Later Game Data");
            later.active = false;
            later.AddComponent<GameDataManager>().shardTable = table;
            later.active = true;
            Assert.IsTrue(GameDataManager.Instance == m && m.shardTable == table);
            Assert.IsTrue(m.GetShardItem(4002).record == rig.Charm, "what the new table's kind makes");
            yield return null;
            Assert.IsTrue(later == null, "the copy removed itself");
        }
    }
}
