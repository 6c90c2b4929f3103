using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// The battle HUD's end and its talk with the server: the result step and its report, the replies
// to that report, the retry payment and item use, the dialogs of failed requests and lost
// connections, the result screen's callbacks (offline rewards, the paid retry), giving up and
// leaving, and the store with the purchase notice's answers.
public class HudResults
{
    readonly GameHUD hud;
    GameMediator subscribed;
    GameMediator.StageEndHandler resultReply;
    GameMediator.StageEndHandler paymentReply;
    GameMediator.Relay28Handler itemReply;
    GameMediator.Relay26Handler relayError;
    GameMediator.ConnectionStateHandler connectionState;
    Action<bool> globalSignal;

    public HudResults(GameHUD hud)
    {
        this.hud = hud;
        resultReply = (ok, value, stage, reward) => OnResultReply(ok, stage, reward);
        paymentReply = (ok, value, stage, reward) => OnPaymentReply(ok, stage, reward);
        itemReply = (ok, text, id) => OnItemUseReply(ok, id);
        relayError = OnRelayError;
        connectionState = s => OnConnectionStateChanged((int)s);
        globalSignal = OnGlobalSignal;
    }

    static IBattleHudData Data { get { return GameHUD.data; } }

    IHudResultFlow Screen
    {
        get
        {
            if (hud.resultScreen == null)
                return null;
            BattleResultScreen battle = hud.resultScreen as BattleResultScreen;
            if (battle != null)
                return new BattleResultScreenFlow(battle, Data);
            return hud.resultScreen as IHudResultFlow;
        }
    }

    bool ScreenEnabled
    {
        get { return hud.resultScreen != null && hud.resultScreen.enabled; }
    }

    // ---- subscriptions

    public void Subscribe(bool on)
    {
        if (!on)
        {
            // The holder's event is static: it lets go of this HUD even when the mediator went first.
            GlobalEvents.SessionRefreshed -= globalSignal;
            GameMediator was = subscribed;
            subscribed = null;
            if (was == null)
                return;
            was.Relay16 -= resultReply;
            was.Relay17 -= paymentReply;
            was.Relay28 -= itemReply;
            was.Relay26 -= relayError;
            was.ConnectionStateChanged -= connectionState;
            return;
        }
        GameMediator mediator = GameMediator.Instance;
        if (mediator == null || subscribed == mediator)
            return;
        Subscribe(false);
        GlobalEvents.SessionRefreshed += globalSignal;
        mediator.Relay16 += resultReply;
        mediator.Relay17 += paymentReply;
        mediator.Relay28 += itemReply;
        mediator.Relay26 += relayError;
        mediator.ConnectionStateChanged += connectionState;
        subscribed = mediator;
    }

    // Requests go out only online: offline the connection answers with no network and the
    // mediator would stop for good.
    public static bool Enqueue(GameRequestCommand command)
    {
        GameMediator mediator = GameMediator.Instance;
        if (!GameAssets.OnlineMode || mediator == null)
            return false;
        mediator.EnqueueRequest(command);
        return true;
    }

    public void OnGlobalSignal(bool flag)
    {
        if (!flag)
            Enqueue(new CheckSessionCommand());
    }

    // ---- replies

    public void OnResultReply(bool ok, int stage, GameStageResultData reply)
    {
        if ((hud.state == 9 || hud.state == 11) && hud.subStep == 1)
        {
            hud.resultRequestSent = false;
            hud.subStep = 2;
        }
        hud.resultReward = null;
        if (ok)
        {
            hud.resultReward = CopyReward(stage, reply);
            return;
        }
        hud.returnState = hud.state;
        hud.SetState(4);
        GUILabelPlacer.PlaceLabel(hud.confirmLabel, hud.savedConfirmText, GameHUD.GetText(HudTexts.NoNetworkText));
        EnableNo(false);
        hud.subStep = 5;
        Time.timeScale = 0;
    }

    static LoadoutSlot CopyReward(int stage, GameStageResultData reply)
    {
        IBattleHudData data = Data;
        if (data == null || data.CurrentStageId != stage || reply == null || reply.data == null || reply.data.prizeIndex <= 0)
            return null;
        return data.CopyReward(reply.data);
    }

    public void OnPaymentReply(bool ok, int stage, GameStageResultData reply)
    {
        hud.resultRequestSent = false;
        hud.continueReward = ok ? CopyReward(stage, reply) : null;
        IHudResultFlow screen = Screen;
        if (screen != null)
            screen.DecideSecondPrize(hud.continueReward);
    }

    // A failed reply frees the slot too, so an item is never held back for good.
    public void OnItemUseReply(bool ok, int itemId)
    {
        foreach (HUDItemSlot slot in hud.itemSlots)
            if (slot != null && slot.itemId == itemId)
                slot.awaitingConfirmation = false;
    }

