using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using VornaEngine;
using Object = VornaEngine.Object;

// The player's persistent state: identity, level, currencies, owned characters, supporters and
// items, teams, stage progress, achievements and the daily and weekly counters; loads and writes
// the save file and offers the operations that change the state. Callers save after a change;
// the state saves by itself only at the start-up reset and after a refill that changed something.
public class GameDataManager : MonoBehaviour, ISaveRecord
{
    public const int ProgressFlagCount = 22;
    public const int StoreTableCut = 13;
    public const int LevelTableCut = 61;
    public const int ItemExperienceCut = 60;
    public const int MaxExperience = 999999;
    public const int StatisticsCount = 4;

    public static GameDataManager Instance;
    public static int[] StoreCapacityTable = {
        100, 300, 600, 1000, 1500, 2100, 2800, 3600, 4500, 5500, 6600, 7800, 9100,
        10500, 12000, 13600, 15300, 17100, 19000, 21000, 23100, 25300, 27600, 30000, 32500 };
    public static int[] CollectAmountTable = {
        10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 100, 120, 140,
        160, 180, 200, 225, 250, 275, 300, 330, 360, 390, 420, 460, 500 };
    // The shards a shard kind's target costs at each grade; the last index is the highest grade.
    public static int[] ShardCostTable = { 10, 20, 40, 70, 110, 160 };
    public static event Action Initialized;

    // The game service, or null while there is none.
    public static Func<IProgressReporter> Reporter = () => null;
    // The folder of the save file.
    public static Func<string> DataFolder = () => Application.persistentDataPath;

    public DataTableSet characterTables;
    public SupporterTableSet supporterTables;
    public ItemTableSet itemTables;
    public AuxTableSet stageTables;
    public MonoBehaviour idCountList;
    public MonoBehaviour contentsTable;
    public Object extraObject;
    public string profileText = "";
    public string accountId = "";
    public List<CharAttrib> characters = new List<CharAttrib>();
    public List<SupporterAttrib> supporters = new List<SupporterAttrib>();
    public List<InvItemData> items = new List<InvItemData>();
    public List<StageProgress> stageProgress = new List<StageProgress>();
    public bool[] progressFlags = new bool[ProgressFlagCount];
    // The army battle the menus set up for the battle scene.
    public BattleSetup battleSetup;
    public ItemDataTable[] startItems;
    public int[] startItemCounts;
    public ItemDataTable[] startEquipment;
    // Character definition ids of a new game's first team, in slot order: each becomes an owned
    // character at its definition's grade and level.
    public int[] startTeam;
    public List<string> teamMembers = new List<string>();
    public string teamSupporter = "";
    public List<int> markedIds = new List<int>();
    // The next battle's allies (none: the stage's default ally), the candidates that default is
    // chosen from and the player's values V1 and V2 that choice reads; none of them is saved.
    [NonSerialized] public CharAttrib[] allies;
    [NonSerialized] public List<AllyCandidate> allyCandidates = new List<AllyCandidate>();
    [NonSerialized] public int playerValue1;
    [NonSerialized] public int playerValue2;
    public List<string> secondTeamMembers = new List<string>();
    public string secondTeamSupporter = "";
    public int pendingNumber;
    public string pendingText = "";
    // Values the hub, the screens and the battle flow keep here between scenes; not saved.
    public int[] sceneValues = new int[8];
    public Object[] sceneObjects = new Object[4];
    public string giftAnchorA = "";
    public string hubText = "";
    public string giftAnchorB = "";
    public List<AchievementOwnCharSupporter> ownershipRecords = new List<AchievementOwnCharSupporter>();
    public List<AchievementQuest> questRecords = new List<AchievementQuest>();
    public List<int> creditedPacks = new List<int>();
    public List<string> redeemedCodes = new List<string>();
    public List<int> redeemedCodeUses = new List<int>();
    public List<int> statistics = new List<int>(new int[StatisticsCount]);
    public Dictionary<int, InvItemData> contentItemCache;
    public Dictionary<int, CharAttrib> contentCharacterCache;
    public Dictionary<int, SupporterAttrib> contentSupporterCache;
    public bool loadOnStart = true;
    public bool keepAcrossScenes = true;
    public int playerId;
    public int bonusAffinity;
    public int storedCurrency;
    public int storeLevel;
    public int level;
    public int experience;
    public int currency1;
    public int currency2;
    public int pointsA;
    public int pointsB;
    public int collectCount;
    public int dailyCount;
    public int dailyCount2;
    public DateTime createdAt;
    public DateTime pointsAStamp;
    public DateTime pointsBStamp;
    public DateTime createdDay;
    public DateTime collectAvailableAt;
    public DateTime newGameAt;
    public DateTime dailyCountDay;
    public DateTime resetDayA;
    public DateTime resetDayB;
    public int questPoints;
    public bool equipAllStartCharacters;
    public int[] lifetimeCounters = new int[6];
    public int[] screenValues = new int[4];
    public int savedNumber2;
    public int teamPower;
    public int[] battleValues = new int[9];
    public int stateFlags;
    public int[] giftAvailable = new int[5];
    public int[] giftWeeklyClaims = new int[5];
    public int limitedCountA;
    public int limitedCountB;
    public int limitedCountC;
    public int[] hubValues = new int[12];
    public DateTime[] giftLastClaim = new DateTime[5];
    public int fileVersion;
    // Filled by the login reply, not saved: the rewards gathered while away, the player's tier
    // with its expiry (day and time of day), and the notice bits the menu bar shows.
    public int[] awayRewards = new int[3];
    public int tier;
    public int tierExpiryYear, tierExpiryMonth, tierExpiryDay;
    public int tierExpiryHour, tierExpiryMinute, tierExpirySecond;
    public int noticeFlags;
    // The stage tier: the one the next stages are played at, the highest unlocked, and the tier
    // materials (each item's count is its tier number).
    public int selectedTier, highestTier;
    public List<InvItemData> tierMaterials = new List<InvItemData>();
    // The kind of battle the next battle scene plays, its flags, and the texts of the last result.
    public string battleMode = "";
    // The eight versus statistics of the server: wins of two kinds, then losses of two kinds, then others.
    public int[] versusStats = new int[8];
    public int battleFlags;
    public List<string> lastResultTexts = new List<string>();
    // The versus counters of the login reply: rank, and the three balances a challenge is paid from.
    public int versusRank, versusBalanceA, versusBalanceB, versusBalanceC;
    // The competition's counters, not saved: rewarded runs, the best floor, the last rewarded run
    // and the value handed to the next run.
    public int competitionPlays, bestFloor, runStartValue;
    public DateTime lastCompetitionTime;
    // The friend points the friend screens show and the friend-point shop is paid from; not saved.
    public int friendPoints;
    // The ally of the last stage started (its player id; null when none).
    public string lastAllyPlayerId;
    public float pointsARate = 5.0f;
    public float pointsBRate = 1.0f;
    // The fusion screen's recipes, game data; not saved.
    public FusionRecipe[] fusionRecipes;
    // The card pick screen's picks on the day of the last one, and when that was; saved.
    public int cardPicks;
    public DateTime lastCardPickTime;
    // The shard kinds, game data from a data scene; what they make is kept by shard id.
    public ShardTable shardTable;
    public Dictionary<int, InvItemData> shardItemCache = new Dictionary<int, InvItemData>();
    public Dictionary<int, CharAttrib> shardCharacterCache = new Dictionary<int, CharAttrib>();
    public Dictionary<int, SupporterAttrib> shardSupporterCache = new Dictionary<int, SupporterAttrib>();

    bool initialized;

    // ---- lifecycle

    public static bool IsReady()
    {
        return Instance != null && Instance.HasAllTables();
    }

    bool HasAllTables()
    {
        return characterTables != null && supporterTables != null && itemTables != null && stageTables != null;
    }

