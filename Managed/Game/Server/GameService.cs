using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The persistent service that performs the player's shop, gift, quest and code operations on the
// player data and reports each result as a server reply would. Every change ends with a save.
public class GameService : MonoBehaviour, IProgressReporter
{
    public const int GiftSlots = 5;
    public const int WeeklyClaims = 7;
    public const int Slot1Cost = 15;
    public const int RefillAmount = 9999;
    public const int QuestRewardBit = 4;

    static GameService s_Live;

    // The player data: the game data manager's unless set otherwise.
    public static IGameServiceStore Store;

    public LocalDataResponder responder;
    public GameQuestDefinitionData questDefinitions;
    public GameCodeProductListData codeProducts;
    public GameGiftCodeListData codeList;

    public static GameService GetInstance()
    {
        if (s_Live == null)
            new GameObject(LocalServiceTexts.ServiceObjectName).AddComponent<GameService>();
        return s_Live;
    }

    void Awake()
    {
        if (!PersistentSingleton.Claim(ref s_Live, this))
            return;
        gameObject.name = typeof(GameService).Name;
        GameDataManager.Reporter = LiveReporter;
        responder = GetComponent<LocalDataResponder>();
        if (responder == null)
            responder = gameObject.AddComponent<LocalDataResponder>();
    }

    void OnDestroy()
    {
        PersistentSingleton.Release(ref s_Live, this);
        if (s_Live == null && GameDataManager.Reporter == LiveReporter)
            GameDataManager.Reporter = () => null;
    }

    // The game data's quest and ownership reports go to the live service.
    static readonly Func<IProgressReporter> LiveReporter = () => s_Live;

    public LocalDataResponder GetLocalResponder()
    {
        return responder;
    }

    static IGameServiceStore StoreOrNone()
    {
        if (Store != null)
            return Store;
        return GameDataManager.Instance != null ? new GameDataServiceStore(GameDataManager.Instance) : null;
    }

    static IGameServiceStore Data
    {
        get
        {
            IGameServiceStore store = StoreOrNone();
            if (store == null)
                throw new InvalidOperationException(LocalServiceTexts.NoStore);
            return store;
        }
    }

    // Grants: the parameter is the grade of what is made.

    // Whether a grant of this kind and template would give something.
    public static bool CanGrant(string kind, int id)
    {
        switch (kind)
        {
            case LocalServiceTexts.ItemWord: return DataTableBase.IsPresent(Data.FindItem(id));
            case LocalServiceTexts.CharacterWord: return DataTableBase.IsPresent(Data.FindCharacter(id));
            case LocalServiceTexts.SupporterWord: return DataTableBase.IsPresent(Data.FindSupporter(id));
        }
        return false;
    }

    public bool GrantByKind(string kind, int id, int grade, int count)
    {
        IGameServiceStore data = Data;
        switch (kind)
        {
            case LocalServiceTexts.ItemWord:
                ItemDataTable item = data.FindItem(id);
                if (!DataTableBase.IsPresent(item))
                    return false;
                if (item.category == ItemDataTable.EquipmentKind)
                    for (int i = 0; i < count; i++)
                        data.AddItems(item, 1, grade, true);
                else
                    data.AddItems(item, count, grade, true);
                return true;
            case LocalServiceTexts.CharacterWord:
                DataTable character = data.FindCharacter(id);
                if (!DataTableBase.IsPresent(character))
                    return false;
                for (int i = 0; i < count; i++)
                    data.AddCharacter(character, grade, 1, true);
                return true;
            case LocalServiceTexts.SupporterWord:
                SupporterDataTable supporter = data.FindSupporter(id);
                if (!DataTableBase.IsPresent(supporter))
                    return false;
                for (int i = 0; i < count; i++)
                    data.AddSupporter(supporter, grade, 1);
                return true;
        }
        return false;
    }

    // The currency words add to their counter; the other kinds go through GrantByKind.
    public bool GrantPart(string kind, int id, int count, int grade)
    {
        switch (kind)
        {
            case LocalServiceTexts.Counter1Word:
                Data.AddCounter(1, count);
                return true;
            case LocalServiceTexts.Counter2Word:
                Data.AddCounter(2, count);
                return true;
        }
        return GrantByKind(kind, id, grade, count);
    }

