// One row of the shard upgrade list: a shard kind with its target as created (a base entry) or
// with an owned copy of the target one grade up (an owned-copy entry), and what the upgrade costs.
public class ShardUpgradeEntry
{
    public ShardEntry source;
    public ItemCharSupporterInfo info;
    public ItemCharSupporterInfo ownedInfo;
    public bool isOwnedCopy;
    public int ownedShards;
    public bool canUpgrade;
    public int required;
    public int level;

    public int ShardId { get { return source != null ? source.shardId : 0; } }
}