    // ---- error dialogs

    public void OnRelayError(bool ok, string text)
    {
        if (hud.dialogRoutine != null)
            return;
        StartDialog(ErrorDialog(RelayErrorText(text), false, true));
    }

    public void OnConnectionStateChanged(int state)
    {
        if (state == 1 || state == 3)
            return;
        // Every request was dropped or is held: nothing is pending confirmation any more.
        foreach (HUDItemSlot slot in hud.itemSlots)
            if (slot != null)
                slot.awaitingConfirmation = false;
        if (hud.dialogRoutine != null)
            return;
        int text = state == 0 ? HudTexts.NoNetworkText : state == 2 ? HudTexts.FailedRequestText : HudTexts.ErrorText;
        StartDialog(ErrorDialog(text, state == 2, false));
    }

    void StartDialog(IEnumerator routine)
    {
        hud.dialogRoutine = routine;
        if (!routine.MoveNext())
            hud.dialogRoutine = null;
    }

    public static int RelayErrorText(string text)
    {
        if (text != null)
            for (int i = 0; i < HudTexts.FailureTokens.Length; i++)
                if (text.Contains(HudTexts.FailureTokens[i]))
                    return HudTexts.FailureTexts[i];
        return HudTexts.ErrorText;
    }

    IEnumerator ErrorDialog(int textIndex, bool retry, bool keepWatching)
    {
        string text = GameHUD.GetText(textIndex);
        while (true)
        {
            IHudResultFlow screen = Screen;
            if (ScreenEnabled && screen != null)
            {
                if (retry)
                    screen.ShowDialog(text, hud.RetryAfterError, hud.ReturnToMenu);
                else
                    screen.ShowDialog(text, hud.ReturnToMenu, null);
                yield break;
            }
            int s = hud.state;
            if (s == 2 || ((s == 9 || s == 11) && hud.subStep >= 1))
            {
                int left = s;
                hud.SetState(4);
                PlaceConfirm(text, retry, left);
                Time.timeScale = 0;
                yield break;
            }
            if (s == 4 && hud.subStep == 5)
            {
                hud.SetState(4);
                PlaceConfirm(text, retry, hud.returnState);
                if (!keepWatching)
                    yield break;
            }
            yield return null;
        }
    }

    void PlaceConfirm(string text, bool retry, int returnState)
    {
        GUILabelPlacer.PlaceLabel(hud.confirmLabel, hud.savedConfirmText, text);
        if (retry)
        {
            hud.returnState = returnState;
            EnableNo(true);
            hud.subStep = 4;
        }
        else
        {
            EnableNo(false);
            hud.subStep = 3;
        }
    }

    void EnableNo(bool on)
    {
        if (hud.confirmNoButton != null && hud.confirmNoButton.enabled != on)
            hud.confirmNoButton.SetEnabled(on);
    }

    public void RetryAfterError()
    {
        GameMediator mediator = GameMediator.Instance;
        if (mediator != null)
            mediator.ResumeRequests();
        if (ScreenEnabled)
            return;
        hud.SetState(hud.returnState);
        if (hud.returnState == 2)
            Time.timeScale = 1;
        else
            hud.subStep = 1;
    }

    public void ReturnToMenu()
    {
        Time.timeScale = 1;
        GameMediator mediator = GameMediator.Instance;
        if (mediator != null)
            mediator.ResetRequests();
        hud.ClearUnits();
        SceneRoute.LoadLevel(HudTexts.MenuLevel);
    }

    public void GiveUp()
    {
        hud.modalDialogOpen = false;
        hud.battleFinished = true;
        hud.SetState(11);
        hud.PlayMusic(null, false);
        Time.timeScale = 1;
    }

    // ---- the result

