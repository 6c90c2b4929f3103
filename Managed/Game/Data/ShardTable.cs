using VornaEngine;

// The game data's shard kinds in table order; as a content lookup it answers, by shard id, a new
// record of what the first kind of that id makes, at grade 0.
public class ShardTable : MonoBehaviour, IContentLookup
{
    public ShardEntry[] entries = new ShardEntry[0];

    public ShardEntry Find(int shardId)
    {
        if (entries == null)
            return null;
        foreach (ShardEntry e in entries)
            if (e != null && e.shardId == shardId)
                return e;
        return null;
    }

    public InvItemData ItemById(int shardId)
    {
        ShardEntry e = Find(shardId);
        ItemDataTable target = e != null ? e.TargetItem() : null;
        return target != null ? InvItemData.CreateCopy(target, 1, 0) : null;
    }

    public CharAttrib CharacterById(int shardId)
    {
        ShardEntry e = Find(shardId);
        DataTable target = e != null ? e.TargetCharacter() : null;
        return target != null ? CharAttrib.CreateSnapshot(target, 0) : null;
    }

    public SupporterAttrib SupporterById(int shardId)
    {
        ShardEntry e = Find(shardId);
        SupporterDataTable target = e != null ? e.TargetSupporter() : null;
        return target != null ? SupporterAttrib.CreateSnapshot(target, 0) : null;
    }
}