    // Platform reward messages.

    // The rewards a platform message may name, by its reward value: parts "kind:id:count:grade"
    // separated by ",". A value not listed here gives nothing.
    public static Dictionary<string, string> RewardMessages = new Dictionary<string, string>
    {
        { "lottery.ticket1", LocalServiceTexts.ItemWord + ":4232:1:0" },
        { "lottery.ticket10", LocalServiceTexts.ItemWord + ":4232:10:0" },
    };

    // Grants every part of a listed reward or, when one cannot be given, nothing; then saves and
    // calls back with the outcome.
    public void GrantRewardMessage(string rewardValue, Action<bool> callback)
    {
        string description;
        List<Grant> parts = rewardValue != null && RewardMessages.TryGetValue(rewardValue, out description)
            ? ReadRewardParts(description) : null;
        if (parts == null)
        {
            Debug.LogWarning(string.Format(CultureInfo.InvariantCulture, LocalServiceTexts.UnknownReward, rewardValue));
            if (callback != null)
                callback(false);
            return;
        }
        foreach (Grant g in parts)
            GrantPart(g.kind, g.id, g.count, g.grade);
        Data.Save();
        if (callback != null)
            callback(true);
    }

    // Null when a part is malformed or would give nothing.
    static List<Grant> ReadRewardParts(string description)
    {
        List<Grant> parts = new List<Grant>();
        foreach (string part in description.Split(','))
        {
            string[] f = part.Split(':');
            int id, count, grade;
            if (f.Length != 4 || !ReadNumber(f[1], out id) || !ReadNumber(f[2], out count) || !ReadNumber(f[3], out grade) || count <= 0)
                return null;
            bool currency = f[0] == LocalServiceTexts.Counter1Word || f[0] == LocalServiceTexts.Counter2Word;
            if (!currency && !CanGrant(f[0], id))
                return null;
            parts.Add(new Grant(f[0], id, grade, count));
        }
        return parts;
    }

    static bool ReadNumber(string text, out int value)
    {
        return int.TryParse(text, NumberStyles.None, CultureInfo.InvariantCulture, out value);
    }

    static string LastUid(long next)
    {
        return (next - 1).ToString(CultureInfo.InvariantCulture);
    }

    // Writes the identifier of what a grant of this kind just made into the markers.
    static void Record(ChangeMarkers result, string kind, int id)
    {
        switch (kind)
        {
            case LocalServiceTexts.ItemWord:
                ItemDataTable item = Data.FindItem(id);
                if (DataTableBase.IsPresent(item))
                    result.ItemUid = ItemDataTable.IsNotEquipment(item.category) ? Data.LastItemUid(item) : LastUid(InvItemData.nextUid);
                break;
            case LocalServiceTexts.CharacterWord:
                result.CharacterUid = LastUid(CharAttrib.nextUid);
                break;
            case LocalServiceTexts.SupporterWord:
                result.SupporterUid = LastUid(SupporterAttrib.nextUid);
                break;
        }
    }

    static void StartMarkers(ChangeMarkers result)
    {
        result.ItemUid = result.CharacterUid = result.SupporterUid = LocalServiceTexts.InitialIdentifier;
    }

    // The mall.

    public void BuyMallItem(string id, List<GameItemmallData.Data> mall, List<GameItemmallEggPoolData.Data> pools,
        List<GameItemmallEggPoolData.Data> bundles, Action<bool, string, GameBuyItemmallData> callback)
    {
        Buy(id, mall, pools, bundles, false, callback);
    }

    // A purchase already paid for outside the game (a confirmed store purchase): no price is charged.
    public void BuyPrepaidMallItem(string id, List<GameItemmallData.Data> mall, List<GameItemmallEggPoolData.Data> pools,
        List<GameItemmallEggPoolData.Data> bundles, Action<bool, string, GameBuyItemmallData> callback)
    {
        Debug.Log(string.Format(CultureInfo.InvariantCulture, LocalServiceTexts.PrepaidPurchase, id));
        Buy(id, mall, pools, bundles, true, callback);
    }

