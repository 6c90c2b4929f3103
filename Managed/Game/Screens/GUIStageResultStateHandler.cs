using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The result screen of a normal stage: watches the battle's end, books the result once, then shows
// the clear panel with the counted-up gain, grade and reward card (doubled once for members) or
// the game-over panel whose pictures pop in; a touch leads back into the in-game screens.
public class GUIStageResultStateHandler : GUIStateHandler, IPopupListener
{
    public const string PageName = "StageResult";
    public const string ClearPanelName = "clearPanel";
    public const string OverPanelName = "overPanel";
    public const string CountWidget = "Count";
    public const string GradeWidget = "Grade";
    public const string RewardWidget = "Reward";
    // What the reward is, under its card: its name and amount.
    public const string RewardNameWidget = "RewardName";
    public const string RewardNameFormat = "{0} x{1}";
    public const string TimeWidget = "Time";
    public const string DoubleWidget = "Double";
    public const string LeaveWidget = "Leave";
    public const string OverTouchWidget = "OverTouch";
    public const string OverPictureA = "OverPictureA";
    public const string OverPictureB = "OverPictureB";
    public const string TimeFormat = "{2}:{1:00}:{0:00}";
    public const string TagDoubled = "StageResultDoubled";
    public const string TagOffer = "StageResultOffer";
    public const string ClearAchievementKey = "StageClear";
    public const float CountSeconds = 1.34f;

    // The real clock of the count-up and the pop-in; tests replace it.
    public static Func<float> RealTime = () => Time.realtimeSinceStartup;
    // The battle's end as the screen reads it; by default the HUD found by its name.
    public static Func<IStageResultSource> ResultSource = () => new GameHudStageResult(GameHUD.Find());
    // The stage being played.
    public static Func<StageDataTable> CurrentStage = () =>
    {
        GameDataSession session = SessionGameData.Current as GameDataSession;
        return session != null ? session.CurrentStage : null;
    };
    // The paid membership: the item mall's tier; without one the player counts as no member.
    public static IMembershipStore Membership = new ShopMembership();

    public GUITeamStateHandler team;
    public IStageResultSource hud;
    public StageRewardCard rewardCard;
    public GUIDrawUtil font;
    public GUIWidget doubleButton;
    public GUIPanel clearPanel;
    public GUIPanel overPanel;
    public AnimationCurve countCurve;
    public AnimationCurve popCurve;
    public bool finished;
    public bool won;
    // The defeat is the player's leaving: its heading says so and Leave goes home.
    public bool left;
    public int countFrom;
    public int gain;
    public int grade;
    public float stateTime;
    public int countState;
    public int shownValue;
    public float overTime;

    public override void OnInit()
    {
        team = GetOrAddHandler<GUITeamStateHandler>(gameObject);
        hud = ResultSource != null ? ResultSource() : null;
        GUIInGameRootStateHandler root = GUIInGameRootStateHandler.GetInstance();
        font = root != null ? root.font : null;
        GUIManager manager = GUIManager.GetInstance();
        if (manager != null)
        {
            clearPanel = manager.FindPanel(ClearPanelName);
            overPanel = manager.FindPanel(OverPanelName);
            doubleButton = clearPanel != null ? manager.FindWidget(clearPanel, DoubleWidget) : null;
        }
        countCurve = new AnimationCurve(new Keyframe(0f, 0f, 0f, 0f), new Keyframe(CountSeconds, 1f, 0f, 0f));
    }

    public override string GetPageName()
    {
        return PageName;
    }

    // The page shows neither panel until the result is booked, then the booked one again.
    public override void OnEnter(object arg)
    {
        if (team != null)
            team.OnEnter(arg);
        countFrom = 0;
        if (clearPanel != null)
            clearPanel.visible = finished && won;
        if (overPanel != null)
            overPanel.visible = finished && !won;
    }

    public override void OnLeave()
    {
    }

    void Update()
    {
        Step();
    }

    public void Step()
    {
        if (!finished && hud != null)
        {
            int state = hud.EndState;
            if (state == 9 || state == 10)
            {
                finished = true;
                won = true;
                Clear();
            }
            state = hud.EndState;
            if (!finished && (state == 11 || state == 12))
            {
                finished = true;
                won = false;
                GameOver();
            }
        }
        if (!won)
            return;
        float now = RealTime();
        switch (countState)
        {
            case 0:
                // Armed one second after the clear, however long the frame that passes it.
                if (now >= stateTime + 1f)
                {
                    stateTime = now;
                    countState = 1;
                    if (hud != null)
                        hud.PlayResultClip();
                }
                break;
            case 1:
            {
                float t = now - stateTime;
                if (t < CountSeconds)
                    shownValue = (int)(countFrom + gain * countCurve.Evaluate(t));
                else
                {
                    stateTime = now;
                    countState = 2;
                    shownValue = countFrom + gain;
                }
                break;
            }
        }
    }

