using System;
using System.Collections.Generic;

// The records the contents table and the shard kinds name, looked up once per id.
public class PlayerContents
{
    readonly GameDataManager player;

    public PlayerContents(GameDataManager player)
    {
        this.player = player;
    }

    IContentLookup Contents()
    {
        return player.contentsTable != null ? player.contentsTable as IContentLookup : null;
    }

    // An absent answer is kept too; every caller gets the same record for an id.
    static T Cached<T>(Dictionary<int, T> cache, int id, Func<IContentLookup, int, T> lookup, IContentLookup source) where T : class
    {
        T value;
        if (cache.TryGetValue(id, out value))
            return value;
        value = source != null ? lookup(source, id) : null;
        cache[id] = value;
        return value;
    }

    public InvItemData GetContentItem(int id)
    {
        return Cached(player.contentItemCache, id, (s, i) => s.ItemById(i), Contents());
    }

    public CharAttrib GetContentCharacter(int id)
    {
        return Cached(player.contentCharacterCache, id, (s, i) => s.CharacterById(i), Contents());
    }

    public SupporterAttrib GetContentSupporter(int id)
    {
        return Cached(player.contentSupporterCache, id, (s, i) => s.SupporterById(i), Contents());
    }

    // What the shard kinds made names definitions of the sets before a hand-over, which may be gone.
    internal void ForgetShardTargets()
    {
        player.shardItemCache.Clear();
        player.shardCharacterCache.Clear();
        player.shardSupporterCache.Clear();
    }

    public InvItemData GetShardItem(int shardId)
    {
        return Cached(player.shardItemCache, shardId, (s, i) => s.ItemById(i), player.shardTable);
    }

    public CharAttrib GetShardCharacter(int shardId)
    {
        return Cached(player.shardCharacterCache, shardId, (s, i) => s.CharacterById(i), player.shardTable);
    }

    public SupporterAttrib GetShardSupporter(int shardId)
    {
        return Cached(player.shardSupporterCache, shardId, (s, i) => s.SupporterById(i), player.shardTable);
    }
}
