using System;
using System.Collections;
using System.Globalization;
using VornaEngine;
using VornaTest;

// Versus online, played by the test drive against the local game server that
// Samples/Game/game-sample-drive.py starts (--run versus) with two opponents in its database, a
// weak one and a strong one: a new account "Tester" registered and logged in, the menu bar's Versus,
// the server's opponents in its rows, the weak one challenged and beaten (the free panel and the
// extra spin after the win), home's Versus again, the strong one challenged and lost to (the extra
// spin after the loss), the weak one challenged again with too little versus experience left in the
// server's database and refused, a friend request from the weak one accepted on the friend page,
// home. The battles are the server's: the army battle replays the log it sent. Each challenge
// costs what the page's cost label says, in the versus coins, the gold and the versus experience.
// After each battle and at the end the run prints the save as "SampleVersus: save ..." for the
// drive to hold against the server's database.
[TestFixture]
public class SampleVersusOnlineTests
{
    // The menu bar's Versus; the versus page's rows (from (40, 144), 72 apart) and its Fight and Back.
    const float BarHomeX = 32, BarVersusX = 352, BarFriendsX = 480, BarY = 604, RowX = 320, FirstRowY = 176, RowStep = 72;
    const float ChallengeX = 860, ChallengeY = 440, BackX = 860, BackY = 104;
    // The army battle's Skip and end buttons (touch buttons 64 x 40 at (440, 580) and (120, 530)).
    const float SkipX = 472, SkipY = 600, EndX = 152, EndY = 550;
    // The flow result's first free panel, its roulette dialog's OK, the extra spin and the close button.
    const float PanelX = 523, PanelY = 168, RouletteOkX = 480, RouletteOkY = 442, SpinX = 843, SpinY = 168;
    const float CloseX = 872, CloseY = 51;
    // The friend page's Friends and Requests tabs (120 x 44 at (8, 72) and (134, 72)) and its first
    // row's Accept (90 x 36 at (600, 24) of the list, drawn from (130, 170)).
    const float TabFriendsX = 68, TabRequestsX = 194, TabY = 94, AcceptX = 775, AcceptY = 212;
    // The result's question dialog's OK (its OK 131 x 60 at (210, 500) of the dialog at (80, 30)).
    const float ListOkX = 355, ListOkY = 560;

    // The connection's warning of the refused challenge.
    const string RefusedChallenge = "GameConnection: LoadVersusTeam failed: the server answered with status \"NG\"";