    // Everything is decided before anything is charged; the callback runs exactly once.
    void Buy(string id, List<GameItemmallData.Data> mall, List<GameItemmallEggPoolData.Data> pools,
        List<GameItemmallEggPoolData.Data> bundles, bool prepaid, Action<bool, string, GameBuyItemmallData> callback)
    {
        IGameServiceStore data = Data;
        GameItemmallData.Data entry = mall != null ? mall.Find(e => e != null && string.Equals(e.Identifier, id, StringComparison.Ordinal)) : null;
        if (entry == null)
        {
            Report(callback, false, null, null);
            return;
        }
        int price1 = 0, price2 = 0;
        if (!prepaid)
        {
            DateTime now = PlayerClock.Now;
            bool sale = entry.SaleStart <= now && now <= entry.SaleEnd;
            price1 = entry.Cost(CurrencyKind.Currency1, sale);
            price2 = entry.Cost(CurrencyKind.Currency2, sale);
            if ((price1 > 0 && price1 > data.GetCounter(1)) || (price2 > 0 && price2 > data.GetCounter(2)))
            {
                Report(callback, false, LocalServiceTexts.NotEnough, null);
                return;
            }
        }

        List<Grant> grants = new List<Grant>();
        bool plain = entry.PoolId == 0 && entry.BundleId == 0;
        if (plain && entry.GrantId > 0)
        {
            if (!CanGrant(entry.GrantKind, entry.GrantId))
            {
                Report(callback, false, LocalServiceTexts.NothingToGrant, null);
                return;
            }
            grants.Add(new Grant(entry.GrantKind, entry.GrantId, entry.GrantGrade, entry.GrantCount));
        }
        if (entry.PoolId > 0)
        {
            List<GameItemmallEggPoolData.Data> candidates = (pools ?? new List<GameItemmallEggPoolData.Data>()).FindAll(p => p != null && p.GroupId == entry.PoolId);
            GameItemmallEggPoolData.Data pick = candidates.Count > 0 ? candidates[VornaEngine.Random.Range(0, candidates.Count)] : null;
            if (pick == null || !CanGrant(pick.GrantKind, pick.GrantId))
            {
                Report(callback, false, LocalServiceTexts.NothingToGrant, null);
                return;
            }
            grants.Add(new Grant(pick.GrantKind, pick.GrantId, pick.GrantGrade, pick.GrantCount));
        }
        if (entry.BundleId > 0)
        {
            GameItemmallEggPoolData.Data part = bundles != null
                ? bundles.Find(b => b != null && b.GroupId == entry.BundleId && CanGrant(b.GrantKind, b.GrantId)) : null;
            if (part == null)
            {
                Report(callback, false, LocalServiceTexts.NothingToGrant, null);
                return;
            }
            grants.Add(new Grant(part.GrantKind, part.GrantId, part.GrantGrade, part.GrantCount));
        }

        data.SubtractCounter(1, price1);
        data.SubtractCounter(2, price2);
        GameBuyItemmallData result = new GameBuyItemmallData();
        result.data = new GameBuyItemmallData.Data();
        result.data.ProductId = id;
        result.data.GrantCount = entry.GrantCount;
        StartMarkers(result.data);
        if (plain)
        {
            if (entry.RefillCounter4 > 0)
                data.AddCounter(4, RefillAmount);
            if (entry.RefillCounter5 > 0)
                data.AddCounter(5, RefillAmount);
            if (entry.Amount1 > 0)
                data.AddCounter(1, entry.Amount1);
            if (entry.Amount2 > 0)
                data.AddCounter(2, entry.Amount2);
        }
        foreach (Grant g in grants)
        {
            if (!GrantByKind(g.kind, g.id, g.grade, g.count))
            {
                data.AddCounter(1, price1);
                data.AddCounter(2, price2);
                Debug.LogError(string.Format(CultureInfo.InvariantCulture, LocalServiceTexts.Refunded, id));
                data.Save();
                Report(callback, false, LocalServiceTexts.NothingToGrant, null);
                return;
            }
            Record(result.data, g.kind, g.id);
        }
        data.Save();
        Report(callback, true, null, result);
    }

