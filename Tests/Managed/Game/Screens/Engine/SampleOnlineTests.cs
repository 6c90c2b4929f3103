using System;
using System.Collections;
using System.Globalization;
using System.Linq;
using VornaEngine;
using VornaTest;

// The game sample played online by the test drive against the local game server that
// Samples/Game/game-sample-drive.py starts with fresh keys (--run online) and names in the
// player's settings: a new account "Tester" registered and logged in from the login page, home
// with what the server keeps, stage 401 started and cleared, a purchase in the item mall, two the
// server refuses (a general refusal and a sold-out code), one while the server is down, made again from the connection watcher's dialog once the server
// is back, home.
// The run prints the save's gold, gems and stage record as "SampleOnline: save ..." for the drive
// to hold against the server's database.
[TestFixture]
public class SampleOnlineTests
{
    const int StageId = 401;
    const string AccountId = "tester1";
    const string Password = "secret1";
    // The login page's Register and Start, the registration's Submit, a message's single button.
    const float RegisterX = 480, RegisterY = 450;
    const float StartX = 480, StartY = 370;
    const float SubmitX = 400, SubmitY = 470;
    const float PopupOkX = 480, PopupOkY = 420;

    static bool Run
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_ONLINE") == "1"; }
    }

    [Test]
    public IEnumerator ANewAccountPlaysTheRoadOnline()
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
        Assert.IsNotNull(GameConnection.Instance, "online the start-up scene brings the server connection");
        Assert.IsNotNull(AccountFlow.GetInstance(), "and the account flow");
        GameDataManager data = GameDataManager.Instance;
        yield return RegisterAndLogIn();
        Assert.AreEqual(AccountId, AccountSettings.AccountName, "logged in");
        Assert.AreEqual(3, data.characters.Count, "the server's starting team");
        Assert.AreEqual(100, data.currency1, "the server's starting gold");

        yield return LeaveTo(GUIHomeStateHandler.ScreenName, 160, 180, GUIChapterStateHandler.ScreenName);
        yield return LeaveTo(GUIChapterStateHandler.ScreenName, 400, 220, GUIStageSelectStateHandler.ScreenName);
        yield return Settled();
        yield return SampleDrive.Touch(820, 504);
        GameHUD hud = null;
        yield return Until(() => (hud = GameHUD.Find()) != null && hud.state == 2 && hud.partyUnits != null && hud.partyUnits.Count == 3,
                           "the battle with three units");
        Assert.AreEqual(90, data.currency1, "the cost the server took");
        yield return SampleRoadTests.AttackUntilCleared(hud);
        Assert.AreEqual(1, hud.endPhase, "the field cleared");
        yield return LeaveTo("StageResult", 620, 572, "TeamLevelUp");
        yield return LeaveTo("TeamLevelUp", 664, 600, GUIHomeStateHandler.ScreenName);
        yield return PageAfterServer(GUIHomeStateHandler.ScreenName);
        StageProgress progress = data.FindStageProgress(StageId);
        Assert.IsTrue(progress != null && progress.wonRuns == 1, "the server's record of the stage: won once");
        Assert.AreEqual(140, data.currency1, "the first clear's gold as the server decided it");

        // Home's Shop opens the mall's page of five gold packs: the first one bought for 5 gems.
        yield return LeaveTo(GUIHomeStateHandler.ScreenName, 160, 340, GUIShangChengStateHandler.PageName);
        GUIShangChengStateHandler mall = GUIManager.GetInstance().GetComponent<GUIShangChengStateHandler>();
        yield return Until(() => mall.slots != null && mall.slots.Count > 0, "the server's mall list");
        int gems = data.currency2;
        Assert.AreEqual("110", mall.slots[0].data.Identifier, "the server's first gold pack on home's pack page");
        yield return BuyFirstPack();
        yield return Until(() => data.currency2 != gems, "the purchase's answer");
        Assert.AreEqual(gems - 5, data.currency2, "the gems the server took");
        Assert.AreEqual(1140, data.currency1, "the pack's gold as the server granted it");
        yield return DismissPopups("the purchase's message");

        // Purchases the server refuses: the mall says what failed, its general failure text for a
        // code it does not know; nothing changes, and the page goes on.
        string[][] refusals = { new[] { "refused", "The purchase failed." }, new[] { GUIShangChengStateHandler.ErrorSoldOut, "Sold out." } };
        SampleDrive.Expected = new[] { FailedPurchase, ServerGone };
        foreach (string[] refusal in refusals)
        {
            string what = "the refusal " + refusal[0];
            yield return Signal("online-refuse", "online-refused", refusal[0]);
            yield return BuyFirstPack();
            yield return AwaitPopup(GUIShangChengStateHandler.BuyTag, what + "'s message");
            Assert.AreEqual(refusal[1], GUIPopupQueue.GetInstance().GetHead().text, what);
            yield return Answer(GUIShangChengStateHandler.BuyTag, what + "'s message");
            Assert.AreEqual(gems - 5, data.currency2, what + ": nothing taken");
            Assert.AreEqual(1140, data.currency1, what + ": nothing granted");
        }

        // The server goes down: the next purchase fails, the connection watcher asks, the server
        // comes back with its database, and the purchase is made again from the dialog.
        yield return Signal("online-stop", "online-stopped");
        yield return BuyFirstPack();
        // The mall says the purchase failed; behind its message the watcher asks to try again.
        yield return Answer(GUIShangChengStateHandler.BuyTag, "the mall's failure message");
        yield return AwaitPopup(GUIConnectionStateHandler.TagRetry, "the connection watcher's dialog");
        Assert.AreEqual(GameRoot.GetText(16, 6), GUIPopupQueue.GetInstance().GetHead().text, "its text");
        Assert.AreEqual(gems - 5, data.currency2, "nothing changed by the failed purchase");
        yield return Signal("online-start", "online-started");
        yield return Answer(GUIConnectionStateHandler.TagRetry, "the dialog", RetryX, RetryY);
        yield return Until(() => data.currency2 == gems - 10, "the answer to the purchase tried again");
        Assert.AreEqual(2140, data.currency1, "both packs' gold, nothing lost across the restart");
        SampleDrive.Expected = null;
        yield return DismissPopups("the purchase's message");
        yield return LeaveTo(GUIShangChengStateHandler.PageName, 880, 32, GUIHomeStateHandler.ScreenName);
        Print(data);
    }

    // The connection's warning for the purchases the server refuses, or fails while it is down.
    const string FailedPurchase = "GameConnection: BuyItemMallItem failed: ";
    const string ServerGone = "GUIConnectionStateHandler: the game server at ";

    // From the start-up scene, past the first-time flow and the menu lessons as the offline road's
    // player is: the title, the login's Register, the form filled, Submit and its message, then
    // Start: home, logged in as the new account.
    internal static IEnumerator RegisterAndLogIn()
    {
        yield return ToLogin();
        yield return RegisterFromLogin();
    }

    // From the sound choice, past the first-time flow and the menu lessons, through the title to
    // the login page.
    static IEnumerator ToLogin()
    {
        GameDataManager data = GameDataManager.Instance;
        if (data.progressFlags != null)
            for (int i = 0; i < data.progressFlags.Length && i <= 10; i++)
                data.progressFlags[i] = true;
        yield return SampleDrive.Touch(340, 440);
        yield return SampleDrive.WaitFor(GUITitleStateHandler.PageName, 900);
        yield return SampleDrive.Touch(300, 560);
        yield return SampleDrive.WaitFor(GUILoginStateHandler.PageName, 900);
    }

    // From the login page: its Register, the form filled, Submit and its message, then Start:
    // home, logged in as the new account.
    static IEnumerator RegisterFromLogin()
    {
        yield return LeaveTo(GUILoginStateHandler.PageName, RegisterX, RegisterY, GUIRegisterStateHandler.PageName);
        yield return SampleDrive.WaitFor(GUIRegisterStateHandler.PageName, 900);
        GUIRegisterStateHandler form = GUIManager.GetInstance().GetComponent<GUIRegisterStateHandler>();
        form.nickname = "Tester";
        form.accountId = AccountId;
        form.password = form.passwordRepeat = Password;
        form.contactAddress = "tester@example.org";
        yield return null;
        yield return SampleDrive.Touch(SubmitX, SubmitY);
        yield return Answer(GUIRegisterStateHandler.SuccessTag, "the registration's message");
        yield return PageAfterServer(GUILoginStateHandler.PageName);
        GUILoginStateHandler login = GUIManager.GetInstance().GetComponent<GUILoginStateHandler>();
        Assert.AreEqual(AccountId, login.accountId, "the registered account in the login fields");
        yield return SampleDrive.Touch(StartX, StartY);
        yield return PageAfterServer(GUIHomeStateHandler.ScreenName);
    }

    // The session's requests answered, no pop-up and no wait overlay: a touch reaches the page.
    internal static IEnumerator Settled()
    {
        yield return Until(() =>
        {
            GameMediator mediator = GameMediator.Instance;
            GUIPopupQueue queue = GUIPopupQueue.GetInstance();
            GUIManager manager = GUIManager.GetInstance();
            bool busy = mediator != null && (mediator.requestInFlight || (mediator.requestQueue != null && mediator.requestQueue.Count > 0));
            return !busy && (queue == null || !queue.HasPending()) && (manager == null || !manager.modal);
        }, "the session's requests answered with no pop-up or overlay up");
        for (int i = 0; i < 3; i++)
            yield return null;
    }

    // The server answers in real time, whatever the frames do: the waits on it are bounded by the
    // wall clock, generously, and say how long they waited.
    const double ServerSeconds = 300;

    internal static IEnumerator Until(Func<bool> done, string what)
    {
        return Until(done, () => what);
    }

    // what is asked for when the wait fails, so it tells the state at the end.
    internal static IEnumerator Until(Func<bool> done, Func<string> what)
    {
        System.Diagnostics.Stopwatch waited = System.Diagnostics.Stopwatch.StartNew();
        for (int frames = 0; !done(); frames++)
        {
            if (waited.Elapsed.TotalSeconds >= ServerSeconds)
                Assert.Fail(string.Format(CultureInfo.InvariantCulture, "{0} did not come within {1:0} s ({2} frames)",
                                          what(), waited.Elapsed.TotalSeconds, frames));
            yield return null;
        }
    }

    internal static IEnumerator PageAfterServer(string page)
    {
        yield return Until(() => SampleDrive.PageUp(page), () => "the page " + page + " (up: " + SampleDrive.ActivePages() + ")");
        for (int i = 0; i < 3; i++)
            yield return null;
    }

    // Taps on a page, once the session has settled, until the next one is up.
    internal static IEnumerator LeaveTo(string page, float x, float y, string next)
    {
        yield return PageAfterServer(page);
        for (int i = 0; SampleDrive.PageUp(page) && !SampleDrive.PageUp(next); i++)
        {
            Assert.IsTrue(i < 60, page + " did not lead on to " + next);
            yield return Settled();
            yield return SampleDrive.Touch(x, y);
            for (int f = 0; f < 10; f++)
                yield return null;
        }
    }

    // The pop-up's left button: yes, or try again.
    const float RetryX = 360, RetryY = 420;
    // The pack page's grid: its last cell, the first pack's Buy.
    const float FirstPackX = 860, FirstPackY = 560;

    static IEnumerator BuyFirstPack()
    {
        yield return Settled();
        yield return SampleDrive.Touch(FirstPackX, FirstPackY);
        yield return Answer(GUIShangChengStateHandler.BuyTag, "the purchase's question", RetryX, RetryY);
    }

    // Asks the drive for a step on the server (a file named ask in the documents folder, holding
    // what the step needs) and waits for its answer (the file answer).
    static IEnumerator Signal(string ask, string answer, string content = "")
    {
        string done = System.IO.Path.Combine(SampleDrive.DocumentsFolder(), answer);
        System.IO.File.Delete(done);
        // Written whole before the drive can see it.
        string path = System.IO.Path.Combine(SampleDrive.DocumentsFolder(), ask);
        System.IO.File.WriteAllText(path + ".part", content);
        System.IO.File.Move(path + ".part", path);
        yield return Until(() => System.IO.File.Exists(done), "the drive's answer " + answer + " to " + ask);
    }

    // Every pop-up up answered by its single button.
    static IEnumerator DismissPopups(string what)
    {
        for (int i = 0; GUIPopupQueue.GetInstance().GetHead() != null; i++)
        {
            Assert.IsTrue(i < 20, what + " stays");
            yield return SampleDrive.Touch(PopupOkX, PopupOkY);
            for (int f = 0; f < 10; f++)
                yield return null;
        }
    }

    internal static IEnumerator AwaitPopup(string tag, string what)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        yield return Until(() => queue.GetHead() != null && queue.GetHead().tag == tag,
                           () => what + " (the head: " + (queue.GetHead() != null ? queue.GetHead().tag + " " + queue.GetHead().text : "none") + ")");
    }

    internal static IEnumerator Answer(string tag, string what)
    {
        return Answer(tag, what, PopupOkX, PopupOkY);
    }

    internal static IEnumerator Answer(string tag, string what, float x, float y)
    {
        yield return AwaitPopup(tag, what);
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        // This pop-up, not the next one of its tag.
        PopupRequest asked = queue.GetHead();
        for (int i = 0; queue.GetHead() == asked; i++)
        {
            Assert.IsTrue(i < 10, what + ": its OK did not take it away");
            yield return SampleDrive.Touch(x, y);
            for (int f = 0; f < 10; f++)
                yield return null;
        }
    }

    // VORNA_SAMPLE_ONLINE=atlas: the online pages of the page atlas against the server the drive
    // started, each captured with its texts as the atlas captures the pages of home: the login page,
    // the registration form (its fields empty, each mark saying its rule), the name page that a
    // flow asking for a name shows, and the connection watcher's question over the login page when
    // the server is down. Every text must fit its box.
    [Test]
    public IEnumerator TheOnlinePagesAreCaptured()
    {
        return SampleDrive.Flat(Atlas());
    }

    static IEnumerator Atlas()
    {
        if (Environment.GetEnvironmentVariable("VORNA_SAMPLE_ONLINE") != "atlas")
            yield break;
        SampleDrive.Begin(true);
        yield return SampleDrive.StartUp();
        System.Collections.Generic.List<string> misfits = new System.Collections.Generic.List<string>();
        yield return ToLogin();
        yield return Settled();
        // The fields as typed, so that their texts are drawn and checked.
        GUILoginStateHandler login = GUIManager.GetInstance().GetComponent<GUILoginStateHandler>();
        login.accountId = AccountId;
        login.password = Password;
        yield return PageAtlasSampleTests.CaptureAtlasPage("login", misfits);

        yield return LeaveTo(GUILoginStateHandler.PageName, RegisterX, RegisterY, GUIRegisterStateHandler.PageName);
        yield return Settled();
        GUIRegisterStateHandler form = GUIManager.GetInstance().GetComponent<GUIRegisterStateHandler>();
        HalfRight(form);
        for (int i = 0; i < 3; i++)
            yield return null;
        yield return PageAtlasSampleTests.CaptureAtlasPage("register", misfits);
        form.nickname = form.accountId = form.password = form.passwordRepeat = form.contactAddress = "";
        // The form's Close at (820, 20), 120 x 48.
        yield return LeaveTo(GUIRegisterStateHandler.PageName, 880, 44, GUILoginStateHandler.PageName);

        // A flow that asks for a name (a generated account's) shows the name page in place of the fields.
        login.nickname = "Tester";
        login.state = 5;
        login.OnFlowFailed(GUILoginStateHandler.GeneratedAccountCode);
        yield return Settled();
        yield return PageAtlasSampleTests.CaptureAtlasPage("online-name", misfits);
        login.state = 0;
        login.OnEnter(null);

        // The server down: the typed login's Start is answered by the watcher's question.
        yield return Signal("online-stop", "online-stopped");
        login.accountId = AccountId;
        login.password = Password;
        yield return null;
        SampleDrive.Expected = new[] { "AccountFlow: the account server at " };
        yield return SampleDrive.Touch(StartX, StartY);
        yield return AwaitPopup(GUILoginStateHandler.RetryTag, "the question to try again");
        for (int i = 0; i < 10; i++)
            yield return null;
        yield return PageAtlasSampleTests.CaptureAtlasPage("retry", misfits);
        SampleDrive.Expected = null;

        // The server back, the question declined: a new account registered and logged in, and
        // the pages that show what the server keeps opened from home and captured.
        yield return Signal("online-start", "online-started");
        yield return Answer(GUILoginStateHandler.RetryTag, "the question to try again", DeclineX, PopupOkY);
        yield return RegisterFromLogin();
        bool[] opened = new bool[1];
        foreach (PageAtlasSampleTests.Entry page in ServerPages)
        {
            yield return Settled();
            yield return PageAtlasSampleTests.Open(page, opened);
            Assert.IsTrue(opened[0], page.name + ": its touch on home opened nothing");
            yield return Settled();
            yield return PageAtlasSampleTests.CaptureAtlasPage(page.name, misfits);
            yield return LeaveHome(page);
        }
        Assert.AreEqual("", string.Join("; ", misfits.ToArray()), "texts that do not fit their boxes");
    }

    // A form half right: the marks of the fields that keep their rules say OK, the others the rule.
    static void HalfRight(GUIRegisterStateHandler form)
    {
        form.nickname = "Tester";
        form.accountId = "t1";
        form.password = Password;
        form.passwordRepeat = "secret2";
        form.contactAddress = "tester@example.org";
    }

    // The pages online play fills from the server, opened from home as the atlas opens them
    // offline: the menu bar's Versus and Friends, home's Ranking (at (420, 8) of its side panel at
    // (0, 424), 120 x 48) on its Versus tab (at (320, 8) of the tab bar at (0, 64), 120 x 48: the
    // battles the drive keeps in the server's database, with each player's win rate and wins);
    // each left by the menu bar's Home.
    static readonly PageAtlasSampleTests.Entry[] ServerPages =
    {
        PageAtlasSampleTests.BarEntry("online-versus", 5), PageAtlasSampleTests.BarEntry("online-friends", 7),
        new PageAtlasSampleTests.Entry("online-ranking", 480, 456, 32, 604, 380, 96),
    };

    // The pop-up's right button: no, or cancel.
    const float DeclineX = 600;

    // The page's way back tapped until home is up.
    static IEnumerator LeaveHome(PageAtlasSampleTests.Entry page)
    {
        for (int i = 0; !PageAtlasSampleTests.AtHome(); i++)
        {
            Assert.IsTrue(i < 30, page.name + ": its way back did not lead home; up: " + SampleDrive.ActivePages());
            yield return SampleDrive.Touch(page.backX, page.backY);
            for (int f = 0; f < 10; f++)
                yield return null;
        }
    }

    // VORNA_SAMPLE_ONLINE=explore: the online pages explored as the page explorer explores home's
    // (PageAtlasSampleTests): on the login page and the registration form, the server up, then on
    // the connection watcher's question that the typed login's Start asks once the server is down,
    // each pressable widget is pressed in a seeded order, the page opened again from the login page
    // between presses; then, the server back and a new account logged in, the same on the versus,
    // friend and ranking pages opened from home (on the versus page, with the server's two
    // opponents in it, but Fight, its lit first row and Next). Each press must change what the
    // page shows and leave a way back within three presses.
    [Test]
    public IEnumerator EveryButtonOfTheOnlinePagesAnswers()
    {
        return SampleDrive.Flat(Explore());
    }

    const int ExplorerSeed = 129;
    static readonly PageAtlasSampleTests.Entry LoginPage = new PageAtlasSampleTests.Entry("login", -1, -1, -1, -1);
    // The login's Register and Start, the form's way back its Close at (820, 20), 120 x 48.
    static readonly PageAtlasSampleTests.Entry RegisterPage = new PageAtlasSampleTests.Entry("register", RegisterX, RegisterY, 880, 44);
    static readonly PageAtlasSampleTests.Entry RetryPage = new PageAtlasSampleTests.Entry("retry", StartX, StartY, DeclineX, PopupOkY);

    static bool AtLogin()
    {
        GUIManager manager = GUIManager.GetInstance();
        return SampleDrive.PageUp(GUILoginStateHandler.PageName) && manager != null && !manager.modal;
    }

    // The login's request answered: no waiting message at the head of the pop-ups; an empty
    // registration form typed half right, so that its Clear has something to clear.
    static IEnumerator LoginAnswered()
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        yield return Until(() => queue.GetHead() == null || queue.GetHead().tag != GUILoginStateHandler.WaitingTag, "the login's answer");
        GUIRegisterStateHandler form = GUIManager.GetInstance().GetComponent<GUIRegisterStateHandler>();
        if (SampleDrive.PageUp(GUIRegisterStateHandler.PageName) && form != null && form.nickname == "" && form.accountId == "")
            HalfRight(form);
        for (int i = 0; i < 5; i++)
            yield return null;
    }

    static IEnumerator Explore()
    {
        if (Environment.GetEnvironmentVariable("VORNA_SAMPLE_ONLINE") != "explore")
            yield break;
        SampleDrive.Begin(true);
        yield return SampleDrive.StartUp();
        yield return ToLogin();
        yield return Settled();
        PageAtlasSampleTests.Exploration run = new PageAtlasSampleTests.Exploration
        {
            order = new System.Random(ExplorerSeed), atBase = AtLogin, settle = LoginAnswered,
        };
        yield return PageAtlasSampleTests.ExplorePages(new[] { LoginPage, RegisterPage }, run);

        yield return Signal("online-stop", "online-stopped");
        GUILoginStateHandler login = GUIManager.GetInstance().GetComponent<GUILoginStateHandler>();
        login.accountId = AccountId;
        login.password = Password;
        SampleDrive.Expected = new[] { "AccountFlow: the account server at " };
        yield return PageAtlasSampleTests.ExplorePages(new[] { RetryPage }, run);
        SampleDrive.Expected = null;
        yield return Signal("online-start", "online-started");

        yield return RegisterFromLogin();
        yield return Settled();
        run.atBase = PageAtlasSampleTests.AtHome;
        run.settle = Settled;
        // Left out on the versus page: Fight, which the versus run plays; its first row, lit from
        // the start, which a press lights again; and Next, which asks the server again for
        // opponents, who are the same two.
        run.unpressed = run.unpressed.Concat(new[] { "VersusMain/" + GUIVersusStateHandler.ChallengeWidgetName,
                                                      "VersusMain/" + GUIVersusStateHandler.PageWidgetName, "VersusList/Frame" }).ToArray();
        yield return PageAtlasSampleTests.ExplorePages(ServerPages, run);
        Debug.Log("OnlineExplorer: " + run.pressed + " presses on " + (ServerPages.Length + 3) + " pages and " + run.tabVisits + " of their tabs");
        Assert.AreEqual("", string.Join("; ", run.faults.ToArray()));
    }

    // VORNA_SAMPLE_ONLINE=saved: the save an online road left (played elsewhere, in a window, over
    // the same data folder), line by line: its currencies, every item and every stage record.
    [Test]
    public IEnumerator TheOnlineSaveIsPrinted()
    {
        return SampleDrive.Flat(PrintSaved());
    }

    static IEnumerator PrintSaved()
    {
        if (Environment.GetEnvironmentVariable("VORNA_SAMPLE_ONLINE") != "saved")
            yield break;
        SampleDrive.Begin(true);
        SampleDrive.ApplySettings();
        yield return SampleDrive.StartUp();
        GameDataManager data = GameDataManager.Instance;
        // Online the game starts from the server's login, not from the save: read it here.
        Assert.IsTrue(data.Load(), "the save reads");
        Debug.Log(string.Format(CultureInfo.InvariantCulture, "SampleOnline: saved gold {0} gems {1}", data.currency1, data.currency2));
        foreach (InvItemData item in data.items)
            Debug.Log(string.Format(CultureInfo.InvariantCulture, "SampleOnline: saved item {0} template {1} count {2}", item.uid,
                                    item.record != null ? item.record.id : 0, item.count));
        foreach (StageProgress stage in data.stageProgress)
            Debug.Log(string.Format(CultureInfo.InvariantCulture, "SampleOnline: saved stage {0} finished {1} won {2}", stage.stageId,
                                    stage.finishedRuns, stage.wonRuns));
    }

    static void Print(GameDataManager data)
    {
        StageProgress progress = data.FindStageProgress(StageId);
        Debug.Log(string.Format(CultureInfo.InvariantCulture, "SampleOnline: save gold {0} gems {1} stage {2} won {3}",
                                data.currency1, data.currency2, StageId, progress != null ? progress.wonRuns : 0));
    }
}