    // The result's two steps: the result screen shows what the battle gathered (a won stage adds
    // its bonus) and, online, the result is reported; once its reply came (at once offline) the
    // result state plays its music and the battle's units go.
    public void StepResult(bool won)
    {
        if (hud.subStep == 0)
        {
            int a = hud.rewardA;
            int b = hud.rewardB;
            int c = hud.rewardC;
            if (won && Data != null && Data.CurrentStageId != 0)
            {
                int ba, bb, bc;
                Data.GetStageBonus(!Data.CurrentStageCleared, out ba, out bb, out bc);
                a += ba;
                b += bb;
                c += bc;
            }
            ClearRewardRecords();
            IHudResultScreen screen = hud.resultScreen as IHudResultScreen;
            if (hud.resultScreen != null && screen != null)
            {
                screen.Show(hud, won, hud.partyRecords, hud.Supporter, a, b, c, hud.OnResultShown);
                Attach();
            }
            if (GameAssets.OnlineMode && Data != null && Data.CurrentStageId != 0)
            {
                FinishStageCommand command = new FinishStageCommand();
                command.InitParams();
                command.runId = Data.RunId;
                command.stageId = Data.CurrentStageId;
                command.rewardA = hud.rewardA;
                command.rewardB = hud.rewardB;
                command.rewardC = hud.rewardC;
                command.finished = won ? 1 : (hud.battleFinished ? 1 : 0);
                command.won = won ? 1 : 0;
                command.elapsedSeconds = won ? hud.elapsedSeconds : 0;
                command.kills = hud.kills;
                command.bestCombo = hud.bestCombo;
                GameMediator mediator = GameMediator.Instance;
                if (mediator != null)
                    mediator.EnqueueRequest(command);
                hud.resultRequestSent = true;
                hud.subStep = 1;
            }
            else
                hud.subStep = 2;
        }
        else if (hud.subStep == 2)
        {
            hud.SetState(won ? 10 : 12);
            // The rewards step of the result states.
            hud.subStep = 2;
            hud.PlayMusic(won ? hud.victoryMusic : hud.defeatMusic, true);
            hud.PlaySound(won ? hud.victorySound : hud.defeatSound);
            if (!won)
                ClearRewardRecords();
            hud.ClearUnits();
            if (hud.finishBehaviour != null)
                hud.finishBehaviour.enabled = true;
        }
    }

    void ClearRewardRecords()
    {
        hud.resultReward = null;
        hud.continueReward = null;
    }

    // ---- the result screen's callbacks

    // What the results granted offline, as the stage result screen shows it; null when nothing.
    public StageRewardEntry GrantedEntry
    {
        get
        {
            LoadoutSlot g = hud.grantedReward;
            if (g == null || g.reference == null)
                return null;
            return new StageRewardEntry { slot = g.reference, minimum = g.extra, maximum = g.extra, weight = 1 };
        }
    }

    public int GrantedAmount { get { return hud.grantedReward != null ? hud.grantedReward.extra : 0; } }

    public void Attach()
    {
        IHudResultFlow screen = Screen;
        if (screen != null)
            screen.SetCallback(ApplyResultRewards);
    }

    public void OnResultShown()
    {
        hud.SetState(13);
        hud.subStep = 6;
        hud.PlaySound(hud.clickSound);
        IHudResultFlow screen = Screen;
        if (screen != null)
            screen.ShowNotice(GameHUD.GetText(HudTexts.ResultNoticeText));
    }

    public void ApplyResultRewards()
    {
        if (!((hud.state == 10 || hud.state == 12) && hud.subStep == 2))
            return;
        bool won = hud.state == 10;
        if (won || hud.rewardB > 0)
            hud.PlaySound(hud.rewardSound);
        IHudResultFlow screen = Screen;
        IBattleHudData data = Data;
        if (GameAssets.OnlineMode)
        {
            if (won && hud.resultReward != null && screen != null)
                screen.ShowReward(hud.resultReward);
        }
        else if (data != null && hud.grantsStageRewards && !hud.stageRewardsGranted)
        {
            hud.stageRewardsGranted = true;
            data.GrantExperience(hud.rewardA);
            data.AddGold(hud.rewardB);
            data.AddPoints(hud.rewardC);
            hud.grantedExperience = hud.rewardA;
            hud.grantedGold = hud.rewardB;
            if (data.CurrentStageId != 0)
            {
                if (won)
                {
                    int a, b, c;
                    data.GetStageBonus(!data.CurrentStageCleared, out a, out b, out c);
                    hud.grantedExperience += a;
                    if (hud.resultReward != null && hud.resultReward.reference != null && hud.resultReward.reference.Currency == CurrencyKind.Experience)
                        hud.grantedExperience += hud.resultReward.extra;
                }
                hud.grantedReward = data.GrantStageReward(hud.resultReward);
                if (hud.grantedReward != null && screen != null)
                    screen.ShowReward(hud.grantedReward);
                data.RecordStageResult(data.CurrentStageId, hud.battleFinished, won, hud.elapsedSeconds, hud.kills, hud.bestCombo);
            }
            data.Save();
        }
        if (screen != null)
            screen.Refresh();
        hud.stateEnteredAt = Time.realtimeSinceStartup;
        if (won && data != null && data.CurrentStageHasFollowUps)
        {
            hud.subStep = 3;
            if (screen != null)
                screen.OfferRetry(true, PayRetry);
        }
        else
        {
            hud.subStep = 5;
            if (screen != null)
                screen.Finish();
        }
    }

