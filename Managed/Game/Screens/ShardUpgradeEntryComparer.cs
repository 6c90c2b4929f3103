using System.Collections.Generic;

// The shard list's order: the larger count of the entry's target first, then the larger share of
// the needed shards owned (in whole percent), then the smaller number needed.
public class ShardUpgradeEntryComparer : IComparer<ShardUpgradeEntry>
{
    static int Count(ShardUpgradeEntry e)
    {
        return e.info != null ? e.info.GetCount() : 0;
    }

    // A kind without a positive cost counts as no progress.
    static int Progress(ShardUpgradeEntry e)
    {
        return e.required > 0 ? (int)((long)e.ownedShards * 100 / e.required) : 0;
    }

    public int Compare(ShardUpgradeEntry x, ShardUpgradeEntry y)
    {
        int cx = Count(x), cy = Count(y);
        if (cx != cy)
            return cy - cx;
        int px = Progress(x), py = Progress(y);
        if (px != py)
            return py - px;
        return x.required - y.required;
    }
}