    static bool Run
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_ONLINE") == "versus"; }
    }

    [Test]
    public IEnumerator ANewAccountChallengesTheServersOpponentsAndWinsAndLoses()
    {
        return SampleDrive.Flat(Road());
    }

    static IEnumerator Road()
    {
        if (!Run)
            yield break;
        Assert.IsTrue(GameAssets.OnlineMode && GameAssets.UseServer, "the player's settings name online play");
        SampleDrive.Begin(true);
        yield return SampleDrive.StartUp();
        GameDataManager data = GameDataManager.Instance;
        yield return SampleOnlineTests.RegisterAndLogIn();
        Assert.AreEqual(3, data.pointsB, "the server's versus tickets");
        Print(data, "login");

        GUIVersusStateHandler versus = null;
        yield return SampleOnlineTests.Until(() => Settled(), "home settled");
        yield return SampleOnlineTests.LeaveTo(GUIHomeStateHandler.ScreenName, BarVersusX, BarY, GUIVersusStateHandler.ScreenName);
        versus = GUIManager.GetInstance().GetComponent<GUIVersusStateHandler>();
        yield return SampleOnlineTests.Until(() => versus.currentList != null && versus.currentList.Count == 2, "the server's two opponents");
        Assert.AreEqual("Weak Strong", versus.currentList[0].Name + " " + versus.currentList[1].Name, "the opponents by name");
        Assert.AreEqual(9, versus.currentList[1].Level, "the strong one's level");
        yield return SampleOnlineTests.Until(() => Settled(), "the versus page settled");
        yield return Frames(5);
        yield return SampleDrive.Capture("versus-opponents.png");

        // A new player of level 1 with the server's 10000 coins, 100 gold and 1000 experience: a
        // thousandth of the coins, a hundredth of the gold and 10 experience a level.
        Assert.AreEqual("Coins 10, Gold 1, Experience 10", GUIVersusStateHandler.CostLabel(data, versus.selected), "the page's cost label");
        int gold = data.currency1, gems = data.currency2;
        int[] balances = { data.versusBalanceA, data.versusBalanceB, data.versusBalanceC }, cost = GUIVersusStateHandler.Costs(data);
        yield return Challenge(versus, 0, "Weak");
        AssertPaid(data, balances, cost);
        yield return Battle(true);
        yield return SampleOnlineTests.PageAfterServer(GUIVersusStateHandler.ScreenName);
        Assert.AreEqual(2, data.pointsB, "a ticket spent");
        Assert.AreEqual(gold - cost[1] + 100 + 10, data.currency1, "the cost's gold, the free panel's and the extra spin's");
        Assert.AreEqual(gems - 5, data.currency2, "the extra spin's gems after a win");
        Print(data, "won");

        versus = GUIManager.GetInstance().GetComponent<GUIVersusStateHandler>();
        yield return SampleOnlineTests.Until(() => versus.currentList != null && versus.currentList.Count == 2, "the opponents again");
        gold = data.currency1;
        gems = data.currency2;
        balances = new[] { data.versusBalanceA, data.versusBalanceB, data.versusBalanceC };
        cost = GUIVersusStateHandler.Costs(data);
        yield return Challenge(versus, 1, "Strong");
        AssertPaid(data, balances, cost);
        yield return Battle(false);
        yield return SampleOnlineTests.PageAfterServer(GUIVersusStateHandler.ScreenName);
        Assert.AreEqual(1, data.pointsB, "another ticket spent");
        Assert.AreEqual(gold - cost[1] + 10, data.currency1, "the cost's gold and the extra spin's after a loss");
        Assert.AreEqual(gems - 10, data.currency2, "the extra spin's gems after a loss");
        Print(data, "lost");

        // The server's database leaves the player 5 versus experience, short of the 10 a fight
        // costs: Fight is refused with its reason and nothing changes.
        yield return Signal("versus-poor", "versus-poorer");
        versus = GUIManager.GetInstance().GetComponent<GUIVersusStateHandler>();
        yield return SampleOnlineTests.Until(() => versus.currentList != null && versus.currentList.Count == 2, "the opponents once more");
        gold = data.currency1;
        yield return Select(versus, 0, "Weak");
        SampleDrive.Expected = new[] { RefusedChallenge };
        yield return SampleDrive.Touch(ChallengeX, ChallengeY);
        yield return SampleOnlineTests.AwaitPopup(GUIVersusStateHandler.ErrorTag, "the refused fight's reason");
        Assert.AreEqual("Not enough experience for this fight.", GUIPopupQueue.GetInstance().GetHead().text, "the reason");
        yield return SampleOnlineTests.Until(() => Settled(), "the refusal settled");
        SampleDrive.Expected = null;
        Assert.IsTrue(SampleDrive.PageUp(GUIVersusStateHandler.ScreenName), "still the versus page");
        Assert.AreEqual(1, data.pointsB, "no ticket spent");
        Assert.AreEqual(gold, data.currency1, "no gold spent");

        // A friend request from the weak opponent, in the server's database: the friend page's
        // Requests shows it, its Accept makes the two friends, Friends lists the new friend.
        yield return Signal("versus-befriend", "versus-befriended");
        yield return SampleOnlineTests.LeaveTo(GUIVersusStateHandler.ScreenName, BarFriendsX, BarY, GUIFriendStateHandler.PageName);
        GUIFriendStateHandler friends = GUIManager.GetInstance().GetComponent<GUIFriendStateHandler>();
        yield return SampleOnlineTests.Until(() => Settled(), "the friend page settled");
        Assert.AreEqual(0, friends.friends.Count, "no friends yet");
        yield return Press(TabRequestsX, TabY, () => friends.requests.Count == 1, "the server's friend request");
        Assert.AreEqual("Weak", friends.requests[0].name, "the request's sender");
        yield return SampleOnlineTests.Until(() => Settled(), "the requests settled");
        yield return Frames(5);
        yield return SampleDrive.Capture("versus-friend-requests.png");
        yield return Press(AcceptX, AcceptY, () => friends.friends.Count == 1, "Accept");
        yield return SampleOnlineTests.Answer(GUIFriendStateHandler.TagFriendDone, "the accepted request's message");
        yield return Press(TabFriendsX, TabY, () => friends.currentTab == 0, "the Friends tab");
        Assert.AreEqual("Weak", friends.friends[0].name, "the new friend");
        yield return SampleOnlineTests.LeaveTo(GUIFriendStateHandler.PageName, BarHomeX, BarY, GUIHomeStateHandler.ScreenName);
        Print(data, "home");
    }

    // Asks the drive for a step on the server (a file named ask in the documents folder) and waits
    // for its answer (the file answer).
    static IEnumerator Signal(string ask, string answer)
    {
        string done = System.IO.Path.Combine(SampleDrive.DocumentsFolder(), answer);
        System.IO.File.Delete(done);
        string path = System.IO.Path.Combine(SampleDrive.DocumentsFolder(), ask);
        System.IO.File.WriteAllText(path + ".part", "");
        System.IO.File.Move(path + ".part", path);
        yield return SampleOnlineTests.Until(() => System.IO.File.Exists(done), "the drive's answer " + answer);
    }

    // The challenge's reply took each cost from its balance (the second is the gold).
    static void AssertPaid(GameDataManager data, int[] balances, int[] cost)
    {
        Assert.AreEqual(new[] { balances[0] - cost[0], balances[1] - cost[1], balances[2] - cost[2] },
                        new[] { data.versusBalanceA, data.versusBalanceB, data.versusBalanceC }, "the balances after the costs " + string.Join(" ", Array.ConvertAll(cost, c => c.ToString(CultureInfo.InvariantCulture))));
        Assert.AreEqual(data.versusBalanceB, data.currency1, "the second balance is the gold");
    }

    // The opponent's row pressed until it is selected.
    static IEnumerator Select(GUIVersusStateHandler versus, int row, string name)
    {
        yield return SampleOnlineTests.Until(() => Settled(), "the versus page settled");
        for (int i = 0; versus.selected == null || versus.selected.Name != name; i++)
        {
            Assert.IsTrue(i < 10, "the row of " + name + " did not select it");
            yield return SampleDrive.Touch(RowX, FirstRowY + RowStep * row);
            yield return Frames(5);
        }
    }

    // The opponent's row pressed, then Fight: the army battle scene with the server's battle.
    static IEnumerator Challenge(GUIVersusStateHandler versus, int row, string name)
    {
        yield return Select(versus, row, name);
        for (int i = 0; BattleFlowManager.FindInstance() == null; i++)
        {
            Assert.IsTrue(i < 30, "Fight did not lead to the battle (up: " + SampleDrive.ActivePages() + ")");
            if (SampleDrive.PageUp(GUIVersusStateHandler.ScreenName) && Settled())
                yield return SampleDrive.Touch(ChallengeX, ChallengeY);
            yield return Frames(20);
        }
    }

    // The battle the server sent, replayed to its end, its result, its prizes and home.
    static IEnumerator Battle(bool win)
    {
        BattleFlowManager m = null;
        yield return SampleOnlineTests.Until(() => (m = BattleFlowManager.FindInstance()) != null && m.State == BattleFlowState.Playback, "the battle's replay");
        Assert.AreEqual(win ? 1 : -1, m.winnerSide, "the server's outcome");
        Assert.IsTrue(m.events.FindAll(e => e.kind == BattleEventKind.Attack).Count > 0, "the server's strikes");
        yield return Press(SkipX, SkipY, () => m.AtEnd, "Skip to the replay's end");
        yield return Press(EndX, EndY, () => m.State == (win ? BattleFlowState.ResultWon : BattleFlowState.ResultLost), "the end button");
        if (win)
        {
            yield return Press(PanelX, PanelY, () => m.step >= BattleRewardFlow.ChoosePanel, "the result shown");
            yield return Press(PanelX, PanelY, () => m.step >= BattleRewardFlow.PanelSpinning, "the first free panel");
            yield return Press(RouletteOkX, RouletteOkY, () => m.step >= BattleRewardFlow.ExtraOffer, "the panel's prize taken");
        }
        else
            yield return Press(SpinX, SpinY, () => m.step >= BattleRewardFlow.ExtraOffer, "the result shown");
        // The spin asks first: its OK spins.
        yield return Press(new[] { SpinX, ListOkX }, new[] { SpinY, ListOkY }, () => m.step >= BattleRewardFlow.ExtraSpinning, "the extra spin");
        yield return Press(RouletteOkX, RouletteOkY, () => m.step >= BattleRewardFlow.Done, "the extra spin's prize");
        yield return Press(CloseX, CloseY, () => BattleFlowManager.FindInstance() == null || m.State == BattleFlowState.Leaving, "Close");
    }

    // Presses a point of the design space (the screen's, 960 x 640) until done, at most 40 times.
    static IEnumerator Press(float x, float y, Func<bool> done, string what)
    {
        return Press(new[] { x }, new[] { y }, done, what);
    }

    // Presses the points by turns until done.
    static IEnumerator Press(float[] xs, float[] ys, Func<bool> done, string what)
    {
        for (int i = 0; !done(); i++)
        {
            Assert.IsTrue(i < 40, what + " did not answer its button");
            yield return Tap(xs[i % xs.Length], ys[i % ys.Length]);
            yield return Frames(15);
        }
    }

    static IEnumerator Tap(float x, float y)
    {
        GUIManager manager = GUIManager.GetInstance();
        Vector3 p = manager != null ? manager.scaleMatrix.MultiplyPointAffine(new Vector3(x, y, 0)) : new Vector3(x, y, 0);
        VornaTestHooks.PostTouch(3, VornaTestHooks.Began, p.x, p.y);
        yield return null;
        yield return null;
        VornaTestHooks.PostTouch(3, VornaTestHooks.Ended, p.x, p.y);
        yield return Frames(4);
    }

    static IEnumerator Frames(int n)
    {
        for (int i = 0; i < n; i++)
            yield return null;
    }

    static bool Settled()
    {
        GameMediator mediator = GameMediator.Instance;
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        GUIManager manager = GUIManager.GetInstance();
        bool busy = mediator != null && (mediator.requestInFlight || (mediator.requestQueue != null && mediator.requestQueue.Count > 0));
        return !busy && (queue == null || !queue.HasPending()) && (manager == null || !manager.modal);
    }

    static void Print(GameDataManager data, string when)
    {
        Debug.Log(string.Format(CultureInfo.InvariantCulture, "SampleVersus: save {0} gold {1} gems {2} tickets {3} coins {4} experience {5}",
                                when, data.currency1, data.currency2, data.pointsB, data.versusBalanceA, data.versusBalanceC));
    }
}