    struct Grant
    {
        public readonly string kind;
        public readonly int id, grade, count;

        public Grant(string kind, int id, int grade, int count)
        {
            this.kind = kind;
            this.id = id;
            this.grade = grade;
            this.count = count;
        }
    }

    static void Report<T>(Action<bool, string, T> callback, bool ok, string message, T result)
    {
        if (callback != null)
            callback(ok, message, result);
    }

    // Credits a pack: the last entry with the pack identifier; twice the amounts the first time when
    // the entry has a first-time marker.
    public void ProcessRewards(string packId, List<GameItemmallData.Data> mall, Action<bool, GameItemmallData.Data, int, bool> callback)
    {
        IGameServiceStore data = Data;
        GameItemmallData.Data entry = mall != null ? mall.FindLast(e => e != null && e.PackId == packId) : null;
        int number;
        if (entry == null || !int.TryParse(entry.Identifier, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out number))
        {
            if (callback != null)
                callback(false, null, 0, false);
            return;
        }
        bool firstTime = !data.CreditedPacks.Contains(number);
        if (firstTime)
            data.CreditedPacks.Add(number);
        int multiplier = firstTime && entry.FirstTimeMarker > 0 ? 2 : 1;
        if (entry.Amount1 > 0)
            data.AddCounter(1, entry.Amount1 * multiplier);
        if (entry.Amount2 > 0)
            data.AddCounter(2, entry.Amount2 * multiplier);
        if ((firstTime || entry.BonusOnce == 0) && entry.BonusKind != LocalServiceTexts.NoGrantWord)
            GrantByKind(entry.BonusKind, entry.BonusId, entry.BonusGrade, entry.BonusCount);
        entry.FirstTimeMarker = 0;
        data.Save();
        if (callback != null)
            callback(true, entry, multiplier == 2 ? 1 : 0, firstTime);
    }

    // Daily gifts.

    public void ClaimGiftSlot0(int day, List<GameDayLoginGiftListData.Data> list, Action<bool, string, GameDayLoginGiftData> callback) { ClaimGiftSlot(0, day, list, callback); }
    public void ClaimGiftSlot1(int day, List<GameDayLoginGiftListData.Data> list, Action<bool, string, GameDayLoginGiftData> callback) { ClaimGiftSlot(1, day, list, callback); }
    public void ClaimGiftSlot2(int day, List<GameDayLoginGiftListData.Data> list, Action<bool, string, GameDayLoginGiftData> callback) { ClaimGiftSlot(2, day, list, callback); }
    public void ClaimGiftSlot3(int day, List<GameDayLoginGiftListData.Data> list, Action<bool, string, GameDayLoginGiftData> callback) { ClaimGiftSlot(3, day, list, callback); }
    public void ClaimGiftSlot4(int day, List<GameDayLoginGiftListData.Data> list, Action<bool, string, GameDayLoginGiftData> callback) { ClaimGiftSlot(4, day, list, callback); }

    // A slot gives one claim a day and seven a week; an unavailable claim does nothing.
    void ClaimGiftSlot(int slot, int day, List<GameDayLoginGiftListData.Data> list, Action<bool, string, GameDayLoginGiftData> callback)
    {
        IGameServiceStore data = Data;
        if (data.GiftAvailable[slot] <= 0 || data.GiftClaims[slot] >= WeeklyClaims)
            return;
        data.GiftClaims[slot]++;
        data.GiftLastClaim[slot] = PlayerClock.Now;
        data.GiftAvailable[slot] = 0;
        if (slot == 1)
            data.SubtractCounter(2, Slot1Cost);
        GameDayLoginGiftData reward = GrantDayGift(day, list);
        Report(callback, true, LocalServiceTexts.Success, reward);
        data.Save();
    }

