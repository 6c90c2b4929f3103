using System;

// One shard kind: the item its shards are counted in and what enough of them make, an item or a
// unit (character or supporter). All are named by id, since the data scenes keep the item,
// character and supporter sets apart; a disabled kind is not offered.
[Serializable]
public class ShardEntry
{
    public int shardId;
    public int targetItemId;
    public int targetUnitId;
    public bool disabled;

    static T Present<T>(T definition) where T : DataTableBase
    {
        return DataTableBase.IsPresent(definition) ? definition : null;
    }

    // The shard's own item definition: its id and item type.
    public ItemDataTable Shard()
    {
        return Present(InvItemData.FindRecord(shardId));
    }

    // The shard definition's item type; 0 without one.
    public int ItemType()
    {
        ItemDataTable shard = Shard();
        return shard != null ? shard.itemKind : 0;
    }

    public ItemDataTable TargetItem()
    {
        return targetItemId != 0 ? Present(InvItemData.FindRecord(targetItemId)) : null;
    }

    public DataTable TargetCharacter()
    {
        return targetUnitId != 0 ? Present(CharAttrib.FindRecord(targetUnitId)) : null;
    }

    public SupporterDataTable TargetSupporter()
    {
        return targetUnitId != 0 ? Present(SupporterAttrib.FindRecord(targetUnitId)) : null;
    }
}