    // The battle books the stage itself once it says so; until then the screen does.
    // Online the server books a stage's rewards with its reply to the result report.
    bool BooksRewards()
    {
        return !GameAssets.OnlineMode && (hud == null || !hud.RewardsGranted);
    }

    void Clear()
    {
        ShowPanels(true);
        GameDataManager data = GameDataManager.Instance;
        StageDataTable stage = CurrentStage != null ? CurrentStage() : null;
        bool book = BooksRewards() && data != null;
        int gold = hud != null ? hud.Gold : 0;
        if (book)
            data.AddCurrency(CurrencyKind.Currency1, gold);
        gain += gold;
        // The stage's gold as the grant pays it: the first-clear set before the first won run, else
        // the repeat set, never both.
        if (stage != null)
            gain += data == null || !data.HasStageProgress(stage.stageId) ? stage.firstCurrency1 : stage.repeatCurrency1;
        StageRewardEntry entry;
        int amount;
        if (book)
        {
            entry = StageRewardEntry.PickWeighted(RewardList(stage, data));
            amount = entry != null ? entry.RollAmount() : 0;
        }
        else
        {
            entry = hud.GrantedReward;
            amount = hud.GrantedAmount;
        }
        if (entry != null)
        {
            rewardCard = new StageRewardCard();
            BuildRewardCard(entry, amount, rewardCard);
            if (book)
                data.GrantReward(stage, entry.slot, amount);
        }
        // A won stage counts as one of its plays today, as a quick clear does.
        if (book && stage != null)
            data.RecordStageResult(stage.stageId, true, true, hud != null ? hud.ElapsedSeconds : 0, hud != null ? hud.ResultA : 0,
                                   hud != null ? hud.ResultB : 0, stage.weeklyLimit > 0);
        stateTime = RealTime();
        countState = 0;
        shownValue = countFrom;
        grade = GetGrade();
        GameService service = GameService.GetInstance();
        if (service != null)
            service.StartTask(ClearAchievementKey, hud != null ? hud.ResultB : 0, 0);
        if (book)
            data.Save();
    }

    static List<StageRewardEntry> RewardList(StageDataTable stage, GameDataManager data)
    {
        List<StageRewardEntry> list = StageRewardEntry.FromSlots(stage != null ? stage.rewards : null);
        int bonus = GameAssets.BonusRewardItemId;
        if (bonus > 0 && data != null && data.CountItems(bonus) < 10)
        {
            ItemDataTable item = data.itemTables != null ? data.itemTables.LocateEntry(bonus) : null;
            if (item != null)
                list.Add(StageRewardEntry.ForItem(item, 1, 1, 20));
        }
        return list;
    }

    public int GetGrade()
    {
        int n = hud != null ? hud.DownedUnits : 0;
        return n < 3 ? n : 0;
    }

    void GameOver()
    {
        left = hud != null && hud.LeftBattle;
        ShowPanels(false);
        GameDataManager data = GameDataManager.Instance;
        StageDataTable stage = CurrentStage != null ? CurrentStage() : null;
        bool book = BooksRewards() && data != null;
        if (book && stage != null)
            data.RecordStageResult(stage.stageId, hud != null && hud.ClearedFlag, false, hud != null ? hud.ElapsedSeconds : 0,
                                   hud != null ? hud.ResultA : 0, hud != null ? hud.ResultB : 0, false);
        if (book)
            data.Save();
        if (popCurve == null)
            popCurve = new AnimationCurve(new Keyframe(0f, 0.5f), new Keyframe(0.75f, 1.2f), new Keyframe(1f, 1f));
        overTime = RealTime();
    }

    void ShowPanels(bool clear)
    {
        if (clearPanel != null)
            clearPanel.visible = clear;
        if (overPanel != null)
            overPanel.visible = !clear;
    }

    // Reached by name only.
    public void ForceClear()
    {
        finished = true;
        won = true;
        if (hud != null)
            hud.EndState = 9;
        Clear();
    }