    // Entry number `day` (from 1) of the list: a counter word adds its count to that counter, a
    // grant word gives one of its template at its grade.
    public GameDayLoginGiftData GrantDayGift(int day, List<GameDayLoginGiftListData.Data> list)
    {
        if (list == null || day < 1 || list.Count < day)
            return null;
        IGameServiceStore data = Data;
        GameDayLoginGiftData result = new GameDayLoginGiftData();
        result.data = new GameDayLoginGiftData.Data();
        result.data.Day = day;
        StartMarkers(result.data);
        GameDayLoginGiftListData.Data entry = list[day - 1];
        if (entry == null)
            return result;
        string kind = entry.GrantKind;
        int id = entry.GrantId, count = entry.Count, grade = entry.Grade;
        int counter = CounterOf(kind);
        if (counter > 0)
        {
            if (count > 0)
                data.AddCounter(counter, count);
        }
        else
            GiveReward(result.data, kind, id, grade);
        return result;
    }

    static int CounterOf(string word)
    {
        switch (word)
        {
            case LocalServiceTexts.Counter1Word: return 1;
            case LocalServiceTexts.Counter2Word: return 2;
            case LocalServiceTexts.Counter3Word: return 3;
            case LocalServiceTexts.Counter6Word: return 6;
        }
        return 0;
    }

    // One item (the single add), character or supporter of a reward, recorded in the markers.
    static void GiveReward(ChangeMarkers result, string kind, int id, int grade)
    {
        IGameServiceStore data = Data;
        switch (kind)
        {
            case LocalServiceTexts.ItemWord:
                ItemDataTable item = data.FindItem(id);
                if (!DataTableBase.IsPresent(item))
                    return;
                data.AddItem(item);
                break;
            case LocalServiceTexts.CharacterWord:
                DataTable character = data.FindCharacter(id);
                if (!DataTableBase.IsPresent(character))
                    return;
                data.AddCharacter(character, grade, 1, true);
                break;
            case LocalServiceTexts.SupporterWord:
                SupporterDataTable supporter = data.FindSupporter(id);
                if (!DataTableBase.IsPresent(supporter))
                    return;
                data.AddSupporter(supporter, grade, 1);
                break;
            default:
                return;
        }
        Record(result, kind, id);
    }

    static DateTime ParseAnchor(string text)
    {
        DateTime anchor;
        return !string.IsNullOrEmpty(text) && GiftAnchorText.TryRead(text, out anchor) ? anchor : DateTime.MinValue;
    }

    // Moves an anchor by whole weeks once a week has passed since it; true when it moved.
    static bool AdvanceWeeks(ref string anchorText, DateTime now)
    {
        DateTime anchor = ParseAnchor(anchorText);
        if (anchor > DateTime.MaxValue.AddDays(-8) || now.Date <= anchor.AddDays(7).Date)
            return false;
        int weeks = (int)Math.Floor((now.Date - anchor).TotalDays) / 7;
        anchorText = GiftAnchorText.Write(anchor.AddDays(7.0 * weeks));
        return true;
    }

    static void RefreshAvailable(IGameServiceStore data, DateTime now, int first, int last)
    {
        for (int i = first; i <= last; i++)
            data.GiftAvailable[i] = now.Date > data.GiftLastClaim[i].Date ? 1 : 0;
    }

    public void CheckWeeklyResetA()
    {
        IGameServiceStore data = Data;
        DateTime now = PlayerClock.Now;
        string anchor = data.AnchorA;
        if (AdvanceWeeks(ref anchor, now))
        {
            data.AnchorA = anchor;
            data.GiftClaims[0] = data.GiftClaims[1] = 0;
            data.Save();
        }
        RefreshAvailable(data, now, 0, 1);
    }

    public void CheckWeeklyResetB()
    {
        IGameServiceStore data = Data;
        DateTime now = PlayerClock.Now;
        if (data.GroupBGate == 0)
        {
            data.AnchorB = GiftAnchorText.Write(now);
            for (int i = 2; i < GiftSlots; i++)
                data.GiftAvailable[i] = data.GiftClaims[i] = 0;
            data.Save();
            return;
        }
        string anchor = data.AnchorB;
        if (AdvanceWeeks(ref anchor, now))
        {
            data.AnchorB = anchor;
            for (int i = 2; i < GiftSlots; i++)
                data.GiftClaims[i] = 0;
            data.Save();
        }
        RefreshAvailable(data, now, 2, 4);
    }

    // Quests.