    void Awake()
    {
        if (Instance != null && Instance != this)
        {
            HandOverTables(Instance);
            Destroy(gameObject);
            return;
        }
        Instance = this;
        contentItemCache = new Dictionary<int, InvItemData>();
        contentCharacterCache = new Dictionary<int, CharAttrib>();
        contentSupporterCache = new Dictionary<int, SupporterAttrib>();
        bool[] flags = new bool[ProgressFlagCount];
        if (progressFlags != null)
            Array.Copy(progressFlags, flags, Math.Min(progressFlags.Length, flags.Length));
        progressFlags = flags;
        ShareTables();
        if (IsReady())
            Init();
        if (keepAcrossScenes)
        {
            DontDestroyOnLoad(gameObject);
            KeepTables();
        }
    }

    // The table sets and their definitions come from the data scenes: they stay as long as the
    // player state does, whichever scene is loaded next.
    void KeepTables()
    {
        Keep(characterTables);
        Keep(supporterTables);
        Keep(itemTables);
        Keep(stageTables);
        Keep(shardTable);
    }

    static void Keep(MonoBehaviour set)
    {
        if (set == null)
            return;
        DontDestroyOnLoad(set.gameObject);
        IDataTableIndex index = set as IDataTableIndex;
        IDataTableEntry[] entries = index != null ? index.GetEntries() : null;
        if (entries == null)
            return;
        foreach (IDataTableEntry entry in entries)
        {
            Component definition = entry as Component;
            if (definition != null)
                DontDestroyOnLoad(definition.gameObject);
        }
    }

    // A later copy gives the instance the table sets it lacks; the last one missing starts it. Its
    // fusion recipes name character definitions: they come with the character tables or fill a gap.
    void HandOverTables(GameDataManager live)
    {
        if (fusionRecipes != null && fusionRecipes.Length > 0 &&
            (live.characterTables == null || live.fusionRecipes == null || live.fusionRecipes.Length == 0))
            live.fusionRecipes = fusionRecipes;
        bool copied = false;
        if (live.characterTables == null && characterTables != null) { live.characterTables = characterTables; copied = true; }
        if (live.supporterTables == null && supporterTables != null) { live.supporterTables = supporterTables; copied = true; }
        if (live.itemTables == null && itemTables != null) { live.itemTables = itemTables; copied = true; }
        if (live.stageTables == null && stageTables != null) { live.stageTables = stageTables; copied = true; }
        if (live.shardTable == null && shardTable != null) { live.shardTable = shardTable; copied = true; }
        if (!copied)
            return;
        live.ForgetShardTargets();
        if (live.keepAcrossScenes)
            live.KeepTables();
        live.ShareTables();
        if (IsReady())
            live.Init();
    }

    void OnDestroy()
    {
        if (Instance == this)
            Instance = null;
    }

    // The saved records resolve their definitions through these.
    void ShareTables()
    {
        GameDataSets.Items = itemTables;
        GameDataSets.Supporters = supporterTables;
        GameDataSets.Stages = stageTables;
        GameDataSets.BonusAffinity = bonusAffinity;
        CharAttrib.FindRecord = FindCharacterDefinition;
    }

    static DataTable FindCharacterDefinition(int id)
    {
        GameDataManager m = Instance;
        return m != null && m.characterTables != null ? m.characterTables.LocateEntry(id) : null;
    }

    static int[] Cut(int[] table, int length)
    {
        if (table == null || table.Length <= length)
            return table;
        int[] cut = new int[length];
        Array.Copy(table, cut, length);
        return cut;
    }

    public bool IsInitialized()
    {
        return initialized;
    }

    // Runs once, as soon as the four table sets are present.
    public void Init()
    {
        if (initialized)
            return;
        initialized = true;
        if (!GameAssets.OnlineMode)
        {
            StoreCapacityTable = Cut(StoreCapacityTable, StoreTableCut);
            CollectAmountTable = Cut(CollectAmountTable, StoreTableCut);
            CharAttrib.levelExp = Cut(CharAttrib.levelExp, LevelTableCut);
            ItemDataTable.ExperienceTable = Cut(ItemDataTable.ExperienceTable, ItemExperienceCut);
        }
        if (!loadOnStart)
            NewGame();
        else if (!GameAssets.OnlineMode && !Load())
            NewGame();
        Relink();
        GameDataSets.BonusAffinity = bonusAffinity;
        if (dailyCount > 0 && dailyCountDay < PlayerClock.Today)
        {
            dailyCount = 0;
            dailyCount2 = 0;
            Save();
        }
        Action handler = Initialized;
        if (handler != null)
            handler();
    }

    static void RaiseCounter(string uid, ref long counter)
    {
        long n;
        if (long.TryParse(uid, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out n) && counter <= n)
            counter = n + 1;
    }

    // Raises the id counters above every owned uid and points equipment slots at the owned items.
    public void Relink()
    {
        foreach (CharAttrib c in characters)
        {
            RaiseCounter(c.uid, ref CharAttrib.nextUid);
            if (c.equipment == null)
                c.equipment = new InvItemData[CharAttrib.SlotCount];
            RelinkSlots(c.equipment);
        }
        foreach (SupporterAttrib s in supporters)
        {
            RaiseCounter(s.uid, ref SupporterAttrib.nextUid);
            if (s.items == null)
                s.items = new InvItemData[SupporterAttrib.SlotCount];
            RelinkSlots(s.items);
        }
        foreach (InvItemData item in items)
            RaiseCounter(item.uid, ref InvItemData.nextUid);
    }

    void RelinkSlots(InvItemData[] slots)
    {
        for (int i = 0; i < slots.Length; i++)
            if (slots[i] != null)
                slots[i] = FindItem(slots[i].uid);
    }

    // A fresh player; fields not named keep their settings or current values.
    public void NewGame()
    {
        DateTime now = PlayerClock.Now;
        playerId = NewPlayerId(GameDataTexts.PlayerIdPrefix + now.Ticks.ToString(GameDataTexts.PlayerIdFormat, CultureInfo.InvariantCulture),
            Application.isEditor);
        createdAt = newGameAt = collectAvailableAt = pointsBStamp = pointsAStamp = now;
        DateTime today = now.Date;
        DateTime yesterday = today.AddDays(-1);
        createdDay = today;
        giftAnchorA = giftAnchorB = GiftAnchorText.Write(today);
        for (int i = 0; i < giftLastClaim.Length; i++)
            giftLastClaim[i] = yesterday;
        dailyCountDay = resetDayA = resetDayB = yesterday;
        if (startItems != null)
            for (int i = 0; i < startItems.Length; i++)
                if (DataTableBase.IsPresent(startItems[i]))
                    AddItems(startItems[i], startItemCounts != null && i < startItemCounts.Length ? startItemCounts[i] : 0, 0, true);
        foreach (CharAttrib c in characters)
            ReportCharacter(c.record, c.rank, c.level);
        CreateStartTeam();
        foreach (CharAttrib c in characters)
        {
            EquipStartItems(c);
            if (!equipAllStartCharacters)
                break;
        }
    }