    public void PayRetry()
    {
        IBattleHudData data = Data;
        if (data == null || data.Gold < data.RetryGoldPrice || data.Premium < data.RetryPremiumPrice)
            return;
        data.SpendGold(data.RetryGoldPrice);
        data.SpendPremium(data.RetryPremiumPrice);
        IHudResultFlow screen = Screen;
        LeaveStageCommand command = new LeaveStageCommand();
        command.runId = data.RunId;
        command.stageId = data.CurrentStageId;
        if (Enqueue(command))
            hud.resultRequestSent = true;
        else if (screen != null)
            screen.Refresh();
        if (hud.state == 10 && hud.subStep == 3)
        {
            hud.subStep = 4;
            hud.stateEnteredAt = Time.realtimeSinceStartup;
            if (screen != null)
            {
                screen.OfferRetry(false, null);
                screen.SetCallback(ApplyResultRewards);
            }
        }
        if (hud.resultRequestSent)
            return;
        // Offline the prize is decided here, as the server's reply would.
        if (screen != null)
            screen.ShowSecondRoulette();
        LoadoutSlot prize = data.GrantRetryPrize();
        hud.continueReward = prize;
        if (screen != null)
            screen.DecideSecondPrize(prize);
    }

    // ---- the store: the product list, the purchase notice and what a purchase gives

    // The product waits for the local product list; a later request replaces it.
    public void RequestProduct(string product)
    {
        hud.pendingProduct = product;
        GameService service = GameService.GetInstance();
        LocalDataResponder responder = service != null ? service.GetLocalResponder() : null;
        if (responder != null)
            responder.StartRequest(hud.OnProductList);
    }

    // A product the list lacks shows no notice.
    public void OnProductList(bool ok, GameItemmallData reply)
    {
        if (!ok || reply == null)
            return;
        hud.productList = reply.list;
        GameItemmallData.Data entry = hud.pendingProduct != null
            ? PurchaseNoticeRecord.FindProduct(hud.productList, hud.pendingProduct) : null;
        if (entry != null)
            GUINotice.GetInstance().Show(PurchaseNoticeRecord.FromProduct(entry), hud);
    }

    public static bool IsCurrencyProduct(string product)
    {
        return product != null && Array.IndexOf(HudTexts.CurrencyProducts, product) >= 0;
    }

    // The purchase notice's answers; online the server's reply changes the player's data.
    public void OnPurchaseSucceeded(object purchase)
    {
        if (GameAssets.OnlineMode)
            return;
        if (hud.pendingProduct == HudTexts.ContinueProduct)
            hud.ContinueWithRevive();
        else
            hud.OnStoreProductBought(hud.pendingProduct, purchase);
        if (GameHUD.data != null)
            GameHUD.data.Save();
    }

    public void OnPurchaseFailed()
    {
        if (hud.pendingProduct == HudTexts.ContinueProduct)
            hud.GiveUp();
        else
            hud.OnStoreProductDropped(hud.pendingProduct);
        hud.pendingProduct = null;
    }

    public void OnStoreProductBought(string product)
    {
        if (product == HudTexts.PremiumProduct)
            OnPremiumPurchased();
        else if (IsCurrencyProduct(product))
        {
            // Without the responder's list there is nothing the product could grant.
            GameService service = GameService.GetInstance();
            if (service != null && hud.productList != null)
                service.ProcessRewards(product, hud.productList, OnRewardsProcessed);
            SwapStorePanels();
        }
    }

    public void OnStoreProductDropped(string product)
    {
        if (product == HudTexts.PremiumProduct)
            CloseOfferPanel();
        else if (IsCurrencyProduct(product))
            CloseStore();
    }

    static void OnRewardsProcessed(bool ok, GameItemmallData.Data entry, int amount, bool firstTime)
    {
    }

    public void SwapStorePanels()
    {
        HudControls.Show(hud.storePanel, false);
        HudControls.Show(hud.reviveOfferPanel, true);
    }

    // Back to the battle with the panel closed.
    void Resume(GameObject panel)
    {
        hud.modalDialogOpen = false;
        Time.timeScale = 1;
        hud.SetState(2);
        HudControls.Show(panel, false);
    }

    public void CloseOfferPanel()
    {
        Resume(hud.purchaseOfferPanel);
    }

    public void CloseStore()
    {
        Resume(hud.storePanel);
    }

    // The membership's first tier is granted, then the stage starts again from its beginning,
    // through the loading screen.
    public void OnPremiumPurchased()
    {
        Resume(hud.purchaseOfferPanel);
        MembershipTier.Raise(1);
        hud.ClearUnits();
        string level = Application.loadedLevelName;
        if (GameAssets.UseLoadingScreen && SceneRoute.LoadWith != null)
            SceneRoute.LoadWith(level, null);
        else
            SceneRoute.LoadLevel(level);
    }
}