    public void OnQuestDefinitions(bool ok, Dictionary<string, GameConnectionData> replies)
    {
        GameConnectionData reply;
        if (ok && replies != null && replies.TryGetValue(LocalServiceTexts.QuestDefinitionKey, out reply) && reply is GameQuestDefinitionData)
            questDefinitions = (GameQuestDefinitionData)reply;
    }

    public void OnCodeProducts(bool ok, GameCodeProductListData reply)
    {
        if (ok && reply != null)
            codeProducts = reply;
    }

    public void OnCodeList(bool ok, GameGiftCodeListData reply)
    {
        if (ok && reply != null)
            codeList = reply;
    }

    // Loads the quest definitions when they are missing; without them the work is skipped with a log line.
    // Online the quests and their progress are the server's: nothing is counted here.
    IEnumerator WithQuestDefinitions(Action work)
    {
        if (GameAssets.OnlineMode)
            yield break;
        if (questDefinitions == null)
            yield return StartCoroutine(responder.LoadQuestTablesRoutine(OnQuestDefinitions));
        if (questDefinitions == null)
        {
            Debug.Log(LocalServiceTexts.NoQuests);
            yield break;
        }
        if (StoreOrNone() == null)
        {
            Debug.Log(LocalServiceTexts.NoStore);
            yield break;
        }
        work();
    }

    public void RefreshQuestFlag()
    {
        StartCoroutine(RefreshQuestFlagRoutine());
    }

    public IEnumerator RefreshQuestFlagRoutine()
    {
        return WithQuestDefinitions(RefreshFlag);
    }

    void RefreshFlag()
    {
        IGameServiceStore data = Data;
        int status = data.StatusWord & ~QuestRewardBit;
        foreach (GameQuestDefinitionData.Data d in questDefinitions.list)
        {
            AchievementQuest q = data.GetQuest(d.QuestId);
            if (q.value1 >= d.Target && q.value2 == 0)
                status |= QuestRewardBit;
        }
        data.StatusWord = status;
    }

    public void StartTask(string kind, int value, int increment)
    {
        StartCoroutine(StartTaskRoutine(kind, value, increment));
    }

    public IEnumerator StartTaskRoutine(string kind, int value, int increment)
    {
        return WithQuestDefinitions(() => CountTask(kind, value, increment));
    }

    void CountTask(string kind, int value, int increment)
    {
        IGameServiceStore data = Data;
        bool maximum = Array.IndexOf(LocalServiceTexts.MaximumQuestKinds, kind) >= 0;
        bool threshold = Array.IndexOf(LocalServiceTexts.ThresholdQuestKinds, kind) >= 0;
        bool exact = kind == LocalServiceTexts.ExactQuestKind;
        List<GameQuestDefinitionData.Data> matching = questDefinitions.list.FindAll(d => d.Kind == kind
            && (maximum || (threshold && d.Threshold <= value) || (exact && d.Threshold == value)));
        foreach (GameQuestDefinitionData.Data d in matching)
        {
            AchievementQuest q = data.GetQuest(d.QuestId);
            if (maximum)
                q.value1 = Math.Max(q.value1, Math.Min(value, d.Target));
            else
                q.value1 = (int)Math.Min((long)q.value1 + increment, d.Target);
        }
        StartCoroutine(RefreshQuestFlagRoutine());
        data.Save();
    }