    void CreateStartTeam()
    {
        if (startTeam == null)
            return;
        foreach (int id in startTeam)
        {
            DataTable template = characterTables != null ? characterTables.LocateEntry(id) : null;
            if (DataTableBase.IsPresent(template))
                teamMembers.Add(CreateCharacter(template, -1, -1, false).uid);
            else
                Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, GameDataTexts.StartTeamUnknown, id));
        }
    }

    void EquipStartItems(CharAttrib c)
    {
        if (startEquipment == null)
            return;
        foreach (ItemDataTable entry in startEquipment)
        {
            if (!DataTableBase.IsPresent(entry))
                continue;
            InvItemData item = InvItemData.CreateCopy(entry, 1, 0);
            InvItemData displaced;
            if (c.CanUse(item, -1, out displaced, false, false) >= 0)
            {
                AddItemInstance(item, true);
                c.CanUse(item, -1, out displaced, true, false);
            }
            else
                Destroy(item);
        }
    }

    public static int HashText(string text)
    {
        int h = 0;
        unchecked
        {
            foreach (char c in text)
                h = h * 31 + c;
        }
        return h;
    }

    // A positive id from the text's hash; inside the editor a large id is shortened.
    public static int NewPlayerId(string text, bool inEditor)
    {
        int id = PositiveId(HashText(text));
        if (inEditor && id >= 10000000)
            id /= 1000;
        return id;
    }

    public static int PositiveId(int h)
    {
        return h <= 0 ? 1 - h / 2 : h;
    }

    // ---- reports

    static IProgressReporter LiveReporter()
    {
        IProgressReporter r = Reporter != null ? Reporter() : null;
        Object engineObject = r as Object;
        if (r is Object && !engineObject)
            return null;
        return r;
    }

    public static void StartTask(string word, int value, int increment)
    {
        IProgressReporter r = LiveReporter();
        if (r != null)
            r.StartTask(word, value, increment);
    }

    static void CountOwnership(string word, int templateId, int amount)
    {
        IProgressReporter r = LiveReporter();
        if (r != null)
            r.CountOwnership(word, templateId, amount);
    }

    static void ReportCharacter(DataTable template, int grade, int characterLevel)
    {
        StartTask(GameDataTexts.CharacterGradeWord, grade, 1);
        StartTask(GameDataTexts.CharacterLevelWord, characterLevel, 0);
        CountOwnership(GameDataTexts.CharacterOwnershipWord, DataTableBase.IsPresent(template) ? template.GetId() : 0, 1);
    }

    // ---- currencies: 1 currency1, 2 currency2, 3 storedCurrency, 4 pointsA, 5 pointsB, 6 experience

    public int GetCurrency(int kind)
    {
        switch (kind)
        {
            case 1: return currency1;
            case 2: return currency2;
            case 3: return storedCurrency;
            case 4: return pointsA;
            case 5: return pointsB;
            case 6: return experience;
        }
        return 0;
    }

    public void AddCurrency(int kind, int amount)
    {
        switch (kind)
        {
            case 1: currency1 += amount; break;
            case 2: currency2 += amount; break;
            case 3: storedCurrency = Math.Min(storedCurrency + amount, GetStoreCapacity()); break;
            case 4: pointsA = Math.Min(pointsA + amount, GetPointsACap()); break;
            case 5: pointsB = Math.Min(pointsB + amount, GetPointsBCap()); break;
            case 6: AddExperience(amount); break;
        }
    }

    public void SpendCurrency(int kind, int amount)
    {
        switch (kind)
        {
            case 1: currency1 = Math.Max(currency1 - amount, 0); break;
            case 2: currency2 = Math.Max(currency2 - amount, 0); break;
            case 4: pointsA = Math.Max(pointsA - amount, 0); break;
            case 5: pointsB = Math.Max(pointsB - amount, 0); break;
        }
    }

    public int GetPointsACap() { return 2 * level + 48; }
    public int GetPointsBCap() { return level / 5 + 3; }

    static int EntryOrLast(int[] table, int index)
    {
        return index >= 0 && index < table.Length ? table[index] : table[table.Length - 1];
    }

    public int GetStoreCapacity() { return EntryOrLast(StoreCapacityTable, storeLevel); }
    public int GetCollectAmount() { return EntryOrLast(CollectAmountTable, storeLevel); }
    public int GetCollectCount() { return collectCount; }
    public bool HasPlayer() { return playerId != 0; }

    // ---- level, refills, collection and store

    // True when the level rose; at the top level the experience stops at its cap.
    public bool AddExperience(int amount)
    {
        int[] table = CharAttrib.levelExp;
        experience += amount;
        if (level < 1)
            level = 1;
        bool rose = false;
        while (true)
        {
            if (level + 1 >= table.Length)
            {
                if (experience > MaxExperience)
                    experience = MaxExperience;
                break;
            }
            if (experience < table[level])
                break;
            experience -= table[level];
            level++;
            StartTask(GameDataTexts.PlayerLevelWord, level, 0);
            rose = true;
        }
        return rose;
    }

    // Whole points regained since the stamp: the product rounded to a float, clamped, floored.
    static int Regained(DateTime now, DateTime stamp, float rate)
    {
        float product = (float)((now - stamp).TotalHours * rate);
        if (product < 0f)
            product = 0f;
        else if (product > 10000f)
            product = 10000f;
        return (int)Math.Floor(product);
    }

    // At the cap the stamp becomes now; below it the stamp keeps the fraction towards the next point.
    static bool Refill(DateTime now, ref int points, ref DateTime stamp, float rate, int cap)
    {
        int gained = Regained(now, stamp, rate);
        if (gained < 1)
            return false;
        if (points + gained >= cap)
        {
            if (points < cap)
                points = cap;
            stamp = now;
        }
        else
        {
            points += gained;
            stamp = stamp.AddHours(gained / (double)rate);
        }
        return true;
    }

    public bool RegenerateResources()
    {
        DateTime now = PlayerClock.Now;
        DateTime today = now.Date;
        bool changed = Refill(now, ref pointsA, ref pointsAStamp, pointsARate, GetPointsACap());
        changed |= Refill(now, ref pointsB, ref pointsBStamp, pointsBRate, GetPointsBCap());
        if (collectCount >= 3 && now >= collectAvailableAt)
        {
            collectCount = 0;
            changed = true;
        }
        if (limitedCountA > 0 && today > resetDayA)
        {
            limitedCountA = 0;
            limitedCountB = 0;
            changed = true;
        }
        if (limitedCountC > 0 && today > resetDayB)
        {
            limitedCountC = 0;
            changed = true;
        }
        if (changed && Instance != null)
            Instance.Save();
        return changed;
    }

    public void SetPointsAStamp(double seconds) { pointsAStamp = PlayerClock.Now.AddSeconds(seconds); }
    public void SetPointsBStamp(double seconds) { pointsBStamp = PlayerClock.Now.AddSeconds(seconds); }

    static TimeSpan Positive(TimeSpan span)
    {
        return span > TimeSpan.Zero ? span : TimeSpan.Zero;
    }

    static TimeSpan Remaining(double hours, DateTime stamp)
    {
        return Positive(TimeSpan.FromHours(hours) - (PlayerClock.Now - stamp));
    }

    public TimeSpan TimeUntilPointsAFull()
    {
        int cap = GetPointsACap();
        return pointsA >= cap ? TimeSpan.Zero : Remaining((cap - pointsA) / (double)pointsARate, pointsAStamp);
    }

    public TimeSpan TimeUntilPointsBFull()
    {
        int cap = GetPointsBCap();
        return pointsB >= cap ? TimeSpan.Zero : Remaining((cap - pointsB) / (double)pointsBRate, pointsBStamp);
    }

    public TimeSpan TimeUntilNextPointA()
    {
        return pointsA >= GetPointsACap() ? TimeSpan.Zero : Remaining(1.0 / pointsARate, pointsAStamp);
    }

    public TimeSpan TimeUntilNextPointB()
    {
        return pointsB >= GetPointsBCap() ? TimeSpan.Zero : Remaining(1.0 / pointsBRate, pointsBStamp);
    }

    public void SetCollectAvailableIn(double seconds) { collectAvailableAt = PlayerClock.Now.AddSeconds(seconds); }

    public TimeSpan TimeUntilCollect()
    {
        return Positive(collectAvailableAt - PlayerClock.Now);
    }

    // 1, or -1 while cooling down, -2 when the day's collections are done.
    public int CanCollect()
    {
        if (PlayerClock.Now < collectAvailableAt)
            return collectCount >= 3 ? -2 : -1;
        return 1;
    }

    public bool Collect()
    {
        DateTime now = PlayerClock.Now;
        if (now < collectAvailableAt)
            return false;
        collectCount++;
        collectAvailableAt = collectCount < 3 ? now.AddMinutes(5 * (collectCount - 1)) : now.Date.AddDays(1);
        currency1 += GetCollectAmount();
        return true;
    }

    public int CanUpgradeStore()
    {
        if (storedCurrency < GetStoreCapacity())
            return -1;
        if (storeLevel + 1 >= StoreCapacityTable.Length)
            return -2;
        return 1;
    }

    // An upgrade costs a full store.
    public bool UpgradeStore()
    {
        if (CanUpgradeStore() < 0)
            return false;
        storedCurrency -= StoreCapacityTable[storeLevel];
        storeLevel++;
        StartTask(GameDataTexts.StoreLevelWord, storeLevel, 0);
        return true;
    }

    public static AttribBonusData[] CreateStoreBonuses(int n)
    {
        if (n <= 0)
            return null;
        return new[] {
            new AttribBonusData { index = 6, amount = 15 * (n - 1) + 10 },
            new AttribBonusData { index = 8, amount = 10 * (n - 1) } };
    }

    // ---- other operations

    public int UpdateStatistic(int index, int value)
    {
        if (index < 0 || index >= statistics.Count)
            return -1;
        switch (index)
        {
            case 0:
            case 1:
                if (value > statistics[index])
                    statistics[index] = value;
                break;
            case 2: statistics[index] += value; break;
            case 3: statistics[index] = value; break;
            default:
                Debug.Log(string.Format(CultureInfo.InvariantCulture, GameDataTexts.StatisticIgnored, index));
                break;
        }
        return statistics[index];
    }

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

    public uint GetProgressFlagBits()
    {
        uint bits = 0;
        for (int i = 0; i < progressFlags.Length && i < 32; i++)
            if (progressFlags[i])
                bits |= 1u << i;
        return bits;
    }

    public void SetProgressFlagBits(uint bits)
    {
        for (int i = 0; i < progressFlags.Length; i++)
            progressFlags[i] = i < 32 && (bits & (1u << i)) != 0;
    }

    public bool HasStateFlags() { return (stateFlags & 3) != 0; }
    public void ClearStateFlags() { stateFlags &= ~3; }

    public void ClearPending()
    {
        pendingNumber = 0;
        pendingText = "";
    }

    public int GetReservedValue() { return 0; }

    // ---- the save file

    public string SavePath()
    {
        return DataFolder() + GameDataTexts.SaveFileName;
    }

    // Writes the whole file; false, with a log line, when there is no player yet or writing failed.
    public bool Save()
    {
        if (playerId == 0)
        {
            Debug.Log(GameDataTexts.SaveSkipped);
            return false;
        }
        if (string.IsNullOrEmpty(DataFolder()))
        {
            Debug.Log(GameDataTexts.NoDataFolder);
            return false;
        }
        try
        {
            SaveSerializer writer = new SaveSerializer();
            writer.WriteRecord(this);
            PlayerSaveFile.Write(SavePath(), writer.ToString());
            return true;
        }
        catch (Exception e)
        {
            Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameDataTexts.SaveFailed, e.Message));
            return false;
        }
    }

    // Reads the file into the state; a file that fails a check or does not read is kept aside
    // under a name of its own, so the new game that follows loses nothing.
    public bool Load()
    {
        if (string.IsNullOrEmpty(DataFolder()))
        {
            Debug.Log(GameDataTexts.NoDataFolder);
            return false;
        }
        string path = SavePath();
        Debug.Log(string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadStart, path));
        PlayerSaveFile.Contents contents;
        try
        {
            contents = PlayerSaveFile.Read(path);
        }
        catch (Exception e)
        {
            // No save yet is the usual first start. A file that is there but does not read is kept
            // aside, so the new game's first save cannot take its place; a folder stays, as no save replaces it.
            string cause = PlayerSaveFile.ReadFailure(path, e);
            string line = string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadFailed, cause ?? e.Message);
            if (cause == null)
                Debug.Log(line);
            else if (cause == GameDataTexts.LoadIsFolder)
                Debug.LogError(line);
            else
                Reject(path, line);
            return false;
        }
        if (contents.failure != null)
        {
            Reject(path, contents.failure);
            return false;
        }
        fileVersion = contents.version;
        try
        {
            SaveDeserializer reader = new SaveDeserializer(contents.data);
            reader.FormatVersion = contents.version;
            Deserialize(reader);
        }
        catch (Exception e)
        {
            Reject(path, string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadFailed, e.Message));
            return false;
        }
        Debug.Log(string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadDone, contents.version));
        RegenerateResources();
        return true;
    }

    static void Reject(string path, string failure)
    {
        string note;
        try
        {
            note = string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadRejected, PlayerSaveFile.SetAside(path, DateTime.UtcNow));
        }
        catch (Exception e)
        {
            note = string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadRejectFailed, e.Message);
        }
        Debug.LogError(failure + "; " + note);
    }

    public static byte[] BuildDigestKey(int version)
    {
        return PlayerSaveFile.BuildDigestKey(version);
    }

    // A text holding a 64-bit number; empty or not a number gives 0.
    static long TextNumber(string text)
    {
        long n;
        return long.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out n) ? n : 0;
    }

    static List<long> TextNumbers(List<string> texts)
    {
        return texts != null ? texts.ConvertAll(TextNumber) : null;
    }

    // 0 stands for an empty text (an empty team place, no supporter).
    static string NumberText(long n)
    {
        return n == 0 ? "" : n.ToString(CultureInfo.InvariantCulture);
    }

    public void Serialize(SaveSerializer w)
    {
        w.WriteInt(playerId);
        w.WriteString(profileText);
        w.WriteLong(TextNumber(accountId));
        foreach (int v in new[] { bonusAffinity, storedCurrency, storeLevel, level, experience, currency1, currency2,
                                  pointsA, pointsB, collectCount, dailyCount })
            w.WriteInt(v);
        foreach (DateTime d in new[] { createdAt, pointsAStamp, pointsBStamp, createdDay, collectAvailableAt,
                                       dailyCountDay, resetDayA, resetDayB })
            w.WriteDateTime(d);
        w.WriteRecordList(characters);
        w.WriteRecordList(supporters);
        w.WriteRecordList(items);
        w.WriteInt(questPoints);
        w.WriteRecordList(stageProgress);
        w.WriteUInt(GetProgressFlagBits());
        for (int i = 0; i < 6; i++)
            w.WriteInt(lifetimeCounters[i]);
        w.WriteList(TextNumbers(teamMembers), null);
        w.WriteLong(TextNumber(teamSupporter));
        w.WriteList(markedIds, null);
        w.WriteList(TextNumbers(secondTeamMembers), null);
        w.WriteLong(TextNumber(secondTeamSupporter));
        w.WriteInt(savedNumber2);
        w.WriteString(giftAnchorA);
        w.WriteInt(giftWeeklyClaims[0]);
        w.WriteInt(giftWeeklyClaims[1]);
        w.WriteString(giftAnchorB);
        w.WriteInt(giftWeeklyClaims[2]);
        w.WriteInt(giftWeeklyClaims[3]);
        w.WriteInt(limitedCountA);
        w.WriteInt(limitedCountB);
        w.WriteInt(limitedCountC);
        w.WriteRecordList(ownershipRecords);
        w.WriteRecordList(questRecords);
        for (int i = 0; i < 4; i++)
            w.WriteDateTime(giftLastClaim[i]);
        w.WriteList(creditedPacks, null);
        w.WriteStringList(redeemedCodes);
        w.WriteList(statistics, null);
        w.WriteInt(dailyCount2);
        w.WriteInt(giftWeeklyClaims[4]);
        w.WriteDateTime(giftLastClaim[4]);
        w.WriteList(redeemedCodeUses, null);
        w.WriteInt(cardPicks);
        w.WriteDateTime(lastCardPickTime);
    }

    static List<T> OrEmpty<T>(List<T> list)
    {
        return list ?? new List<T>();
    }

    static List<string> NumberTexts(List<long> numbers)
    {
        return numbers != null ? numbers.ConvertAll(NumberText) : new List<string>();
    }

    // Of the eleven numbers after the account, the stored currency, store level, level,
    // experience, both currencies, both points and the collect count are never negative.
    static readonly int[] NonNegativeValues = { 1, 2, 3, 4, 5, 6, 7, 8, 9 };

    // A root time; one before 2000 (other than the unset time) is read as 2000 with a warning.
    static DateTime ReadTime(SaveDeserializer r)
    {
        DateTime t = r.ReadDateTime();
        if (t >= SaveFormat.Epoch || t.Ticks == 0)
            return t;
        Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadTimeClamped, r.TokenStart,
                                       t.ToString(GiftAnchorText.Format, CultureInfo.InvariantCulture)));
        return SaveFormat.Epoch;
    }

    // A gift anchor is empty or a date text.
    static string ReadAnchor(SaveDeserializer r)
    {
        string text = r.ReadString();
        DateTime value;
        if (!string.IsNullOrEmpty(text) && !GiftAnchorText.TryRead(text, out value))
            throw new SaveFormatError(string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadBadAnchor, r.TokenStart, text));
        return text;
    }

    // Reads the whole root record first; the fields change only once all of it was read.
    public void Deserialize(SaveDeserializer r)
    {
        int version = r.FormatVersion;
        DateTime lastClaim4 = PlayerClock.Today.AddDays(-1);
        if (!r.BeginRecord())
            throw new SaveFormatError(GameDataTexts.LoadNullRoot);
        int vPlayerId = r.ReadInt(1, int.MaxValue);
        string vProfile = r.ReadString();
        string vAccount = r.ReadLong().ToString(CultureInfo.InvariantCulture);
        int[] n = new int[11];
        for (int i = 0; i < n.Length; i++)
            n[i] = Array.IndexOf(NonNegativeValues, i) >= 0 ? r.ReadInt(0, int.MaxValue) : r.ReadInt();
        DateTime[] d = new DateTime[8];
        for (int i = 0; i < d.Length; i++)
            d[i] = ReadTime(r);
        List<CharAttrib> vCharacters = OrEmpty(r.ReadRecordList<CharAttrib>(CharAttrib.Read));
        List<SupporterAttrib> vSupporters = OrEmpty(r.ReadRecordList<SupporterAttrib>(SupporterAttrib.ReadNew));
        List<InvItemData> vItems = OrEmpty(r.ReadRecordList<InvItemData>(InvItemData.ReadNew));
        int vQuestPoints = r.ReadInt();
        List<StageProgress> vStages = OrEmpty(r.ReadRecordList<StageProgress>(StageProgress.ReadNew));
        uint vFlags = r.ReadUInt();
        int[] vLifetime = new int[6];
        for (int i = 0; i < vLifetime.Length; i++)
            vLifetime[i] = r.ReadInt();
        List<string> vTeam = NumberTexts(r.ReadList<long>());
        string vTeamSupporter = NumberText(r.ReadLong());
        List<int> vMarked = OrEmpty(r.ReadIntList());
        List<string> vTeam2 = NumberTexts(r.ReadList<long>());
        string vTeamSupporter2 = NumberText(r.ReadLong());
        int vSaved2 = r.ReadInt();
        string vAnchorA = ReadAnchor(r);
        int[] vWeekly = new int[5];
        vWeekly[0] = r.ReadInt();
        vWeekly[1] = r.ReadInt();
        string vAnchorB = ReadAnchor(r);
        vWeekly[2] = r.ReadInt();
        vWeekly[3] = r.ReadInt();
        int vLimitedA = r.ReadInt();
        int vLimitedB = r.ReadInt();
        int vLimitedC = r.ReadInt();
        List<AchievementOwnCharSupporter> vOwnership = OrEmpty(r.ReadRecordList<AchievementOwnCharSupporter>(AchievementOwnCharSupporter.ReadNew));
        List<AchievementQuest> vQuests = OrEmpty(r.ReadRecordList<AchievementQuest>(AchievementQuest.ReadNew));
        DateTime[] vLastClaim = new DateTime[5];
        for (int i = 0; i < 4; i++)
            vLastClaim[i] = ReadTime(r);
        List<int> vPacks = OrEmpty(r.ReadIntList());
        List<string> vCodes = OrEmpty(r.ReadStringList());
        List<int> vStatistics = OrEmpty(r.ReadIntList());
        while (vStatistics.Count < StatisticsCount)
            vStatistics.Add(0);
        int vDaily2 = dailyCount2;
        vWeekly[4] = giftWeeklyClaims[4];
        vLastClaim[4] = lastClaim4;
        if (version > 1)
        {
            vDaily2 = r.ReadInt();
            vWeekly[4] = r.ReadInt();
            vLastClaim[4] = ReadTime(r);
        }
        List<int> vUses = version > 2 ? r.ReadIntList() : null;
        int vCardPicks = version > 3 ? r.ReadInt() : 0;
        DateTime vCardPickTime = version > 3 ? ReadTime(r) : default(DateTime);
        r.EndRecord();
        if (!r.IsAtEnd())
            throw new SaveFormatError(string.Format(CultureInfo.InvariantCulture, GameDataTexts.LoadTrailing, r.Position));

        playerId = vPlayerId;
        profileText = vProfile;
        accountId = vAccount;
        bonusAffinity = n[0];
        storedCurrency = n[1];
        storeLevel = n[2];
        level = n[3];
        experience = n[4];
        currency1 = n[5];
        currency2 = n[6];
        pointsA = n[7];
        pointsB = n[8];
        collectCount = n[9];
        dailyCount = n[10];
        createdAt = d[0];
        pointsAStamp = d[1];
        pointsBStamp = d[2];
        createdDay = d[3];
        collectAvailableAt = d[4];
        dailyCountDay = d[5];
        resetDayA = d[6];
        resetDayB = d[7];
        characters = vCharacters;
        supporters = vSupporters;
        items = vItems;
        questPoints = vQuestPoints;
        vStages.Sort(StageProgress.Compare);
        stageProgress = vStages;
        SetProgressFlagBits(vFlags);
        lifetimeCounters = vLifetime;
        teamMembers = vTeam;
        teamSupporter = vTeamSupporter;
        markedIds = vMarked;
        secondTeamMembers = vTeam2;
        secondTeamSupporter = vTeamSupporter2;
        savedNumber2 = vSaved2;
        giftAnchorA = GiftAnchorText.Normalize(vAnchorA);
        giftAnchorB = GiftAnchorText.Normalize(vAnchorB);
        giftWeeklyClaims = vWeekly;
        limitedCountA = vLimitedA;
        limitedCountB = vLimitedB;
        limitedCountC = vLimitedC;
        vOwnership.Sort(AchievementOwnCharSupporter.Compare);
        ownershipRecords = vOwnership;
        vQuests.Sort(AchievementQuest.Compare);
        questRecords = vQuests;
        giftLastClaim = vLastClaim;
        creditedPacks = vPacks;
        redeemedCodes = vCodes;
        statistics = vStatistics;
        dailyCount2 = vDaily2;
        redeemedCodeUses = vUses ?? new List<int>();
        while (redeemedCodeUses.Count < redeemedCodes.Count)
            redeemedCodeUses.Add(1);
        cardPicks = vCardPicks;
        lastCardPickTime = vCardPickTime;
        GameDataSets.BonusAffinity = bonusAffinity;
    }

    // The picks made today: a pick of an earlier day no longer counts.
    public int CurrentCardPicks()
    {
        if (cardPicks != 0 && lastCardPickTime.Date != PlayerClock.Today)
            cardPicks = 0;
        return cardPicks;
    }

    // ---- items: kind 1 (equipment) is unique, every other kind stacks

    static bool IsUnique(ItemDataTable template)
    {
        return template.category == ItemDataTable.EquipmentKind;
    }

    InvItemData FirstOfTemplate(ItemDataTable template)
    {
        foreach (InvItemData item in items)
            if (item != null && item.record == template)
                return item;
        return null;
    }

    public int AddItems(ItemDataTable template, int count, int grade, bool flag)
    {
        if (count <= 0 || !DataTableBase.IsPresent(template))
            return 0;
        if (IsUnique(template))
        {
            for (int i = 0; i < count; i++)
                AddItemInstance(InvItemData.CreateCopy(template, 1, grade), true);
            return count;
        }
        InvItemData stack = FirstOfTemplate(template);
        if (stack != null)
            stack.count += count;
        else
            AddItemInstance(InvItemData.CreateCopy(template, count, grade), true);
        return count;
    }

    public bool AddItemInstance(InvItemData item, bool flag)
    {
        if (string.IsNullOrEmpty(item.uid))
            item.uid = (InvItemData.nextUid++).ToString(CultureInfo.InvariantCulture);
        if (DataTableBase.IsPresent(item.record) && IsUnique(item.record))
            StartTask(GameDataTexts.EquipmentWord, item.level + 1, 0);
        item.isNew = flag;
        items.Add(item);
        return true;
    }

    public bool AddItemStacked(InvItemData item, bool flag)
    {
        if (IsUnique(item.record))
            return AddItemInstance(item, true);
        InvItemData stack = FirstOfTemplate(item.record);
        if (stack != null)
        {
            stack.count += item.count;
            return true;
        }
        return item.count > 0 && AddItemInstance(item, flag);
    }

    static bool HasTemplateId(InvItemData item, int id)
    {
        return item != null && DataTableBase.IsPresent(item.record) && item.record.GetId() == id;
    }

    public bool HasItem(int templateId)
    {
        foreach (InvItemData item in items)
            if (HasTemplateId(item, templateId))
                return true;
        return false;
    }

    public int CountItems(int templateId)
    {
        int sum = 0;
        foreach (InvItemData item in items)
            if (HasTemplateId(item, templateId))
                sum += item.count;
        return sum;
    }

    public InvItemData FindItem(string uid)
    {
        if (string.IsNullOrEmpty(uid))
            return null;
        foreach (InvItemData item in items)
            if (item != null && item.uid == uid)
                return item;
        return null;
    }

    public IEnumerable<InvItemData> ItemsWithTemplateId(int id)
    {
        foreach (InvItemData item in items)
            if (HasTemplateId(item, id))
                yield return item;
    }

    public IEnumerable<InvItemData> ItemsOfTemplate(ItemDataTable template)
    {
        foreach (InvItemData item in items)
            if (item != null && item.record == template)
                yield return item;
    }

    public bool RemoveItem(InvItemData item)
    {
        if (!items.Remove(item))
            return false;
        Destroy(item);
        return true;
    }

    public int ConsumeItem(InvItemData item, int amount, bool force)
    {
        if (amount <= 0 || item == null || !DataTableBase.IsPresent(item.record) || IsUnique(item.record))
            return 0;
        if (!force && item.count < amount)
            return 0;
        int taken = Math.Min(amount, item.count);
        item.count -= taken;
        if (item.count <= 0)
            RemoveItem(item);
        return taken;
    }

    public int ConsumeItemsOfKind(ItemDataTable template, int amount, bool force)
    {
        if (amount <= 0 || !DataTableBase.IsPresent(template) || IsUnique(template))
            return 0;
        if (!force)
        {
            int held = 0;
            for (int i = items.Count - 1; i >= 0 && held < amount; i--)
                if (items[i] != null && items[i].record == template)
                    held += items[i].count;
            if (held < amount)
                return 0;
        }
        int left = amount;
        for (int i = items.Count - 1; i >= 0 && left > 0; i--)
        {
            InvItemData item = items[i];
            if (item == null || item.record != template)
                continue;
            int taken = Math.Max(0, Math.Min(left, item.count));
            item.count -= taken;
            left -= taken;
            if (item.count <= 0)
                RemoveItem(item);
        }
        return amount - left;
    }

    // ---- characters, supporters and teams

    public CharAttrib CreateCharacter(DataTable template, int grade, int characterLevel, bool flag)
    {
        ReportCharacter(template, grade, characterLevel);
        CharAttrib c = new CharAttrib();
        c.record = template;
        c.uid = (CharAttrib.nextUid++).ToString(CultureInfo.InvariantCulture);
        c.quality = template.value2;
        c.rank = grade < 0 ? template.defaultGrade : InvItemData.ValidGrade(grade, template.GetId());
        c.level = characterLevel < 0 ? template.baseLevel : characterLevel;
        c.exp = 0;
        characters.Add(c);
        return c;
    }

    public SupporterAttrib CreateSupporter(SupporterDataTable template, int grade, bool flag)
    {
        CountOwnership(GameDataTexts.SupporterOwnershipWord, template.GetId(), 1);
        SupporterAttrib s = new SupporterAttrib();
        s.record = template;
        s.uid = (SupporterAttrib.nextUid++).ToString(CultureInfo.InvariantCulture);
        s.affinity = template.GetAffinity();
        s.grade = grade < 0 ? template.GetBaseGrade() : InvItemData.ValidGrade(grade, template.GetId());
        supporters.Add(s);
        return s;
    }

    public CharAttrib FindCharacter(string uid)
    {
        if (string.IsNullOrEmpty(uid))
            return null;
        foreach (CharAttrib c in characters)
            if (c != null && c.uid == uid)
                return c;
        return null;
    }

    public SupporterAttrib FindSupporter(string uid)
    {
        if (string.IsNullOrEmpty(uid))
            return null;
        foreach (SupporterAttrib s in supporters)
            if (s != null && s.uid == uid)
                return s;
        return null;
    }

    public bool RemoveCharacter(CharAttrib character)
    {
        if (character == null || IsInTeam(character.uid))
            return false;
        return characters.Remove(character);
    }

    // The supporters owned and how many of their equipment slots hold an item.
    public void CollectSupportersForSlots(out int supporterCount, out int filledSlots)
    {
        supporterCount = filledSlots = 0;
        foreach (SupporterAttrib s in supporters)
        {
            if (s == null)
                continue;
            ++supporterCount;
            if (s.items != null)
                foreach (InvItemData item in s.items)
                    if (item != null)
                        ++filledSlots;
        }
    }

    // The supporters that are not the team's.
    public int CountFreeSupporters()
    {
        int count = 0;
        foreach (SupporterAttrib s in supporters)
            if (s != null && !IsTeamSupporter(s.uid))
                ++count;
        return count;
    }

    public bool RemoveSupporter(SupporterAttrib supporter)
    {
        if (supporter == null || IsTeamSupporter(supporter.uid))
            return false;
        return supporters.Remove(supporter);
    }

    public bool IsInTeam(string uid)
    {
        return !string.IsNullOrEmpty(uid) && teamMembers.Contains(uid);
    }

    public bool IsTeamSupporter(string uid)
    {
        return !string.IsNullOrEmpty(teamSupporter) && teamSupporter == uid;
    }

    public bool IsMarked(int id)
    {
        return markedIds.Contains(id);
    }

    public int CountCharactersOfLevel(int v)
    {
        return characters.FindAll(c => c != null && c.level >= v).Count;
    }

    public int CountCharactersOfGrade(int v)
    {
        return characters.FindAll(c => c != null && c.rank >= v).Count;
    }

    List<CharAttrib> Members(List<string> uids)
    {
        List<CharAttrib> members = new List<CharAttrib>();
        foreach (string uid in uids)
        {
            CharAttrib c = FindCharacter(uid);
            if (c != null)
                members.Add(c);
        }
        return members;
    }

    // The first team with its members' derived attributes; power and the two sums of its records.
    List<CharAttrib> AssembleTeam(out int power, out int total1, out int total2)
    {
        power = total1 = total2 = 0;
        SupporterAttrib supporter = FindSupporter(teamSupporter);
        List<CharAttrib> members = Members(teamMembers);
        UnitAttrib record = new UnitAttrib();
        AttribBonusData[] bonuses = CreateStoreBonuses(storeLevel);
        foreach (CharAttrib m in members)
        {
            bool bonused = m.quality != 0 && m.quality == bonusAffinity;
            m.RebuildWith(record, supporter, bonused ? bonuses : null, members);
            double sum = (double)0.15f * (float)record.MaxHp + (double)1.25f * (float)record.Attack + (double)1.25f * (float)record.Defence;
            power += (int)(1.0 * sum);
            total1 += record.Attack;
            total2 += record.Defence;
        }
        return members;
    }

    public List<CharAttrib> BuildTeam(out int power)
    {
        int total1, total2;
        List<CharAttrib> members = AssembleTeam(out power, out total1, out total2);
        if (!GameAssets.OnlineMode)
            teamPower = power;
        return members;
    }

    public List<CharAttrib> BuildTeamTotals(out int total1, out int total2)
    {
        int power;
        return AssembleTeam(out power, out total1, out total2);
    }

    int FindWearer(List<string> team, string supporterUid, InvItemData item)
    {
        if (item == null)
            return -1;
        foreach (CharAttrib c in Members(team))
            if (c.IsEquipped(item))
                return DataTableBase.IsPresent(c.record) ? c.record.kind : -1;
        SupporterAttrib s = FindSupporter(supporterUid);
        if (s != null && s.HasItem(item))
            return s.GetKind();
        return -1;
    }

    public int FindItemWearer(InvItemData item)
    {
        return FindWearer(teamMembers, teamSupporter, item);
    }

    public int FindSecondTeamItemWearer(InvItemData item)
    {
        return FindWearer(secondTeamMembers, secondTeamSupporter, item);
    }

    // ---- stages

    int ProgressIndex(int stageId)
    {
        int lo = 0, hi = stageProgress.Count - 1;
        while (lo <= hi)
        {
            int mid = lo + (hi - lo) / 2;
            int id = stageProgress[mid].stageId;
            if (id == stageId)
                return mid;
            if (id < stageId)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return ~lo;
    }

    public StageProgress FindStageProgress(int stageId)
    {
        int i = ProgressIndex(stageId);
        return i >= 0 ? stageProgress[i] : null;
    }

    public bool HasStageProgress(int stageId)
    {
        StageProgress p = FindStageProgress(stageId);
        return p != null && p.wonRuns > 0;
    }

    public StageProgress StoreStageProgress(StageProgress record)
    {
        int i = ProgressIndex(record.stageId);
        if (i >= 0)
            stageProgress[i] = record;
        else
            stageProgress.Insert(~i, record);
        return record;
    }

    StageDataTable StageEntry(int stageId)
    {
        return stageTables != null ? stageTables.LocateEntry(stageId) : null;
    }

    IEnumerable<StageDataTable> StageEntries()
    {
        StageDataTable[] entries = stageTables != null ? stageTables.GetEntryArray() : null;
        if (entries == null)
            yield break;
        foreach (StageDataTable e in entries)
            if (DataTableBase.IsPresent(e))
                yield return e;
    }

    public StageProgress RecordStageResult(int stageId, bool finished, bool won, int value1, int value2, int value3, bool counted)
    {
        if (finished && won)
            lifetimeCounters[2]++;
        int i = ProgressIndex(stageId);
        StageProgress p = i >= 0 ? stageProgress[i] : new StageProgress { stageId = stageId };
        if (finished)
        {
            p.finishedRuns++;
            if (won)
            {
                p.lowestWon = p.wonRuns == 0 ? value1 : Math.Min(p.lowestWon, value1);
                p.wonRuns++;
                StartTask(GameDataTexts.StageWord, stageId, 1);
            }
            p.highest1 = Math.Max(p.highest1, value2);
            p.highest2 = Math.Max(p.highest2, value3);
        }
        if (counted)
            p.weeklyCount++;
        if (i < 0)
            stageProgress.Insert(~i, p);
        return p;
    }

    public bool IsStageOpen(StageDataTable entry)
    {
        StageProgress own = FindStageProgress(entry.stageId);
        if (own != null && (own.flag || own.finishedRuns > 0))
            return true;
        return entry.requiredStage != 0 && HasStageProgress(entry.requiredStage);
    }

    // Rules 1 to 3 of both checks. The entry has no requirements of its own for currency 1,
    // currency 2 and points B, so those must cover the costs.
    int CheckAmounts(StageDataTable entry, int currency1Cost)
    {
        if (pointsA < entry.costPointsA)
            return -1;
        if (level < entry.requiredPlayerLevel)
            return -2;
        if (storedCurrency < entry.requiredStored || storeLevel < entry.requiredStoreLevel
            || currency1 < currency1Cost || currency2 < entry.costCurrency2 || pointsB < entry.costPointsB)
            return -3;
        return 1;
    }

    // A start is checked against the currency 1 it would pay: the replay price once the stage is won.
    public int CheckCost(StageDataTable entry)
    {
        int amounts = CheckAmounts(entry, StartCurrency1(entry));
        if (amounts < 0)
            return amounts;
        if (entry.requiredStage != 0 && !HasStageProgress(entry.requiredStage))
            return -4;
        if (entry.onceOnly && HasStageProgress(entry.stageId))
            return -5;
        return 1;
    }

    public int CheckLimitedCost(StageDataTable entry)
    {
        int amounts = CheckAmounts(entry, entry.costCurrency1);
        if (amounts < 0)
            return amounts;
        if (entry.onceOnly)
            return -6;
        if (entry.requiredStage != 0)
        {
            StageProgress required = FindStageProgress(entry.requiredStage);
            StageDataTable requiredEntry = StageEntry(entry.requiredStage);
            if (required == null || requiredEntry == null || required.weeklyCount < requiredEntry.weeklyLimit)
                return -4;
        }
        StageProgress own = FindStageProgress(entry.stageId);
        if ((own != null ? own.weeklyCount : 0) >= entry.weeklyLimit)
            return -5;
        return 1;
    }

    // The currency 1 a start of the stage costs: the first-play price, the replay price once won.
    public int StartCurrency1(StageDataTable entry)
    {
        return HasStageProgress(entry.stageId) ? entry.replayCurrency1 : entry.costCurrency1;
    }

    // Unchecked: a cost above a balance leaves it at 0, with a log line.
    public void PayCost(StageDataTable entry)
    {
        PayCosts(entry, entry.costCurrency1);
    }

    // What a started stage pays: PayCost with the replay price of currency 1 once the stage is won.
    public void PayStartCost(StageDataTable entry)
    {
        PayCosts(entry, StartCurrency1(entry));
    }

    void PayCosts(StageDataTable entry, int currency1Cost)
    {
        Pay(ref currency1, currency1Cost, 1, entry);
        Pay(ref currency2, entry.costCurrency2, 2, entry);
        Pay(ref pointsA, entry.costPointsA, 4, entry);
        Pay(ref pointsB, entry.costPointsB, 5, entry);
    }

    static void Pay(ref int balance, int cost, int kind, StageDataTable entry)
    {
        balance -= cost;
        if (balance >= 0)
            return;
        balance = 0;
        Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, GameDataTexts.PayCostShort, entry.stageId, kind));
    }

    static int RaiseCapped(int value, int amount, int cap)
    {
        return value >= cap ? value : Math.Min(value + amount, cap);
    }

    void AddRewardSet(int stored, int newStoreLevel, int exp, int c1, int c2, int pA, int pB)
    {
        AddCurrency(3, stored);
        if (newStoreLevel > storeLevel)
            storeLevel = newStoreLevel;
        AddExperience(exp);
        currency1 += c1;
        currency2 += c2;
        pointsA = RaiseCapped(pointsA, pA, GetPointsACap());
        pointsB = RaiseCapped(pointsB, pB, GetPointsBCap());
    }

    // The stage's first-clear set (before its first won run) or its repeat set, then the slot's reward.
    public LoadoutSlot GrantReward(StageDataTable entry, RewardSlot slot, int count)
    {
        if (entry != null)
        {
            if (!HasStageProgress(entry.stageId))
                AddRewardSet(entry.firstStored, entry.firstStoreLevel, entry.firstExperience, entry.firstCurrency1,
                    entry.firstCurrency2, entry.firstPointsA, entry.firstPointsB);
            else
                AddRewardSet(entry.repeatStored, int.MinValue, entry.repeatExperience, entry.repeatCurrency1,
                    entry.repeatCurrency2, entry.repeatPointsA, entry.repeatPointsB);
        }
        if (slot == null)
            return null;
        LoadoutSlot result = new LoadoutSlot();
        result.reference = slot;
        result.extra = count;
        if (slot.kind != 0)
            AddCurrency(slot.kind, count);
        else if (DataTableBase.IsPresent(slot.item))
        {
            if (IsUnique(slot.item))
            {
                InvItemData item = InvItemData.CreateCopy(slot.item, 1, count);
                if (AddItemInstance(item, true))
                    result.item = item;
                else
                    Destroy(item);
            }
            else
                AddItems(slot.item, count, 0, true);
        }
        else if (DataTableBase.IsPresent(slot.unit))
        {
            if (slot.unit is DataTable)
                result.character = CreateCharacter((DataTable)slot.unit, count, 1, false);
            else if (slot.unit is SupporterDataTable)
                result.supporter = CreateSupporter((SupporterDataTable)slot.unit, count, false);
        }
        return result;
    }

    public void ApplyEntryRewards(StageDataTable entry)
    {
        AddRewardSet(entry.thirdStored, int.MinValue, entry.thirdExperience, entry.thirdCurrency1,
            entry.thirdCurrency2, entry.thirdPointsA, entry.thirdPointsB);
    }

    public StageDataTable FindLastPlayedStage(int group, bool includeSpecial)
    {
        for (int i = stageProgress.Count - 1; i >= 0; i--)
        {
            StageProgress p = stageProgress[i];
            if (p.finishedRuns <= 0)
                continue;
            StageDataTable e = StageEntry(p.stageId);
            if (DataTableBase.IsPresent(e) && e.group == group && (includeSpecial || e.area != StageDataTable.SpecialArea))
                return e;
        }
        return stageProgress.Count > 0 ? StageEntry(stageProgress[0].stageId) : null;
    }

    public StageDataTable FindNextStage(StageDataTable entry)
    {
        StageDataTable[] entries = stageTables != null ? stageTables.GetEntryArray() : null;
        if (entries == null)
            return null;
        for (int i = entries.Length - 1; i >= 0; i--)
        {
            StageDataTable e = entries[i];
            if (DataTableBase.IsPresent(e) && e.group == entry.group && e.requiredStage == entry.stageId)
                return CheckCost(e) == 1 ? e : null;
        }
        return null;
    }

    List<StageProgress> AreaProgress(int area)
    {
        List<StageProgress> records = new List<StageProgress>();
        foreach (StageDataTable e in StageEntries())
        {
            if (e.area != area)
                continue;
            StageProgress p = FindStageProgress(e.stageId);
            if (p != null)
                records.Add(p);
        }
        return records;
    }

    // 1 when the area's weekly counters may be reset (and, unless check-only, were): -4 when none
    // was used, -3 while a reset time lies ahead, -1 when no expired record followed a used one.
    public int UpdateStageTimers(int area, bool checkOnly)
    {
        DateTime now = PlayerClock.Now;
        List<StageProgress> records = AreaProgress(area);
        bool allExpired = true, anyUsed = false, ready = false;
        foreach (StageProgress p in records)
        {
            bool expired = p.resetTime <= now;
            allExpired &= expired;
            anyUsed |= p.weeklyCount > 0;
            ready |= expired && anyUsed;
        }
        int result = !anyUsed ? -4 : !allExpired ? -3 : !ready ? -1 : 1;
        if (!checkOnly && result == 1)
        {
            foreach (StageProgress p in records)
            {
                p.resetTime = now.AddDays(7);
                p.weeklyCount = 0;
            }
        }
        return result;
    }

    public TimeSpan TimeUntilAreaReset(int area)
    {
        DateTime now = PlayerClock.Now;
        foreach (StageProgress p in AreaProgress(area))
            if (p.resetTime > now)
                return p.resetTime - now;
        return TimeSpan.Zero;
    }

    public void SetAreaResetTimes(int area, double seconds)
    {
        DateTime at = PlayerClock.Now.AddSeconds(seconds);
        foreach (StageProgress p in AreaProgress(area))
            p.resetTime = at;
    }

    // ---- rewards from descriptions

    // A uid text names a record unless it is empty or the none-text.
    public static bool IsGiven(string uid)
    {
        return !string.IsNullOrEmpty(uid) && uid != SaveFormat.FalseWord;
    }

    public RewardSlot ResolveReward(IRewardDescription description)
    {
        RewardSlot slot = new RewardSlot();
        slot.kind = description.CurrencyKind;
        if (slot.kind != 0)
            return slot;
        int id = description.TemplateId;
        if (IsGiven(description.ItemUid))
            slot.item = itemTables != null ? itemTables.LocateEntry(id) : null;
        else if (IsGiven(description.CharacterUid))
            slot.unit = characterTables != null ? characterTables.LocateEntry(id) : null;
        else if (IsGiven(description.SupporterUid))
            slot.unit = supporterTables != null ? supporterTables.LocateEntry(id) : null;
        return slot;
    }

    static bool IsCurrencyKind(int kind)
    {
        return kind >= 1 && kind <= 6;
    }

    public LoadoutSlot BindReward(IRewardDescription description, RewardSlot slot)
    {
        LoadoutSlot bound = new LoadoutSlot();
        bound.reference = slot ?? ResolveReward(description);
        bound.extra = description.Count;
        if (!IsCurrencyKind(bound.reference.kind))
        {
            bound.item = IsGiven(description.ItemUid) ? FindItem(description.ItemUid) : null;
            bound.character = IsGiven(description.CharacterUid) ? FindCharacter(description.CharacterUid) : null;
            bound.supporter = IsGiven(description.SupporterUid) ? FindSupporter(description.SupporterUid) : null;
        }
        return bound;
    }

    // ---- achievements

    public AchievementOwnCharSupporter GetOwnershipRecord(int kind, int templateId)
    {
        int key = AchievementOwnCharSupporter.MakeKey(kind, templateId);
        int i = ownershipRecords.BinarySearch(new AchievementOwnCharSupporter { key = key });
        if (i >= 0)
            return ownershipRecords[i];
        AchievementOwnCharSupporter record = new AchievementOwnCharSupporter { key = key, kind = kind, templateId = templateId };
        ownershipRecords.Insert(~i, record);
        return record;
    }

    public AchievementQuest GetQuestRecord(int questId)
    {
        int i = questRecords.BinarySearch(new AchievementQuest { questId = questId });
        if (i >= 0)
            return questRecords[i];
        AchievementQuest record = new AchievementQuest { questId = questId };
        questRecords.Insert(~i, record);
        return record;
    }
}