    public static void BuildRewardCard(StageRewardEntry entry, int amount, StageRewardCard card)
    {
        if (card == null)
            return;
        card.entry = entry;
        if (entry == null || entry.slot == null)
            return;
        RewardSlot slot = entry.slot;
        if (slot.Currency == CurrencyKind.Currency1)
        {
            card.gold = amount;
            card.amount = amount;
            return;
        }
        if (slot.Currency != CurrencyKind.None)
            return;
        if (DataTableBase.IsPresent(slot.item))
        {
            bool single = slot.item.category == ItemDataTable.EquipmentKind;
            int n = single ? 1 : amount;
            int m = single ? amount : 0;
            card.amount = n;
            card.info = new ItemCharSupporterInfo();
            card.info.InitWithItem(InvItemData.CreateCopy(slot.item, n, m));
        }
        else if (slot.unit is DataTable)
        {
            card.amount = 1;
            card.info = new ItemCharSupporterInfo();
            card.info.InitWithCharacter(CharAttrib.CreateSnapshot((DataTable)slot.unit, amount));
        }
        else if (slot.unit is SupporterDataTable)
        {
            card.amount = 1;
            card.info = new ItemCharSupporterInfo();
            card.info.InitWithSupporter(SupporterAttrib.CreateSnapshot((SupporterDataTable)slot.unit, amount));
        }
    }

    public override bool OnWidgetClicked(GUIPanel panel, int row, GUIWidget widget)
    {
        if (widget == null)
            return true;
        switch (widget.name)
        {
            case LeaveWidget:
            case OverTouchWidget:
            {
                // Nothing was fought to the end: no level-up page, home at once.
                if (left && !won)
                {
                    GUITeamLevelUpStateHandler.ReturnToMenu();
                    return true;
                }
                GUIInGameRootStateHandler root = GUIInGameRootStateHandler.GetInstance();
                if (root != null)
                    root.SetChild(GetComponent<GUIStateHandler>(), null);
                return true;
            }
            case DoubleWidget:
                DoubleReward();
                return true;
            default:
                return true;
        }
    }

    void DoubleReward()
    {
        if (!won || rewardCard == null || rewardCard.entry == null)
            return;
        int level = Membership != null ? Membership.MembershipLevel : 0;
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        if (level <= 0)
        {
            string offer = string.Format(CultureInfo.InvariantCulture, GameRoot.GetText(16, 156), 1);
            if (queue != null)
                queue.Push(GUIPopup.NewRequest(this, TagOffer, offer, 1, 1, 2, 1.0f, -1));
            return;
        }
        GameDataManager data = GameDataManager.Instance;
        if (data != null)
        {
            data.AddCurrency(CurrencyKind.Currency1, hud != null ? hud.Gold : 0);
            data.GrantReward(CurrentStage != null ? CurrentStage() : null, rewardCard.entry.slot, rewardCard.amount);
        }
        gain *= 2;
        countState = 0;
        stateTime = RealTime();
        shownValue = countFrom;
        if (data != null)
            data.Save();
        if (queue != null)
            queue.Push(GUIPopup.NewRequest(null, TagDoubled, GameRoot.GetText(16, 27), 1, 1, 0, 1.0f, -1));
        if (doubleButton != null)
            doubleButton.visible = false;
    }

    public bool OnPopupButton(string tag, int button)
    {
        return OnPopupResult(tag, button);
    }

    public bool OnPopupResult(string tag, int button)
    {
        if (tag != TagOffer)
            return false;
        if (button == 1 && !GameAssets.UseServer)
        {
            GameService service = GameService.GetInstance();
            LocalDataResponder responder = service != null ? service.GetLocalResponder() : null;
            if (responder != null)
                responder.StartRequest(OnOfferReply);
        }
        return true;
    }

    public void OnOfferReply(bool ok, GameItemmallData reply)
    {
        if (ok && Membership != null)
            Membership.BuyMembership(reply != null ? reply.list : null, this);
    }

    // Only a purchase the store completed and charged raises the membership.
    public void OnStorePurchase(StorePurchase purchase)
    {
        if (purchase == null || !purchase.completed || !purchase.paid || Membership == null)
            return;
        if (purchase.productIdentifier == GameAssets.MembershipProduct1)
            Membership.RaiseMaximum(1, 1);
        else if (purchase.productIdentifier == GameAssets.MembershipProduct2)
            Membership.RaiseMaximum(2, 1);
    }

    public void OnStoreNotice2()
    {
    }

    public void OnStoreNotice3()
    {
    }

