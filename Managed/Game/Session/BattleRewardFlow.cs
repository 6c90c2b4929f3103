using System;
using System.Collections.Generic;
using VornaEngine;

// The rewards of the army battle's result: applies the battle's gains when the result screen shows,
// runs the free panel after a victory and the paid extra spin, granting offline or asking the
// server online, and shows the server's prizes. The flow screen holds it and tells it its events.
[Serializable]
public class BattleRewardFlow : IFlowResultOwner
{
    public const int Opened = 0;
    public const int ChoosePanel = 1;
    public const int PanelSpinning = 2;
    public const int ExtraOffer = 3;
    public const int ExtraSpinning = 4;
    public const int Done = 5;

    public static readonly int[] WinSpinPrice = { 0, 5 };
    public static readonly int[] LossSpinPrice = { 0, 10 };
    // How a request reaches the server's queue; the scene's mediator unless a test sets another.
    public static Action<GameRequestCommand> SendCommand = c =>
    {
        GameMediator m = GameMediator.Instance;
        if (m != null)
            m.EnqueueCommand(c);
    };

    public RewardSlot[] winRewardPool;
    public RewardSlot[] extraRewardPool;
    public RewardSlot[] lossRewardPool;
    public AudioClip currencySound;
    [NonSerialized] public BattleFlowManager manager;
    [NonSerialized] public FlowResultScreen screen;
    [NonSerialized] public bool requestPending;
    // The price of the spin on offer, taken offline only when its prize is drawn.
    [NonSerialized] int[] pendingPrice = { 0, 0 };

    [NonSerialized] GameMediator relays;
    [NonSerialized] GameMediator.Relay34Handler panelReply;
    [NonSerialized] GameMediator.Relay35Handler extraReply;

    // Takes the flow and its screen, and the server's prize replies relayed by the scene's mediator.
    public void Attach(BattleFlowManager flow, FlowResultScreen on)
    {
        manager = flow;
        screen = on;
        Detach();
        relays = GameMediator.Instance;
        if (relays == null)
            return;
        panelReply = OnPanelRewardReceived;
        extraReply = OnExtraRewardReceived;
        relays.Relay34 += panelReply;
        relays.Relay35 += extraReply;
    }

    public void Detach()
    {
        if (relays != null)
        {
            relays.Relay34 -= panelReply;
            relays.Relay35 -= extraReply;
        }
        relays = null;
    }

    bool InResult
    {
        get { return manager != null && (manager.state == BattleFlowState.ResultWon || manager.state == BattleFlowState.ResultLost); }
    }

    int[] Figures()
    {
        BattleSetup s = manager.setup;
        int[] r = s == null ? null : manager.GetPlayerSide() == 1 ? s.rightResult : s.leftResult;
        return r != null && r.Length >= 3 ? r : new int[3];
    }

    long BattleId { get { return manager.setup != null ? manager.setup.battleId : 0; } }

    void Enter(int step)
    {
        manager.step = step;
        manager.stateEnteredAt = GameClock.RealTime;
    }

    public void OnResultShown()
    {
        if (!InResult || manager.step != Opened)
            return;
        GameDataManager data = GameDataManager.Instance;
        if (manager.GetPlayerSide() != 0 && data != null)
        {
            int[] r = Figures();
            data.AddExperience(Math.Max(r[1], Math.Min(-data.experience, 0)));
            data.currency1 += Math.Max(r[2], Math.Min(-data.currency1, 0));
            data.storedCurrency += Math.Max(r[0], Math.Min(-data.storedCurrency, 0));
            if (r[2] != 0)
                PlaySound(currencySound);
            if (r[1] > 0)
                foreach (CharAttrib c in OwnedParty(data))
                    c.AddExperience(r[1]);
            if (!GameAssets.OnlineMode)
                data.Save();
        }
        if (screen != null)
            screen.TakeSnapshot();
        if (manager.state == BattleFlowState.ResultWon)
        {
            Enter(ChoosePanel);
            if (screen != null)
                foreach (RewardRoulettePanel p in screen.extraPanels)
                {
                    p.enabled = true;
                    p.available = true;
                    p.candidates = winRewardPool;
                }
        }
        else
        {
            Enter(ExtraOffer);
            OfferExtraSpin(lossRewardPool, LossSpinPrice);
        }
    }