    public void ClaimQuestReward(GameQuestDefinitionData.Data quest, Action<bool, string, int, GameAchievementQuestRewardData> callback)
    {
        IGameServiceStore data = Data;
        AchievementQuest record = data.GetQuest(quest.QuestId);
        if (record.value2 != 0 || record.value1 < quest.Target)
        {
            // Granting again (or before the target) would hand out the reward for nothing.
            if (callback != null)
                callback(false, LocalServiceTexts.NotClaimable, quest.QuestId, null);
            return;
        }
        GameAchievementQuestRewardData result = new GameAchievementQuestRewardData();
        result.data = new GameAchievementQuestRewardData.Data();
        result.data.QuestId = quest.QuestId;
        StartMarkers(result.data);
        if (quest.Points > 0)
        {
            result.data.Points = quest.Points;
            data.QuestPoints += quest.Points;
        }
        if (quest.Counter2 > 0) data.AddCounter(2, quest.Counter2);
        if (quest.Counter1 > 0) data.AddCounter(1, quest.Counter1);
        if (quest.Counter3 > 0) data.AddCounter(3, quest.Counter3);
        if (quest.Counter6 > 0) data.AddCounter(6, quest.Counter6);
        GameRewardPart reward = quest.Reward;
        if (reward != null)
        {
            if (reward.GiveItem)
                GiveReward(result.data, LocalServiceTexts.ItemWord, reward.ItemId, 0);
            if (reward.GiveCharacter)
                GiveReward(result.data, LocalServiceTexts.CharacterWord, reward.CharacterId, reward.CharacterGrade);
            if (reward.GiveSupporter)
                GiveReward(result.data, LocalServiceTexts.SupporterWord, reward.SupporterId, reward.SupporterGrade);
        }
        record.value2 = 1;
        if (callback != null)
            callback(true, LocalServiceTexts.Success, quest.QuestId, result);
        data.Save();
    }

    public void CountOwnership(string kind, int id, int amount)
    {
        IGameServiceStore data = Data;
        if (kind == GameDataTexts.CharacterOwnershipWord)
            data.GetOwnership(1, id).value += amount;
        else if (kind == GameDataTexts.SupporterOwnershipWord)
            data.GetOwnership(2, id).value += amount;
        data.Save();
    }

    // Gift codes: the list holds the SHA-1 hex digest of each valid code.

    public void RedeemCode(string code, Action<bool, string, GameKeycodeProductData> callback)
    {
        StartCoroutine(RedeemCodeRoutine(code, callback));
    }

    public IEnumerator RedeemCodeRoutine(string code, Action<bool, string, GameKeycodeProductData> callback)
    {
        if (codeProducts == null)
            yield return StartCoroutine(responder.LoadCodeProducts(OnCodeProducts));
        if (codeList == null)
            yield return StartCoroutine(responder.LoadCodeList(OnCodeList));
        if (codeProducts == null || codeList == null)
        {
            Debug.Log(LocalServiceTexts.NoCodes);
            yield break;
        }
        IGameServiceStore data = Data;
        string digest = HashUtil.ComputeSha1HexDigest(code ?? "");
        int group = -1, limit = 1;
        foreach (GameGiftCodeListData.Data c in codeList.list)
        {
            if (string.Equals(c.CodeDigest, digest, StringComparison.OrdinalIgnoreCase))
            {
                group = c.ProductGroup;
                limit = c.UseLimit;
            }
        }
        if (group == -1 || limit <= 0)
        {
            Report(callback, false, LocalServiceTexts.InvalidCode, null);
            yield break;
        }
        int position = -1;
        List<string> redeemed = data.RedeemedCodes;
        for (int i = 0; i < redeemed.Count; i++)
        {
            if (redeemed[i] != code)
                continue;
            if (i < data.RedeemCounts.Count && data.RedeemCounts[i] >= limit)
            {
                Report(callback, false, LocalServiceTexts.UsedUpCode, null);
                yield break;
            }
            position = i;
        }
        GameKeycodeProductData result = new GameKeycodeProductData();
        result.list = new List<GameKeycodeProductData.Data>();
        foreach (GameCodeProductListData.Data p in codeProducts.list)
        {
            if (p.ProductGroup != group)
                continue;
            GameKeycodeProductData.Data r = new GameKeycodeProductData.Data();
            r.Kind = p.Kind;
            r.GrantId = p.GrantId;
            r.Count = p.Count;
            r.Grade = p.Grade;
            result.list.Add(r);
        }
        if (result.list.Count == 0)
        {
            Report(callback, false, LocalServiceTexts.NoProducts, null);
            yield break;
        }
        foreach (GameKeycodeProductData.Data r in result.list)
            GrantPart(r.Kind, r.GrantId, r.Count, r.Grade);
        if (position < 0)
        {
            redeemed.Add(code);
            data.RedeemCounts.Add(1);
        }
        else if (position < data.RedeemCounts.Count)
            data.RedeemCounts[position]++;
        data.Save();
        Report(callback, true, LocalServiceTexts.Success, result);
    }
}
