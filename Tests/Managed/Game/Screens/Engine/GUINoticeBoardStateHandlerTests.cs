using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The notice board over a real mediator, session holder and GUI manager; replies handed in.
[TestFixture]
public class GUINoticeBoardStateHandlerTests
{
    sealed class BoardRig : IDisposable
    {
        public readonly GUIStageSelectStateHandlerTests.StartRig Start = new GUIStageSelectStateHandlerTests.StartRig(false);
        public readonly GUIManagerRig Gui;
        public readonly GameObject HolderObject = new GameObject("Session Holder");
        public readonly SessionDataHolder Holder;
        public readonly GUIPanel Tabs, Content;
        public readonly GUINoticeBoardStateHandler Board;
        public readonly List<string> Opened = new List<string>();
        readonly Action<string> m_Open = GUINoticeBoardStateHandler.OpenAddress;

        public BoardRig(bool online, params string[] document)
        {
            GameAssets.OnlineMode = online;
            Holder = HolderObject.AddComponent<SessionDataHolder>();
            if (document.Length > 0)
            {
                GameLoginPlayerFriendData session = new GameLoginPlayerFriendData();
                session.list = new List<GameLoginPlayerFriendData.Data>();
                foreach (string text in document)
                    session.list.Add(new GameLoginPlayerFriendData.Data { Name = text });
                Holder.sessionPart = session;
            }
            Tabs = GUIManagerRig.Panel(GUINoticeBoardStateHandler.TabGroupName, 0, 0, 960, 60,
                                       GUIManagerRig.Widget(GUINoticeBoardStateHandler.TabWidgetNames[0], GUIWidgetKind.Button, 0, 0, 40, 40),
                                       GUIManagerRig.Widget(GUINoticeBoardStateHandler.TabWidgetNames[1], GUIWidgetKind.Button, 40, 0, 40, 40),
                                       GUIManagerRig.Widget(GUINoticeBoardStateHandler.TabWidgetNames[2], GUIWidgetKind.Button, 80, 0, 40, 40),
                                       GUIManagerRig.Widget(GUINoticeBoardStateHandler.HiddenWidgetName, GUIWidgetKind.Custom, 120, 0, 40, 40));
            Content = GUIManagerRig.Panel(GUINoticeBoardStateHandler.ContentGroupName, 0, 0, 960, 640,
                                          GUIManagerRig.Widget(GUINoticeBoardStateHandler.ContentWidgetName, GUIWidgetKind.Custom, 100, 100, 600, 400));
            Gui = new GUIManagerRig(new[] { Tabs, Content });
            Board = GUIStateHandler.GetOrAddHandler<GUINoticeBoardStateHandler>(Gui.Holder);
            ForwardingRoot root = Gui.Holder.AddComponent<ForwardingRoot>();
            root.overlays = new GUIStateHandler[] { Board };
            Gui.Manager.rootHandler = root;
            GUINoticeBoardStateHandler.OpenAddress = address => Opened.Add(address);
        }

        public List<GameRequestCommand> Queue { get { return Start.Mediator.requestQueue; } }

        public string Requests()
        {
            List<string> parts = new List<string>();
            foreach (GameRequestCommand c in Queue)
            {
                LoadRecordSetCommand notice = c as LoadRecordSetCommand;
                parts.Add(notice != null ? "notice " + notice.firstVisit : c.GetType().Name);
            }
            Queue.Clear();
            return string.Join("|", parts.ToArray());
        }

        public bool Click(string name)
        {
            return Board.OnWidgetClicked(Tabs, 0, Gui.Manager.FindWidget(Tabs, name));
        }

        public void Dispose()
        {
            GUINoticeBoardStateHandler.OpenAddress = m_Open;
            Board.OnLeave();
            Queue.Clear();
            Gui.Dispose();
            VornaEngine.Object.DestroyImmediate(HolderObject);
            Start.Dispose();
        }
    }

    static void Raise36(GameMediator mediator, bool ok, Dictionary<string, GameConnectionData> parts)
    {
        typeof(GameMediator).GetMethod("RaiseRelay36", System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.NonPublic)
            .Invoke(mediator, new object[] { ok, parts });
    }

