using System;
using System.Collections.Generic;

// The records the contents table and the shard kinds name, looked up once per id.
public partial class GameDataManager
{
    IContentLookup Contents()
    {
        return contentsTable != null ? contentsTable as IContentLookup : null;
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
        return Cached(contentItemCache, id, (s, i) => s.ItemById(i), Contents());
    }

    public CharAttrib GetContentCharacter(int id)
    {
        return Cached(contentCharacterCache, id, (s, i) => s.CharacterById(i), Contents());
    }

    public SupporterAttrib GetContentSupporter(int id)
    {
        return Cached(contentSupporterCache, id, (s, i) => s.SupporterById(i), Contents());
    }

    // What the shard kinds made names definitions of the sets before a hand-over, which may be gone.
    void ForgetShardTargets()
    {
        shardItemCache.Clear();
        shardCharacterCache.Clear();
        shardSupporterCache.Clear();
    }

    public InvItemData GetShardItem(int shardId)
    {
        return Cached(shardItemCache, shardId, (s, i) => s.ItemById(i), shardTable);
    }

    public CharAttrib GetShardCharacter(int shardId)
    {
        return Cached(shardCharacterCache, shardId, (s, i) => s.CharacterById(i), shardTable);
    }

    public SupporterAttrib GetShardSupporter(int shardId)
    {
        return Cached(shardSupporterCache, shardId, (s, i) => s.SupporterById(i), shardTable);
    }
}
