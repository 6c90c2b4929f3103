using System.Collections;
using VornaEngine;
using VornaTest;

// The end of a battle: offline rewards granted once, the paid retry, the replies and the error
// dialogs of failed requests and lost connections.
[TestFixture]
public class HudResultsTests
{
    static HudResultScreenDouble Screen(GameHUD hud)
    {
        HudResultScreenDouble screen = new GameObject("Result screen").AddComponent<HudResultScreenDouble>();
        hud.resultScreen = screen;
        return screen;
    }

    static IEnumerable Frames(int n)
    {
        for (int i = 0; i < n; i++)
            yield return null;
    }

    [Test]
    public IEnumerator AnOfflineWinGrantsEachRewardOnceAndSavesOnce()
    {
        using (PartyRig rig = PartyRig.Offline(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            HudResultScreenDouble screen = Screen(hud);
            RewardSlot potion = new RewardSlot { kind = 0 };
            rig.Data.granted = new LoadoutSlot { reference = potion, extra = 9 };
            foreach (object step in rig.SetUp())
                yield return step;
            hud.rewardA = 40;
            hud.rewardB = 12;
            hud.rewardC = 4;
            hud.elapsedSeconds = 70;
            hud.kills = 5;
            hud.bestCombo = 6;
            hud.battleFinished = true;
            hud.SetState(9);
            for (int i = 0; i < 10 && hud.state != 10; i++)
                yield return null;
            Assert.AreEqual(10, hud.state);
            Assert.AreEqual(2, hud.subStep, "the rewards step");
            Assert.AreEqual("show True 70 32 14", screen.Calls[0], "the first-clear bonus is shown");
            Assert.IsNotNull(screen.Callback, "the rewards wait for the screen");
            Assert.AreEqual(0, hud.partyUnits.Count, "the units go with the results");

            screen.Callback();
            string[] once = { "experience 40", "add gold 12", "points 4", "grant", "record 401 True True 70 5 6", "save" };
            Assert.AreEqual(once, rig.Data.Calls.ToArray());
            Assert.AreEqual(70, hud.grantedExperience, "A and the first-clear experience");
            Assert.IsTrue(hud.Results.GrantedEntry.slot == potion);
            Assert.AreEqual(9, hud.Results.GrantedAmount);
            Assert.AreEqual(5, hud.subStep, "no follow-ups: done");
            Assert.IsTrue(screen.Calls.Contains("reward") && screen.Calls.Contains("refresh") && screen.Calls.Contains("finish"));

            screen.Callback();
            hud.subStep = 2;
            screen.Callback();
            Assert.AreEqual(once, rig.Data.Calls.ToArray(), "granted once");

            screen.Shown();
            Assert.AreEqual(13, hud.state);
            Assert.AreEqual(6, hud.subStep, "set after the state");
            Assert.AreEqual("notice", screen.Calls[screen.Calls.Count - 1]);
            VornaEngine.Object.DestroyImmediate(screen.gameObject);
        }
    }

    [Test]
    public IEnumerator ASceneThatBooksItsOwnRunGrantsNothingAndAPaidRetryDecidesOffline()
    {
        using (PartyRig rig = PartyRig.Offline(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            hud.grantsStageRewards = false;
            rig.Data.followUps = true;
            rig.Data.prize = new LoadoutSlot { extra = 2 };
            HudResultScreenDouble screen = Screen(hud);
            foreach (object step in rig.SetUp())
                yield return step;
            hud.SetState(9);
            for (int i = 0; i < 10 && hud.state != 10; i++)
                yield return null;
            screen.Callback();
            Assert.AreEqual(0, rig.Data.Calls.Count, "nothing granted here");
            Assert.IsFalse(hud.stageRewardsGranted);
            Assert.AreEqual(3, hud.subStep, "the retry is offered");
            Assert.IsNotNull(screen.RetryPay);

            rig.Data.premium = 4;
            screen.RetryPay();
            Assert.AreEqual(0, rig.Data.Calls.Count, "refused silently below the premium price");
            Assert.AreEqual(3, hud.subStep);
            rig.Data.premium = 5;
            rig.Data.gold = 99;
            screen.RetryPay();
            Assert.AreEqual(0, rig.Data.Calls.Count, "refused silently below the gold price");
            rig.Data.gold = 100;
            screen.Callback = null;
            screen.RetryPay();
            Assert.AreEqual(new[] { "gold -100", "premium -5", "retry prize" }, rig.Data.Calls.ToArray());
            Assert.AreEqual(4, hud.subStep);
            Assert.IsTrue(screen.Calls.Contains("retry False") && screen.Callback != null, "the rewards callback again");
            int roulette = screen.Calls.IndexOf("roulette");
            Assert.IsTrue(roulette >= 0 && screen.Calls.IndexOf("prize True") > roulette, "the roulette, then its prize");
            Assert.IsTrue(ReferenceEquals(rig.Data.prize, hud.continueReward));
            Assert.IsFalse(hud.resultRequestSent, "nothing was sent");
            VornaEngine.Object.DestroyImmediate(screen.gameObject);
        }
    }

    [Test]
    public IEnumerator ConnectionErrorsPauseBehindTheirDialogOnlyWhilePlaying()
    {
        using (PartyRig rig = new PartyRig(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            foreach (object step in rig.SetUp())
                yield return step;
            FakeHudButton no = HudRig.Fake(hud.confirmNoButton);
            hud.itemSlots[0].itemId = 4005;
            hud.itemSlots[0].awaitingConfirmation = true;

            hud.Results.OnConnectionStateChanged(2);
            Assert.AreEqual(1, hud.state, "during the intro nothing shows");
            Assert.IsNotNull(hud.dialogRoutine, "the dialog waits");
            Assert.IsFalse(hud.itemSlots[0].awaitingConfirmation, "the failure frees the slot");
            hud.Results.OnConnectionStateChanged(0);
            hud.Results.OnRelayError(false, "session ended");
            hud.SetState(2);
            Time.timeScale = 1;
            yield return null;
            Assert.AreEqual(4, hud.state, "shown once play resumes");
            Assert.AreEqual(4, hud.subStep, "with retry and menu");
            Assert.AreEqual(2, hud.returnState);
            Assert.IsTrue(no.Enabled);
            Assert.AreEqual(0f, Time.timeScale);
            Assert.IsNull(hud.dialogRoutine, "the later errors were ignored");

            hud.RetryAfterError();
            Assert.AreEqual(2, hud.state);
            Assert.AreEqual(1f, Time.timeScale);

            hud.Results.OnConnectionStateChanged(1);
            hud.Results.OnConnectionStateChanged(3);
            Assert.AreEqual(2, hud.state, "states 1 and 3 show nothing");
            Assert.IsNull(hud.dialogRoutine);

            hud.Results.OnConnectionStateChanged(0);
            Assert.AreEqual(4, hud.state, "at once while playing");
            Assert.AreEqual(3, hud.subStep, "no network: the menu only");
            Assert.IsFalse(no.Enabled);
            Assert.AreEqual(0f, Time.timeScale);

            hud.SetState(9);
            hud.subStep = 1;
            hud.Results.OnResultReply(false, 401, null);
            Assert.AreEqual(4, hud.state, "a failed report");
            Assert.AreEqual(5, hud.subStep);
            Assert.AreEqual(9, hud.returnState);
            Assert.IsFalse(no.Enabled);
            hud.Results.OnConnectionStateChanged(2);
            Assert.AreEqual(4, hud.state);
            Assert.AreEqual(4, hud.subStep, "the connection's dialog replaces it");
            Assert.AreEqual(9, hud.returnState, "returning to the result request");
            Assert.IsNull(hud.dialogRoutine);

            hud.itemSlots[0].awaitingConfirmation = true;
            hud.Results.OnItemUseReply(false, 4005);
            Assert.IsFalse(hud.itemSlots[0].awaitingConfirmation, "a failed reply frees the slot too");
            hud.itemSlots[0].itemId = 0;
        }
    }

    [Test]
    public IEnumerator OverTheResultScreenErrorsBecomeItsDialogs()
    {
        using (PartyRig rig = new PartyRig(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            HudResultScreenDouble screen = Screen(hud);
            foreach (object step in rig.SetUp())
                yield return step;
            hud.SetState(12);
            hud.Results.OnConnectionStateChanged(2);
            Assert.AreEqual("dialog two", screen.Calls[screen.Calls.Count - 1]);
            Assert.AreEqual(12, hud.state, "the state stays");
            hud.Results.OnConnectionStateChanged(4);
            Assert.AreEqual("dialog one", screen.Calls[screen.Calls.Count - 1]);
            screen.enabled = false;
            hud.Results.OnRelayError(false, "anything");
            Assert.IsNotNull(hud.dialogRoutine, "a disabled screen and a finished request wait");
            hud.dialogRoutine = null;
            VornaEngine.Object.DestroyImmediate(screen.gameObject);
        }
    }

    [Test]
    public IEnumerator OnlineTheReportCarriesTheRunIdAndItsReplyTakesTheReward()
    {
        bool online = GameAssets.OnlineMode;
        GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
        using (PartyRig rig = new PartyRig(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            foreach (object step in rig.SetUp())
                yield return step;
            GameAssets.OnlineMode = true;
            mediator.holdAfterFailure = true;
            mediator.requestQueue.Clear();
            hud.rewardA = 3;
            hud.kills = 2;
            hud.SetState(9);
            yield return null;
            Assert.AreEqual(1, hud.subStep, "waiting for the reply");
            Assert.IsTrue(hud.resultRequestSent);
            FinishStageCommand report = (FinishStageCommand)mediator.requestQueue[0];
            Assert.AreEqual(rig.Data.runId, report.runId, "the run id of the stage start");
            Assert.AreEqual(401, report.stageId);
            Assert.AreEqual(3, report.rewardA);
            Assert.AreEqual(2, report.kills);

            GameStageResultData reply = new GameStageResultData();
            reply.data = new RewardRecord { prizeIndex = 1, count = 4 };
            hud.Results.OnResultReply(true, 402, reply);
            Assert.AreEqual(2, hud.subStep);
            Assert.IsFalse(hud.resultRequestSent);
            Assert.IsNull(hud.resultReward, "a reply for another stage");
            hud.state = 9;
            hud.subStep = 1;
            hud.Results.OnResultReply(true, 401, reply);
            Assert.AreEqual(4, hud.resultReward.extra, "the player's copy of the reward");

            hud.Results.OnGlobalSignal(true);
            Assert.AreEqual(1, mediator.requestQueue.Count);
            hud.Results.OnGlobalSignal(false);
            Assert.IsTrue(mediator.requestQueue[1] is CheckSessionCommand, "online a lost signal asks the server");
            GameAssets.OnlineMode = false;
            hud.Results.OnGlobalSignal(false);
            Assert.AreEqual(2, mediator.requestQueue.Count, "offline nothing is queued");
            mediator.requestQueue.Clear();
        }
        GameAssets.OnlineMode = online;
        VornaEngine.Object.DestroyImmediate(mediator.gameObject);
    }

    [Test]
    public IEnumerator StoreAnswersRestartOnPremiumAndResumeOnCurrencyProducts()
    {
        System.Action<string> savedHook = SceneRoute.LoadLevelHook;
        SceneRoute.LoadPair savedPair = SceneRoute.LoadWith;
        System.Collections.Generic.List<string> loads = new System.Collections.Generic.List<string>();
        SceneRoute.LoadLevelHook = scene => loads.Add(scene + " at " + Time.timeScale);
        SceneRoute.LoadWith = null;
        using (PartyRig rig = PartyRig.Offline(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            hud.purchaseOfferPanel = new GameObject("Purchase offer");
            hud.storePanel = new GameObject("Store");
            hud.reviveOfferPanel = new GameObject("Revive offer");
            foreach (object step in rig.SetUp())
                yield return step;

            foreach (bool cancelled in new[] { false, true })
            {
                hud.SetState(3);
                Time.timeScale = 0;
                hud.modalDialogOpen = true;
                hud.storePanel.SetActiveRecursively(true);
                hud.pendingProduct = HudTexts.CurrencyProducts[1];
                if (cancelled)
                    hud.OnPurchaseCancelled();
                else
                    hud.OnPurchaseFailed();
                Assert.AreEqual(2, hud.state, "a dropped purchase resumes, cancelled " + cancelled);
                Assert.AreEqual(1f, Time.timeScale);
                Assert.IsFalse(hud.modalDialogOpen);
                Assert.IsFalse(hud.storePanel.active, "the store closes");
                Assert.IsNull(hud.pendingProduct);
            }

            hud.storePanel.SetActiveRecursively(true);
            hud.reviveOfferPanel.SetActiveRecursively(false);
            hud.pendingProduct = HudTexts.CurrencyProducts[0];
            hud.OnPurchaseSucceeded(null);
            Assert.IsFalse(hud.storePanel.active);
            Assert.IsTrue(hud.reviveOfferPanel.active, "back to the revive offer");
            Assert.AreEqual(1, rig.Data.Count("save"));

            hud.SetState(3);
            Time.timeScale = 0;
            hud.purchaseOfferPanel.SetActiveRecursively(true);
            hud.pendingProduct = HudTexts.PremiumProduct;
            hud.OnPurchaseFailed();
            Assert.IsFalse(hud.purchaseOfferPanel.active, "a dropped premium purchase closes its offer");
            Assert.AreEqual(2, hud.state);
            Assert.AreEqual(0, loads.Count);

            hud.purchaseOfferPanel.SetActiveRecursively(true);
            hud.pendingProduct = HudTexts.PremiumProduct;
            Time.timeScale = 0;
            hud.OnPurchaseSucceeded(null);
            Assert.AreEqual(new[] { Application.loadedLevelName + " at 1" }, loads.ToArray(), "the stage again");
            Assert.AreEqual(0, hud.partyUnits.Count, "the units are gone");
            Assert.IsFalse(hud.purchaseOfferPanel.active);
            foreach (GameObject o in new[] { hud.purchaseOfferPanel, hud.storePanel, hud.reviveOfferPanel })
                VornaEngine.Object.DestroyImmediate(o);
        }
        SceneRoute.LoadLevelHook = savedHook;
        SceneRoute.LoadWith = savedPair;
    }

    // The premium product grants the membership's first tier on the player state before the stage
    // starts again; a player already at that tier keeps their tier and its expiry.
    [Test]
    public IEnumerator ThePremiumPurchaseGrantsTheFirstTierOnce()
    {
        System.Action<string> savedHook = SceneRoute.LoadLevelHook;
        SceneRoute.LoadPair savedPair = SceneRoute.LoadWith;
        int loads = 0;
        SceneRoute.LoadLevelHook = scene => loads++;
        SceneRoute.LoadWith = null;
        using (PlayerRig player = new PlayerRig())
        {
            GameDataManager manager = player.Start();
            manager.storeLevel = 0;
            manager.tier = 0;
            using (PartyRig rig = new PartyRig(3))
            {
                GameHUD hud = rig.Hud.Hud;
                rig.Member("a", 1001);
                foreach (object step in rig.SetUp())
                    yield return step;
                hud.SetState(3);
                hud.Results.OnPremiumPurchased();
                Assert.AreEqual(1, manager.storeLevel);
                Assert.AreEqual(1, manager.tier);
                System.DateTime expiry = new System.DateTime(manager.tierExpiryYear, manager.tierExpiryMonth, manager.tierExpiryDay);
                Assert.IsTrue(expiry > PlayerClock.Today, "the tier runs from today");
                Assert.AreEqual(1, loads, "then the stage again");

                hud.Results.OnPremiumPurchased();
                Assert.AreEqual(1, manager.storeLevel, "at the tier already");
                Assert.AreEqual(expiry, new System.DateTime(manager.tierExpiryYear, manager.tierExpiryMonth, manager.tierExpiryDay));
            }
        }
        SceneRoute.LoadLevelHook = savedHook;
        SceneRoute.LoadWith = savedPair;
    }

    [Test]
    public IEnumerator TheBattleResultScreenShowsTheHudsDialogsAndOffersItsRetryAsTheSecondRoulette()
    {
        using (PartyRig rig = PartyRig.Offline(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            rig.Data.followUps = true;
            BattleResultScreen screen = new GameObject("Battle result screen").AddComponent<BattleResultScreen>();
            hud.resultScreen = screen;
            foreach (object step in rig.SetUp())
                yield return step;
            screen.enabled = true;
            hud.SetState(12);
            hud.Results.OnConnectionStateChanged(2);
            ResultDialog top = screen.GetTopDialog();
            Assert.AreEqual(2, top.id, "two buttons");
            top.okAction();
            Assert.IsFalse(GameMediator.Instance != null && GameMediator.Instance.holdAfterFailure);
            Assert.IsTrue(top.cancelAction != null, "the second returns to the menu");

            hud.SetState(10);
            hud.subStep = 2;
            hud.ApplyResultRewards();
            Assert.AreEqual(3, hud.subStep);
            Assert.IsTrue(screen.SecondRoulettePaid, "the retry is offered");
            Assert.IsTrue(screen.onSpinConfirmed != null, "its spin pays");
            rig.Data.premium = 5;
            rig.Data.prize = new LoadoutSlot { extra = 1 };
            screen.onSpinConfirmed();
            Assert.AreEqual(4, hud.subStep, "paid");
            Assert.IsFalse(screen.SecondRoulettePaid);
            Assert.IsTrue(ReferenceEquals(rig.Data.prize, screen.secondRoulette.decided), "the prize decided offline");
            Assert.IsTrue(screen.secondRoulette.isDecided);

            hud.OnResultShown();
            Assert.AreEqual(3, screen.GetTopDialog().id, "the closing notice");
            VornaEngine.Object.DestroyImmediate(screen.gameObject);
        }
    }
}
