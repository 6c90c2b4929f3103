using System;
using System.Collections.Generic;
using System.Globalization;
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
    // The versus counters of the server: rank, and the three balances a challenge is paid from
    // (online the versus coins, the gold and the versus experience).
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

    // The jobs on the state, each made on first use: a copy of the component gets its own.
    [NonSerialized] PlayerCurrencies currencies;
    [NonSerialized] PlayerInventory inventory;
    [NonSerialized] PlayerTeams teams;
    [NonSerialized] PlayerStages stages;
    [NonSerialized] PlayerRewards rewards;
    [NonSerialized] PlayerAchievements achievements;
    [NonSerialized] PlayerContents contents;
    [NonSerialized] PlayerSaveRecord saveRecord;

    public PlayerCurrencies Currencies { get { return currencies ?? (currencies = new PlayerCurrencies(this)); } }
    public PlayerInventory Inventory { get { return inventory ?? (inventory = new PlayerInventory(this)); } }
    public PlayerTeams Teams { get { return teams ?? (teams = new PlayerTeams(this)); } }
    public PlayerStages Stages { get { return stages ?? (stages = new PlayerStages(this)); } }
    public PlayerRewards Rewards { get { return rewards ?? (rewards = new PlayerRewards(this)); } }
    public PlayerAchievements Achievements { get { return achievements ?? (achievements = new PlayerAchievements(this)); } }
    public PlayerContents Contents { get { return contents ?? (contents = new PlayerContents(this)); } }
    public PlayerSaveRecord SaveRecord { get { return saveRecord ?? (saveRecord = new PlayerSaveRecord(this)); } }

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
        live.Contents.ForgetShardTargets();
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
            PlayerAchievements.ReportCharacter(c.record, c.rank, c.level);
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

    // The picks made today: a pick of an earlier day no longer counts.
    public int CurrentCardPicks()
    {
        if (cardPicks != 0 && lastCardPickTime.Date != PlayerClock.Today)
            cardPicks = 0;
        return cardPicks;
    }

    // ---- the currencies, the level, the refills, the collection and the store

    public int GetCurrency(int kind) { return Currencies.GetCurrency(kind); }
    public void AddCurrency(int kind, int amount) { Currencies.AddCurrency(kind, amount); }
    public void SpendCurrency(int kind, int amount) { Currencies.SpendCurrency(kind, amount); }
    public int GetCurrency(CurrencyKind kind) { return Currencies.GetCurrency((int)kind); }
    public void AddCurrency(CurrencyKind kind, int amount) { Currencies.AddCurrency((int)kind, amount); }
    public void SpendCurrency(CurrencyKind kind, int amount) { Currencies.SpendCurrency((int)kind, amount); }
    public int GetPointsACap() { return Currencies.GetPointsACap(); }
    public int GetPointsBCap() { return Currencies.GetPointsBCap(); }
    public int GetStoreCapacity() { return Currencies.GetStoreCapacity(); }
    public int GetCollectAmount() { return Currencies.GetCollectAmount(); }
    public int GetCollectCount() { return Currencies.GetCollectCount(); }
    public bool HasPlayer() { return Currencies.HasPlayer(); }
    public bool AddExperience(int amount) { return Currencies.AddExperience(amount); }
    public bool RegenerateResources() { return Currencies.RegenerateResources(); }
    public void SetPointsAStamp(double seconds) { Currencies.SetPointsAStamp(seconds); }
    public void SetPointsBStamp(double seconds) { Currencies.SetPointsBStamp(seconds); }
    public TimeSpan TimeUntilPointsAFull() { return Currencies.TimeUntilPointsAFull(); }
    public TimeSpan TimeUntilPointsBFull() { return Currencies.TimeUntilPointsBFull(); }
    public TimeSpan TimeUntilNextPointA() { return Currencies.TimeUntilNextPointA(); }
    public TimeSpan TimeUntilNextPointB() { return Currencies.TimeUntilNextPointB(); }
    public void SetCollectAvailableIn(double seconds) { Currencies.SetCollectAvailableIn(seconds); }
    public TimeSpan TimeUntilCollect() { return Currencies.TimeUntilCollect(); }
    public int CanCollect() { return Currencies.CanCollect(); }
    public bool Collect() { return Currencies.Collect(); }
    public int CanUpgradeStore() { return Currencies.CanUpgradeStore(); }
    public bool UpgradeStore() { return Currencies.UpgradeStore(); }
    public static AttribBonusData[] CreateStoreBonuses(int n) { return PlayerCurrencies.CreateStoreBonuses(n); }

    // ---- the owned items

    public int AddItems(ItemDataTable template, int count, int grade, bool flag) { return Inventory.AddItems(template, count, grade, flag); }
    public bool AddItemInstance(InvItemData item, bool flag) { return Inventory.AddItemInstance(item, flag); }
    public bool AddItemStacked(InvItemData item, bool flag) { return Inventory.AddItemStacked(item, flag); }
    public bool HasItem(int templateId) { return Inventory.HasItem(templateId); }
    public int CountItems(int templateId) { return Inventory.CountItems(templateId); }
    public InvItemData FindItem(string uid) { return Inventory.FindItem(uid); }
    public IEnumerable<InvItemData> ItemsWithTemplateId(int id) { return Inventory.ItemsWithTemplateId(id); }
    public IEnumerable<InvItemData> ItemsOfTemplate(ItemDataTable template) { return Inventory.ItemsOfTemplate(template); }
    public bool RemoveItem(InvItemData item) { return Inventory.RemoveItem(item); }
    public int ConsumeItem(InvItemData item, int amount, bool force) { return Inventory.ConsumeItem(item, amount, force); }
    public int ConsumeItemsOfKind(ItemDataTable template, int amount, bool force) { return Inventory.ConsumeItemsOfKind(template, amount, force); }

    // ---- the owned characters and supporters and the teams

    public CharAttrib CreateCharacter(DataTable template, int grade, int characterLevel, bool flag) { return Teams.CreateCharacter(template, grade, characterLevel, flag); }
    public SupporterAttrib CreateSupporter(SupporterDataTable template, int grade, bool flag) { return Teams.CreateSupporter(template, grade, flag); }
    public CharAttrib FindCharacter(string uid) { return Teams.FindCharacter(uid); }
    public SupporterAttrib FindSupporter(string uid) { return Teams.FindSupporter(uid); }
    public bool RemoveCharacter(CharAttrib character) { return Teams.RemoveCharacter(character); }
    public void CollectSupportersForSlots(out int supporterCount, out int filledSlots) { Teams.CollectSupportersForSlots(out supporterCount, out filledSlots); }
    public int CountFreeSupporters() { return Teams.CountFreeSupporters(); }
    public bool RemoveSupporter(SupporterAttrib supporter) { return Teams.RemoveSupporter(supporter); }
    public bool IsInTeam(string uid) { return Teams.IsInTeam(uid); }
    public bool IsTeamSupporter(string uid) { return Teams.IsTeamSupporter(uid); }
    public bool IsMarked(int id) { return Teams.IsMarked(id); }
    public int CountCharactersOfLevel(int v) { return Teams.CountCharactersOfLevel(v); }
    public int CountCharactersOfGrade(int v) { return Teams.CountCharactersOfGrade(v); }
    public List<CharAttrib> BuildTeam(out int power) { return Teams.BuildTeam(out power); }
    public List<CharAttrib> BuildTeamTotals(out int total1, out int total2) { return Teams.BuildTeamTotals(out total1, out total2); }
    public int FindItemWearer(InvItemData item) { return Teams.FindItemWearer(item); }
    public int FindSecondTeamItemWearer(InvItemData item) { return Teams.FindSecondTeamItemWearer(item); }

    // ---- the stages

    public StageProgress FindStageProgress(int stageId) { return Stages.FindStageProgress(stageId); }
    public bool HasStageProgress(int stageId) { return Stages.HasStageProgress(stageId); }
    public StageProgress StoreStageProgress(StageProgress record) { return Stages.StoreStageProgress(record); }
    public StageProgress RecordStageResult(int stageId, bool finished, bool won, int value1, int value2, int value3, bool counted) { return Stages.RecordStageResult(stageId, finished, won, value1, value2, value3, counted); }
    public bool IsStageOpen(StageDataTable entry) { return Stages.IsStageOpen(entry); }
    public int CheckCost(StageDataTable entry) { return Stages.CheckCost(entry); }
    public int CheckLimitedCost(StageDataTable entry) { return Stages.CheckLimitedCost(entry); }
    public int StartCurrency1(StageDataTable entry) { return Stages.StartCurrency1(entry); }
    public void PayCost(StageDataTable entry) { Stages.PayCost(entry); }
    public void PayStartCost(StageDataTable entry) { Stages.PayStartCost(entry); }
    public LoadoutSlot GrantReward(StageDataTable entry, RewardSlot slot, int count) { return Rewards.GrantReward(entry, slot, count); }
    public void ApplyEntryRewards(StageDataTable entry) { Rewards.ApplyEntryRewards(entry); }
    public StageDataTable FindLastPlayedStage(int group, bool includeSpecial) { return Stages.FindLastPlayedStage(group, includeSpecial); }
    public StageDataTable FindNextStage(StageDataTable entry) { return Stages.FindNextStage(entry); }
    public int UpdateStageTimers(int area, bool checkOnly) { return Stages.UpdateStageTimers(area, checkOnly); }
    public TimeSpan TimeUntilAreaReset(int area) { return Stages.TimeUntilAreaReset(area); }
    public void SetAreaResetTimes(int area, double seconds) { Stages.SetAreaResetTimes(area, seconds); }

    // ---- the rewards

    public static bool IsGiven(string uid) { return PlayerRewards.IsGiven(uid); }
    public RewardSlot ResolveReward(IRewardDescription description) { return Rewards.ResolveReward(description); }
    public LoadoutSlot BindReward(IRewardDescription description, RewardSlot slot) { return Rewards.BindReward(description, slot); }

    // ---- the achievement counting

    public static void StartTask(string word, int value, int increment) { PlayerAchievements.StartTask(word, value, increment); }
    public AchievementOwnCharSupporter GetOwnershipRecord(int kind, int templateId) { return Achievements.GetOwnershipRecord(kind, templateId); }
    public AchievementQuest GetQuestRecord(int questId) { return Achievements.GetQuestRecord(questId); }

    // ---- the records of the contents table and the shard kinds

    public InvItemData GetContentItem(int id) { return Contents.GetContentItem(id); }
    public CharAttrib GetContentCharacter(int id) { return Contents.GetContentCharacter(id); }
    public SupporterAttrib GetContentSupporter(int id) { return Contents.GetContentSupporter(id); }
    public InvItemData GetShardItem(int shardId) { return Contents.GetShardItem(shardId); }
    public CharAttrib GetShardCharacter(int shardId) { return Contents.GetShardCharacter(shardId); }
    public SupporterAttrib GetShardSupporter(int shardId) { return Contents.GetShardSupporter(shardId); }

    // ---- the save file

    public string SavePath() { return SaveRecord.SavePath(); }
    public bool Save() { return SaveRecord.Save(); }
    public bool Load() { return SaveRecord.Load(); }
    public static byte[] BuildDigestKey(int version) { return PlayerSaveRecord.BuildDigestKey(version); }
    public void Serialize(SaveSerializer w) { SaveRecord.Serialize(w); }
    public void Deserialize(SaveDeserializer r) { SaveRecord.Deserialize(r); }
}