    public override bool OnDrawElement(GUIPanel panel, int row, GUIWidget widget)
    {
        if (panel == null || widget == null)
            return false;
        Rect r = widget.rect;
        if (panel.name == ClearPanelName)
        {
            switch (widget.name)
            {
                case CountWidget:
                    PaintLabel(r, shownValue.ToString(CultureInfo.InvariantCulture));
                    return true;
                case GradeWidget:
                {
                    Texture2D t = widget.textures != null && grade < widget.textures.Length ? widget.textures[grade] : null;
                    if (t != null)
                        PaintTexture(new Rect(r.x + (r.width - t.width) / 2, r.y, t.width, t.height), t);
                    return true;
                }
                case RewardWidget:
                    if (rewardCard != null)
                    {
                        if (team != null)
                            team.DrawInfoCard(r, rewardCard.info, true, true, false);
                        if (ItemCharSupporterInfo.IsSet(rewardCard.info) && InvisibleButton(r))
                        {
                            GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
                            if (detail != null)
                                detail.Show(rewardCard.info);
                        }
                    }
                    return true;
                case TimeWidget:
                    PaintLabel(r, TimeText(hud != null ? hud.ElapsedSeconds : 0));
                    return true;
                case RewardNameWidget:
                {
                    string name = RewardName(rewardCard);
                    if (name != null)
                        PaintLabel(r, name);
                    return true;
                }
                default:
                    return false;
            }
        }
        if (panel.name == OverPanelName)
        {
            float t = RealTime() - overTime;
            if (t >= 1f)
            {
                if (widget.name == OverPictureA && OverPicture(widget) != widget.Texture(0))
                {
                    PaintTexture(r, OverPicture(widget));
                    return true;
                }
                if (widget.name != OverTouchWidget)
                    return false;
                GUIManager manager = GUIManager.GetInstance();
                if (InvisibleButton(r) && manager != null)
                    manager.NotifyWidgetClicked(panel, row, widget);
                return true;
            }
            if (widget.name == OverPictureA || widget.name == OverPictureB || widget.name == GradeWidget)
                PaintPopIn(r, OverPicture(widget), popCurve != null ? popCurve.Evaluate(t) : 1f);
            return true;
        }
        return false;
    }

    // The defeat's heading: its second picture when the player left the battle and it has one.
    Texture OverPicture(GUIWidget widget)
    {
        Texture second = left && widget.name == OverPictureA ? widget.Texture(1) : null;
        return second != null ? second : widget.Texture(0);
    }

    // The reward's name (an item's from the items' names, gold's from the reward labels) and its
    // amount; null when there is no reward.
    public static string RewardName(StageRewardCard card)
    {
        if (card == null || card.entry == null || card.entry.slot == null)
            return null;
        string name = null;
        if (card.entry.slot.Currency == CurrencyKind.Currency1)
            name = GameRoot.GetText(0, GoldTextIndex);
        else if (card.info != null && card.info.hasItem && card.info.item != null && DataTableBase.IsPresent(card.info.item.record))
            name = GameRoot.GetText(11, card.info.item.record.nameIndex);
        else
            name = StageDetails.RewardName(card.entry.slot);
        return string.IsNullOrEmpty(name) ? null : string.Format(CultureInfo.InvariantCulture, RewardNameFormat, name, card.amount);
    }

    // The label of a gold amount among the reward labels of text section 0.
    public const int GoldTextIndex = 42;

    public static string TimeText(int seconds)
    {
        return string.Format(CultureInfo.InvariantCulture, TimeFormat, seconds % 60, seconds / 60 % 60, seconds / 3600);
    }

    protected virtual void PaintLabel(Rect r, string text)
    {
        ScreenDrawing.Label(r, text, GUIManager.Style5);
    }

    protected virtual void PaintTexture(Rect r, Texture t)
    {
        GUI.DrawTexture(r, t);
    }

    protected virtual bool InvisibleButton(Rect r)
    {
        GUIManager manager = GUIManager.GetInstance();
        return manager != null && manager.DrawInvisibleButton(r);
    }

    // Scaled by p about the widget's centre and faded in; colour and matrix are put back after. At
    // no size it draws nothing: a scale of 0 is no matrix the GUI can take.
    protected virtual void PaintPopIn(Rect r, Texture t, float p)
    {
        if (t == null || !(p > 0f))
            return;
        Color color = GUI.color;
        Matrix4x4 matrix = GUI.matrix;
        GUI.color = new Color(1f, 1f, 1f, Math.Min(1f, p));
        GUIUtility.ScaleAroundPivot(new Vector2(p, p), new Vector2(r.x + r.width / 2, r.y + r.height / 2));
        GUI.DrawTexture(r, t);
        GUI.matrix = matrix;
        GUI.color = color;
    }
}