    IEnumerable<CharAttrib> OwnedParty(GameDataManager data)
    {
        List<CharAttrib> owned = new List<CharAttrib>();
        if (manager.setup == null || manager.setup.party == null)
            return owned;
        foreach (string uid in manager.setup.party)
        {
            CharAttrib c = GameDataManager.IsGiven(uid) ? data.FindCharacter(uid) : null;
            if (c != null)
                owned.Add(c);
        }
        return owned;
    }

    void OfferExtraSpin(RewardSlot[] pool, int[] price)
    {
        pendingPrice = price;
        if (screen == null)
            return;
        RewardRoulettePanel second = screen.secondRoulette;
        second.enabled = true;
        screen.SetSecondRouletteCost(price[0], price[1]);
        second.candidates = pool;
        screen.onSpinConfirmed = OnExtraDrawAccepted;
        second.available = true;
        screen.showCloseButton = true;
    }

    public void OnPanelChosen(int panel)
    {
        if (manager == null || manager.state != BattleFlowState.ResultWon || manager.step != ChoosePanel)
            return;
        if (GameAssets.OnlineMode)
        {
            requestPending = true;
            SubmitBattleResultCommand command = new SubmitBattleResultCommand();
            command.battleId = BattleId;
            command.result = panel;
            SendCommand(command);
        }
        Enter(PanelSpinning);
        if (screen == null)
            return;
        foreach (RewardRoulettePanel p in screen.extraPanels)
            p.available = false;
        screen.ShowRoulette(panel, OnPanelClosed);
    }

    public void OnPanelStopped(int panel)
    {
        if (manager == null || manager.state != BattleFlowState.ResultWon || manager.step != PanelSpinning)
            return;
        if (GameAssets.OnlineMode)
        {
            if (requestPending)
                return;
        }
        else
        {
            LoadoutSlot entry = DrawAndGrant(winRewardPool);
            if (entry != null && screen != null)
                screen.SetRouletteResult(panel, entry);
            GameDataManager data = GameDataManager.Instance;
            if (data != null)
                data.Save();
        }
        if (screen == null)
            return;
        screen.HideRoulette(panel);
        RewardRoulettePanel p = panel >= 0 && panel < screen.extraPanels.Length ? screen.extraPanels[panel] : null;
        // A panel left without a prize has no OK to press: its dialog closes and the spin is offered.
        if (p != null && !p.isDecided)
        {
            screen.CloseDialog(p.dialog);
            p.dialog = null;
            OnPanelClosed();
        }
    }

    // Offline: one weighted pick, granted at the scaled count; the entry keeps the unscaled one.
    LoadoutSlot DrawAndGrant(RewardSlot[] pool)
    {
        GameDataManager data = GameDataManager.Instance;
        RewardSlot source = RewardPicks.PickWeighted(pool);
        if (source == null || data == null)
            return null;
        int count = RewardPicks.RandomRoundedAmount(source);
        int scaled = screen != null ? screen.ScaleRewardCount(source, count) : count;
        LoadoutSlot entry = data.GrantReward(null, source, scaled);
        if (entry != null)
            entry.extra = count;
        if (source.Currency == CurrencyKind.Experience)
            foreach (CharAttrib c in OwnedParty(data))
                c.AddExperience(scaled);
        return entry;
    }

    public void OnPanelClosed()
    {
        if (manager == null || manager.state != BattleFlowState.ResultWon || manager.step != PanelSpinning)
            return;
        Enter(ExtraOffer);
        if (screen != null)
            screen.TakeSnapshot();
        OfferExtraSpin(extraRewardPool, WinSpinPrice);
    }

    public void OnExtraDrawAccepted()
    {
        if (!InResult || manager.step != ExtraOffer)
            return;
        GameDataManager data = GameDataManager.Instance;
        if (data == null || data.currency1 < pendingPrice[0] || data.currency2 < pendingPrice[1])
            return;
        if (GameAssets.OnlineMode)
        {
            requestPending = true;
            DrawExtraPrizeCommand command = new DrawExtraPrizeCommand();
            command.battleId = BattleId;
            SendCommand(command);
        }
        Enter(ExtraSpinning);
        if (screen == null)
            return;
        screen.TakeSnapshot();
        screen.secondRoulette.available = false;
        screen.ShowSecondRoulette(OnExtraPrizeTaken);
        screen.showCloseButton = false;
    }

