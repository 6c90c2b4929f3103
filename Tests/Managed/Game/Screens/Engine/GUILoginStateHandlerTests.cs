using System.Collections;
using System.Reflection;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUILoginStateHandlerTests
{
    static GUIPanel[] Panels()
    {
        return new[]
        {
            GUIManagerRig.Panel(GUILoginStateHandler.LoginGroupName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUILoginStateHandler.StartWidgetName, GUIWidgetKind.Button, 380, 500, 200, 80),
                GUIManagerRig.Widget(GUILoginStateHandler.NewAccountWidgetName, GUIWidgetKind.Button, 380, 400, 200, 80)),
            GUIManagerRig.Panel(GUILoginStateHandler.NameGroupName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUILoginStateHandler.NicknameWidgetName, GUIWidgetKind.Custom, 280, 200, 400, 60),
                GUIManagerRig.Widget(GUILoginStateHandler.StartWidgetName, GUIWidgetKind.Button, 380, 500, 200, 80)),
        };
    }

    // Offline the name group replaces the login group; an empty name is refused with the reason; "Tester" is
    // stored, saved once, the waiting message posted and the home scene asked for.
    [Test]
    public IEnumerator OfflineANameStartsTheGame()
    {
        using (StartupScreensRig rig = new StartupScreensRig(Panels()))
        {
            yield return null;
            rig.Root.SetChild(rig.Login, null);
            Assert.IsFalse(rig.Panel(GUILoginStateHandler.LoginGroupName).visible);
            Assert.IsTrue(rig.Panel(GUILoginStateHandler.NameGroupName).visible);
            rig.Login.nickname = "";
            Assert.IsTrue(rig.Click(GUILoginStateHandler.NameGroupName, GUILoginStateHandler.StartWidgetName));
            Assert.AreEqual(0, rig.Saves);
            Assert.AreEqual("", rig.Data.Manager.profileText);
            PopupRequest told = rig.Queue.GetHead();
            Assert.IsNotNull(told, "an empty name is told why");
            Assert.AreEqual(GUILoginStateHandler.NicknameTag + " 16.84 1", told.tag + " " + told.text + " " + told.firstButton);
            rig.Queue.Dismiss(GUILoginStateHandler.NicknameTag);
            Assert.IsFalse(rig.Queue.HasPending());
            rig.Login.nickname = "Tester";
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                Assert.IsTrue(rig.Click(GUILoginStateHandler.NameGroupName, GUILoginStateHandler.StartWidgetName));
                yield return null;
                Assert.IsTrue(errors.Messages.Exists(m => m.Contains("'" + GUITitleStateHandler.HomeSceneName + "'")),
                              "the home scene asked for: " + string.Join("|", errors.Messages.ToArray()));
            }
            Assert.AreEqual("Tester", rig.Data.Manager.profileText);
            Assert.AreEqual(1, rig.Saves, "saved once");
            Assert.IsTrue(System.IO.File.ReadAllText(rig.Data.SavePath).Contains("Tester"), "the name is in the save");
            PopupRequest head = rig.Queue.GetHead();
            Assert.AreEqual(GUILoginStateHandler.WaitingTag + " 16.0 65 0 0", head.tag + " " + head.text + " " + head.flags + " " + head.firstButton + " " + head.secondButton);
            Assert.IsTrue(rig.Queue.IsIdle(), "the waiting message gives way");
        }
    }

    // Letters, digits and the name font's characters stay, others map, unmappable ones go.
    [Test]
    public void TheNicknameKeepsOnlyWhatTheFontShows()
    {
        FieldInfo[] sets = new FieldInfo[5];
        string[] names = { "baseChars", "pairOneFirst", "pairOneSecond", "pairTwoFirst", "pairTwoSecond" };
        object filter = typeof(TextCharacterFilter).GetProperty("Live", BindingFlags.Static | BindingFlags.NonPublic).GetValue(null, null);
        object[] saved = new object[5];
        for (int i = 0; i < 5; ++i)
        {
            sets[i] = typeof(TextCharacterFilter).GetField(names[i], BindingFlags.Instance | BindingFlags.NonPublic);
            saved[i] = sets[i].GetValue(filter);
        }
        int mode = GameAssets.CharSetMode;
        try
        {
            GameAssets.CharSetMode = 1;
            string[] chars = { "", "\u00e9", "x", "u", "\u00fc" };
            for (int i = 0; i < 5; ++i)
                sets[i].SetValue(filter, chars[i].ToCharArray());
            Assert.AreEqual("Tester9\u00e9u", GUILoginStateHandler.FilterName("Te st!er9\u00e9\u00fc\u4e00"));
            Assert.AreEqual("", GUILoginStateHandler.FilterName("!?"));
            GUILoginStateHandler login = new GameObject("login").AddComponent<GUILoginStateHandler>();
            try
            {
                login.nickname = "a\u00fcb";
                login.FilterNickname();
                Assert.AreEqual("aub aub", login.nickname + " " + login.lastFiltered);
            }
            finally
            {
                Object.DestroyImmediate(login.gameObject);
            }
        }
        finally
        {
            GameAssets.CharSetMode = mode;
            for (int i = 0; i < 5; ++i)
                sets[i].SetValue(filter, saved[i]);
        }
    }

    // A result code without separator is taken whole; unknown codes show text 1.
    [Test]
    public void AFlowResultBecomesAMessage()
    {
        using (StartupScreensRig rig = new StartupScreensRig(Panels()))
        {
            rig.Login.OnFlowFailed(AccountTexts.BusyKind);
            rig.Login.OnFlowFailed("unknown|5");
            Assert.AreEqual("16.3 16.1", rig.Queue.queue[0].text + " " + rig.Queue.queue[1].text);
            Assert.AreEqual("unknown", rig.Login.statusText);
        }
    }

    // Online, Start with the account id or the password empty is told that field's rule (the
    // account id's first) and starts no account check.
    [Test]
    public IEnumerator OnlineAnEmptyFieldIsToldItsRule()
    {
        using (StartupScreensRig rig = new StartupScreensRig(Panels()))
        {
            yield return null;
            GameAssets.OnlineMode = true;
            rig.Root.SetChild(rig.Login, null);
            rig.Panel(GUILoginStateHandler.LoginGroupName).visible = true;
            rig.Panel(GUILoginStateHandler.NameGroupName).visible = false;
            string[][] cases = { new[] { "", "secret1", "16.85" }, new[] { "tester1", "", "16.86" }, new[] { "", "", "16.85" } };
            foreach (string[] c in cases)
            {
                rig.Login.accountId = c[0];
                rig.Login.password = c[1];
                rig.Login.state = 3;
                Assert.IsTrue(rig.Click(GUILoginStateHandler.LoginGroupName, GUILoginStateHandler.StartWidgetName));
                PopupRequest told = rig.Queue.GetHead();
                string fields = "account '" + c[0] + "', password '" + c[1] + "'";
                Assert.IsNotNull(told, fields + ": told nothing");
                Assert.AreEqual(GUILoginStateHandler.NoticeTag + " " + c[2] + " 1", told.tag + " " + told.text + " " + told.firstButton, fields);
                Assert.AreEqual(3, rig.Login.state, fields + ": no account check started");
                rig.Queue.Dismiss(GUILoginStateHandler.NoticeTag);
                Assert.IsFalse(rig.Queue.HasPending(), fields + ": one message");
            }
        }
    }

    // Online, a started flow is handed on as a login request to the session mediator; the account-ready result of a new
    // account asks for a nickname.
    [Test]
    public IEnumerator OnlineResultsGoThroughTheRequestQueue()
    {
        using (StartupScreensRig rig = new StartupScreensRig(Panels()))
        {
            yield return null;
            GameObject session = GameMediator.Instance == null ? new GameObject("session") : null;
            try
            {
                if (session != null)
                    session.AddComponent<GameMediator>();
                GameMediator mediator = GameMediator.Instance;
                int before = mediator.requestQueue.Count;
                rig.Login.OnFlowStarted((Language.LangType)3);
                Assert.AreEqual(before + 1, mediator.requestQueue.Count);
                Assert.AreEqual(3, ((LoginCommand)mediator.requestQueue[before]).language);
                mediator.requestQueue.RemoveAt(before);
                GameAssets.OnlineMode = true;
                rig.Root.SetChild(rig.Login, null);
                rig.Panel(GUILoginStateHandler.LoginGroupName).visible = true;
                rig.Panel(GUILoginStateHandler.NameGroupName).visible = false;
                rig.Queue.Push(GUIPopup.NewRequest(null, GUILoginStateHandler.WaitingTag, "wait", 0x41, 0, 0, 1f, -1));
                Assert.IsTrue(rig.Click(GUILoginStateHandler.LoginGroupName, GUILoginStateHandler.NewAccountWidgetName));
                Assert.AreEqual(5, rig.Login.state);
                Assert.IsFalse(rig.Panel(GUILoginStateHandler.LoginGroupName).visible);
                Assert.IsTrue(rig.Panel(GUILoginStateHandler.NameGroupName).visible);
                Assert.IsFalse(rig.Queue.HasPending(), "the waiting message is dismissed");
                rig.Login.OnFlowFailed(GUILoginStateHandler.SwitchAccountCode + GUILoginStateHandler.ResultSeparator + "42");
                Assert.AreEqual("6 42", rig.Login.state + " " + rig.Login.flowValue);
            }
            finally
            {
                if (session != null)
                    Object.DestroyImmediate(session);
            }
        }
    }
}
