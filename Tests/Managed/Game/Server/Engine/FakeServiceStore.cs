using System;
using System.Collections.Generic;

// Player data in memory for the game service: records every grant and counts the saves.
public class FakeServiceStore : IGameServiceStore
{
    public readonly int[] counters = new int[7];
    public readonly Dictionary<int, ItemDataTable> items = new Dictionary<int, ItemDataTable>();
    public readonly Dictionary<int, DataTable> characters = new Dictionary<int, DataTable>();
    public readonly Dictionary<int, SupporterDataTable> supporters = new Dictionary<int, SupporterDataTable>();
    public readonly List<string> grants = new List<string>();
    public readonly Dictionary<int, AchievementQuest> quests = new Dictionary<int, AchievementQuest>();
    public readonly Dictionary<int, AchievementOwnCharSupporter> owned = new Dictionary<int, AchievementOwnCharSupporter>();
    public int saves;

    readonly List<int> credited = new List<int>();
    readonly List<string> codes = new List<string>();
    readonly List<int> codeCounts = new List<int>();
    readonly int[] available = new int[5];
    readonly int[] claims = new int[5];
    readonly DateTime[] lastClaims = new DateTime[5];

    public int GetCounter(int kind) { return counters[kind]; }
    public void AddCounter(int kind, int amount) { counters[kind] += amount; }
    public void SubtractCounter(int kind, int amount) { counters[kind] = Math.Max(0, counters[kind] - amount); }

    public ItemDataTable FindItem(int id) { ItemDataTable d; return items.TryGetValue(id, out d) ? d : null; }
    public DataTable FindCharacter(int id) { DataTable d; return characters.TryGetValue(id, out d) ? d : null; }
    public SupporterDataTable FindSupporter(int id) { SupporterDataTable d; return supporters.TryGetValue(id, out d) ? d : null; }

    public void AddItems(ItemDataTable template, int count, int grade, bool notify) { grants.Add("items " + template.id + " x" + count + " g" + grade); }
    public void AddItem(ItemDataTable template) { grants.Add("item " + template.id); }
    public void AddCharacter(DataTable template, int grade, int count, bool notify) { grants.Add("character " + template.id + " g" + grade); }
    public void AddSupporter(SupporterDataTable template, int grade, int count) { grants.Add("supporter " + template.id + " g" + grade); }
    public string LastItemUid(ItemDataTable template) { return "last " + template.id; }

    public List<int> CreditedPacks { get { return credited; } }
    public List<string> RedeemedCodes { get { return codes; } }
    public List<int> RedeemCounts { get { return codeCounts; } }

    public string AnchorA { get; set; }
    public string AnchorB { get; set; }
    public int[] GiftAvailable { get { return available; } }
    public int[] GiftClaims { get { return claims; } }
    public DateTime[] GiftLastClaim { get { return lastClaims; } }
    public int GroupBGate { get; set; }

    public int StatusWord { get; set; }
    public int QuestPoints { get; set; }

    public AchievementQuest GetQuest(int questId)
    {
        AchievementQuest q;
        if (!quests.TryGetValue(questId, out q))
        {
            q = new AchievementQuest();
            q.questId = questId;
            quests.Add(questId, q);
        }
        return q;
    }

    public AchievementOwnCharSupporter GetOwnership(int kind, int templateId)
    {
        int key = AchievementOwnCharSupporter.MakeKey(kind, templateId);
        AchievementOwnCharSupporter o;
        if (!owned.TryGetValue(key, out o))
        {
            o = new AchievementOwnCharSupporter();
            o.key = key;
            o.kind = kind;
            o.templateId = templateId;
            owned.Add(key, o);
        }
        return o;
    }

    public void Save() { saves++; }
}