    public void OnExtraDrawStopped()
    {
        // Stopped once: its prize, drawn or given, then waits for its OK.
        if (!InResult || manager.step != ExtraSpinning || (screen != null && !screen.secondRoulette.shown))
            return;
        GameDataManager data = GameDataManager.Instance;
        if (GameAssets.OnlineMode)
        {
            if (requestPending)
                return;
        }
        else
        {
            RewardSlot[] pool = manager.state == BattleFlowState.ResultLost ? lossRewardPool : extraRewardPool;
            LoadoutSlot entry = DrawAndGrant(pool);
            if (entry != null && data != null)
            {
                data.currency1 -= pendingPrice[0];
                data.currency2 -= pendingPrice[1];
                if (screen != null)
                    screen.SetSecondRouletteResult(entry);
            }
            if (data != null)
                data.Save();
        }
        if (screen == null)
        {
            Enter(Done);
            return;
        }
        screen.HideSecondRoulette();
        screen.TakeSnapshot();
        // A decided prize stands in its dialog until its OK takes it; the Close under that dialog
        // could not be pressed before. A spin whose prize is never decided (an empty pool, a
        // refused reply) ends without one.
        ResultDialog prize = screen.secondRoulette.dialog;
        if (screen.secondRoulette.isDecided && prize != null && !prize.closed)
            return;
        screen.CloseSecondRouletteDialog();
        EndExtraSpin();
    }

    // The extra spin's OK: the prize taken, the spin ends (at once if it has stopped, else as it stops).
    public void OnExtraPrizeTaken()
    {
        if (!InResult || manager.step != ExtraSpinning || screen == null || screen.secondRoulette.shown)
            return;
        EndExtraSpin();
    }

    void EndExtraSpin()
    {
        Enter(Done);
        if (screen == null)
            return;
        screen.TakeSnapshot();
        screen.showCloseButton = true;
    }

    public void OnPanelRewardReceived(bool success, int code, int panel, GameStageResultData record)
    {
        requestPending = false;
        if (!success)
        {
            ShowFailure();
            return;
        }
        LoadoutSlot entry = ServerPrize(winRewardPool, record);
        if (entry != null && screen != null && panel >= 0 && panel < screen.extraPanels.Length)
            screen.SetRouletteResult(panel, entry);
    }

    public void OnExtraRewardReceived(bool success, int code, GameStageResultData record)
    {
        requestPending = false;
        if (!success)
        {
            ShowFailure();
            return;
        }
        RewardSlot[] pool = manager != null && manager.state == BattleFlowState.ResultLost ? lossRewardPool : extraRewardPool;
        LoadoutSlot entry = ServerPrize(pool, record);
        if (entry != null && screen != null)
            screen.SetSecondRouletteResult(entry);
    }

    // The prize index is 1-based into the local pool; past it the record describes the prize.
    public LoadoutSlot ServerPrize(RewardSlot[] pool, GameStageResultData record)
    {
        RewardRecord r = record != null ? record.data : null;
        GameDataManager data = GameDataManager.Instance;
        if (r == null || r.prizeIndex <= 0)
            return null;
        LoadoutSlot entry = new LoadoutSlot();
        if (pool != null && r.prizeIndex <= pool.Length)
            entry.reference = pool[r.prizeIndex - 1];
        else if (data != null)
            entry.reference = data.ResolveReward(r);
        entry.extra = r.count;
        RewardSlot source = entry.reference;
        if (source != null && data != null)
        {
            if (DataTableBase.IsPresent(source.item) && source.item.category == ItemDataTable.EquipmentKind && GameDataManager.IsGiven(r.itemUid))
                entry.item = data.FindItem(r.itemUid);
            if (source.unit is DataTable && GameDataManager.IsGiven(r.characterUid))
                entry.character = data.FindCharacter(r.characterUid);
            if (source.unit is SupporterDataTable && GameDataManager.IsGiven(r.supporterUid))
                entry.supporter = data.FindSupporter(r.supporterUid);
        }
        return entry;
    }

    void ShowFailure()
    {
        if (screen != null && screen.enabled)
            screen.PushMessage(1, Text(16, 3), null, null);
    }

    void PlaySound(AudioClip clip)
    {
        if (clip == null || !GameAssets.SoundEnabled)
            return;
        AudioSource source = manager.GetComponent<AudioSource>();
        if (source != null)
            source.PlayOneShot(clip);
    }

    string Text(int section, int index)
    {
        TextTables tables = BattleFlowManager.cachedRoot;
        TextTable table = tables != null ? tables.GetCurrentTable() : null;
        if (table == null || table.sections == null || section >= table.sections.Length || table.sections[section] == null)
            return "";
        string[] values = table.sections[section].values;
        return values != null && index < values.Length ? values[index] : "";
    }
}