    static string Describe(List<NoticeSpan> spans)
    {
        List<string> parts = new List<string>();
        foreach (NoticeSpan s in spans)
        {
            string colour = s.color == Color.black ? "" : " " + s.color.r.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture)
                            + "/" + s.color.g.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture)
                            + "/" + s.color.b.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture)
                            + "/" + s.color.a.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture);
            parts.Add("<" + s.text + colour + (s.link != null ? " -> " + s.link : "") + ">");
        }
        return string.Join("", parts.ToArray());
    }

    // Colour spans read six or eight hexadecimal digits; links need a text to be tappable; anything
    // the patterns do not take stays one plain span.
    [Test]
    public void LinesSplitIntoSpans()
    {
        string[][] cases = {
            new[] { "plain text", "<plain text>" },
            new[] { "a [color=FF0000]red[/color] b", "<a ><red 1.00/0.00/0.00/1.00>< b>" },
            new[] { "[color=00FF0080]half[/color]", "<><half 0.00/1.00/0.00/0.50><>" },
            new[] { "x [color=0000FF]1[/color][color=FFFFFF]2[/color]", "<x ><1 0.00/0.00/1.00/1.00><><2 1.00/1.00/1.00/1.00><>" },
            new[] { "see [url=https://127.0.0.1/a]here[/url] now", "<see ><here -> https://127.0.0.1/a>< now>" },
            new[] { "empty [url=https://127.0.0.1/a][/url]!", "<empty ><!>" },
            new[] { "[color=GG0000]not a colour[/color]", "<[color=GG0000]not a colour[/color]>" },
            new[] { "[color=FF00]short[/color]", "<[color=FF00]short[/color]>" },
            new[] { "", "<>" },
        };
        foreach (string[] c in cases)
            Assert.AreEqual(c[1], Describe(GUINoticeBoardStateHandler.Spans(c[0])), c[0]);
        Assert.AreEqual(0, GUINoticeBoardStateHandler.Spans(null).Count);
    }

    // Server text opens only absolute http and https addresses; everything else is logged and left.
    [Test]
    public void OnlyWebAddressesAreOpened()
    {
        using (BoardRig rig = new BoardRig(false))
        using (LogCapture log = new LogCapture(LogType.Log))
        {
            string[] refused = { "javascript:alert(1)", "file:///etc/passwd", "ftp://127.0.0.1/x", "www.example.com", "/relative", "", null,
                                 "data:text/html,hi", "HTTPS" };
            foreach (string address in refused)
                Assert.IsFalse(GUINoticeBoardStateHandler.OpenLink(address), address ?? "null");
            Assert.AreEqual(0, rig.Opened.Count);
            Assert.AreEqual(refused.Length, log.Messages.FindAll(m => m.StartsWith(GUINoticeBoardStateHandler.RefusedLinkLine)).Count);
            Assert.IsTrue(GUINoticeBoardStateHandler.OpenLink("http://127.0.0.1:8080/news?id=3"));
            Assert.IsTrue(GUINoticeBoardStateHandler.OpenLink(" HTTPS://127.0.0.1/a "));
            Assert.AreEqual("http://127.0.0.1:8080/news?id=3|https://127.0.0.1/a", string.Join("|", rig.Opened.ToArray()));
        }
    }

    // Offline: no tab-1 button, nothing enqueued on entry or tabs, the mediator keeps running;
    // a tab switch resets the scroll.
    [Test]
    public void OfflineNothingIsSent()
    {
        using (BoardRig rig = new BoardRig(false, "first line\nsecond line", "third"))
        {
            rig.Board.OnEnter(null);
            Assert.IsFalse(rig.Gui.Manager.FindWidget(rig.Tabs, GUINoticeBoardStateHandler.TabWidgetNames[1]).visible);
            Assert.AreEqual("first line|second line|third", string.Join("|", rig.Board.documentLines.ToArray()));
            rig.Board.scroll = new Vector2(3, 40);
            Assert.IsTrue(rig.Click(GUINoticeBoardStateHandler.TabWidgetNames[2]));
            Assert.AreEqual(2, rig.Board.currentTab);
            Assert.AreEqual(Vector2.zero, rig.Board.scroll);
            Assert.IsFalse(rig.Board.OnWidgetClicked(rig.Content, 0, rig.Content.widgets[0]));
            rig.Board.OnLeave();
            rig.Start.Player.stateFlags = 3;
            rig.Board.OnEnter(null);
            Assert.AreEqual(0, rig.Queue.Count);
            Assert.IsFalse(rig.Start.Mediator.stopped);
        }
    }

    // Online the first entry asks with the flag set, later ones only while notices are unread; a
    // reply keeps its notice part on the holder, a failed one clears it and keeps the texts.
    [Test]
    public void OnlineTheNoticesAreAskedFor()
    {
        using (BoardRig rig = new BoardRig(true))
        {
            Assert.IsTrue(rig.Gui.Manager.FindWidget(rig.Tabs, GUINoticeBoardStateHandler.TabWidgetNames[1]).visible);
            Assert.IsNull(rig.Board.documentLines);
            rig.Board.OnEnter(null);
            Assert.AreEqual("notice 1", rig.Requests());
            rig.Board.OnLeave();
            rig.Board.OnEnter(null);
            Assert.AreEqual("", rig.Requests(), "nothing unread");
            rig.Board.OnLeave();
            rig.Start.Player.stateFlags = 2;
            rig.Board.OnEnter(null);
            Assert.AreEqual("notice 0", rig.Requests());

            GameRecordSetData notices = new GameRecordSetData();
            notices.list = new List<GameRecordSetData.Data> {
                new GameRecordSetData.Data { AttackerId = "9", AttackerName = "sender", Outcome = 2, Amount1 = 3, SecondsAgo = 60 },
                new GameRecordSetData.Data { AttackerId = "9", AttackerName = "other", Outcome = 2, Amount2 = 1, SecondsAgo = 120 } };
            Raise36(rig.Start.Mediator, true, new Dictionary<string, GameConnectionData> { { ServerTexts.M43, notices } });
            Assert.IsTrue(rig.Holder.screenPart == notices);
            Assert.AreEqual(2, rig.Board.serverNotices.Count);
            Raise36(rig.Start.Mediator, false, null);
            Assert.IsNull(rig.Holder.screenPart);
            Assert.AreEqual(2, rig.Board.serverNotices.Count, "a failed reply keeps the texts");
            rig.Board.OnNoticeReply(true, new Dictionary<string, GameConnectionData>());
            Assert.IsNull(rig.Holder.screenPart);
            rig.Board.OnLeave();
            Raise36(rig.Start.Mediator, true, new Dictionary<string, GameConnectionData> { { ServerTexts.M43, notices } });
            Assert.IsNull(rig.Holder.screenPart, "left: no longer listening");
        }
    }

    // In a real GUI pass a tap on a document link opens its address; a link to anything but the
    // web is not opened.
    [Test]
    public IEnumerator ATappedLinkOpensItsAddress()
    {
        using (BoardRig rig = new BoardRig(false, "[url=https://127.0.0.1/news]NEWS[/url] today", "[url=javascript:alert(1)]BAD[/url]"))
        using (LogCapture log = new LogCapture(LogType.Log))
        {
            rig.Board.OnEnter(null);
            foreach (object step in rig.Gui.Run())
                yield return step;
            rig.Gui.Driver.Click(124, 124);
            rig.Gui.Driver.Click(124, 124 + GUINoticeBoardStateHandler.LineHeight);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual("https://127.0.0.1/news", string.Join("|", rig.Opened.ToArray()));
            rig.Board.scroll = new Vector2(0, 5000);
            rig.Gui.Driver.Click(900, 600);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual(0f, rig.Board.scroll.y, "two lines fit: the view stays at the top");
            Assert.IsTrue(log.Messages.Contains(GUINoticeBoardStateHandler.RefusedLinkLine + "javascript:alert(1)"));
        }
    }
}
