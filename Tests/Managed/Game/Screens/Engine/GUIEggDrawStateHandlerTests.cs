using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The egg draw: the spin on a stepped real-time clock, its stop offline and online, the title,
// the inert buttons while spinning, and the shared random generator left as it was.
[TestFixture]
public class GUIEggDrawStateHandlerTests
{
    sealed class DrawRig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly GUIManagerRig Gui;
        public readonly GUIEggDrawStateHandler Draw;
        public readonly GUIPanel Main;
        public readonly GUIOverlay Overlay = new GUIOverlay();
        public readonly List<string> Bought = new List<string>();
        public float Clock = 100f;
        readonly bool m_Server = GameAssets.UseServer;
        readonly Func<float> m_Time = GUIEggDrawStateHandler.RealTime;

        public DrawRig(bool online)
        {
            GameAssets.UseServer = online;
            Data.Start();
            GUIEggDrawStateHandler.RealTime = () => Clock;
            Main = GUIManagerRig.Panel(GUIEggDrawStateHandler.MainGroupName, 0, 0, 400, 400,
                GUIManagerRig.Widget(GUIEggDrawStateHandler.BuyWidgetName, GUIWidgetKind.Button, 0, 0, 50, 50),
                GUIManagerRig.Widget(GUIEggDrawStateHandler.CloseWidgetName, GUIWidgetKind.Button, 60, 0, 50, 50),
                GUIManagerRig.Widget(GUIEggDrawStateHandler.DetailsWidgetName, GUIWidgetKind.Button, 120, 0, 50, 50));
            Gui = new GUIManagerRig(new GUIPanel[0]);
            Overlay.name = GUIEggDrawStateHandler.ScreenName;
            Overlay.content = Gui.Set(Main);
            Gui.Manager.overlays = new[] { Overlay };
            Draw = new GameObject("Egg draw").AddComponent<GUIEggDrawStateHandler>();
            Draw.OnInit();
        }

        public bool Press(string widget)
        {
            return Draw.OnWidgetClicked(Main, 0, Main.widgets[Array.FindIndex(Main.widgets, w => w.name == widget)]);
        }

        public void Dispose()
        {
            GameAssets.UseServer = m_Server;
            GUIEggDrawStateHandler.RealTime = m_Time;
            VornaEngine.Object.DestroyImmediate(Draw.gameObject);
            Gui.Dispose();
            Data.Dispose();
        }
    }

    static List<ItemCharSupporterInfo> Entries(PlayerRig data, params int[] characters)
    {
        List<ItemCharSupporterInfo> list = new List<ItemCharSupporterInfo>();
        foreach (int id in characters)
            list.Add(GUIShangChengStateHandler.BuildInfo("character", id, 1, 1));
        return list;
    }

    // Offline the spin stops at 3.0 s on the drawn entry; the entry shown before is the tick's.
    [Test]
    public void OfflineTheSpinStopsAtThreeSecondsOnTheResult()
    {
        using (DrawRig rig = new DrawRig(false))
        {
            List<ItemCharSupporterInfo> pool = Entries(rig.Data, 1001, 1002, 1001, 1002, 1001);
            rig.Draw.ShowPool("slot", pool, (s, c) => rig.Bought.Add(s + " " + c));
            Assert.AreEqual(0, rig.Draw.state);
            Assert.IsTrue(rig.Gui.Manager.modal || rig.Draw.overlayPending);
            ItemCharSupporterInfo drawn = Entries(rig.Data, 1002)[0];
            rig.Draw.ShowResult(drawn, 1);
            for (float t = 0; t < 2.95f; t += 0.25f)
            {
                rig.Clock = 100f + t;
                rig.Draw.Step();
                Assert.AreEqual(0, rig.Draw.state, "still spinning at " + t);
                int tick = Mathf.FloorToInt(t * 10.0f);
                Assert.IsTrue(ReferenceEquals(pool[GUIEggDrawStateHandler.SpinIndex(tick, rig.Draw.spinSeed, pool.Count)], rig.Draw.shown));
            }
            Assert.IsTrue(rig.Overlay.active, "the overlay is shown");
            Assert.IsTrue(rig.Press(GUIEggDrawStateHandler.BuyWidgetName));
            Assert.IsTrue(rig.Press(GUIEggDrawStateHandler.CloseWidgetName));
            Assert.AreEqual(0, rig.Bought.Count, "buy is inert while spinning");
            Assert.IsTrue(rig.Draw.overlayPending, "close is inert while spinning");
            rig.Clock = 103f;
            rig.Draw.Step();
            Assert.AreEqual(1, rig.Draw.state);
            Assert.IsTrue(ReferenceEquals(drawn, rig.Draw.shown));
            Assert.IsTrue(rig.Press(GUIEggDrawStateHandler.BuyWidgetName));
            Assert.AreEqual(new[] { "slot True" }, rig.Bought.ToArray());
            Assert.IsFalse(rig.Draw.overlayPending);
        }
    }

    // Online the spin goes on past 3.0 s until the result has come; a result that never comes
    // can be closed after 10 s.
    [Test]
    public void OnlineTheSpinWaitsForTheResult()
    {
        using (DrawRig rig = new DrawRig(true))
        {
            List<ItemCharSupporterInfo> pool = Entries(rig.Data, 1001, 1002);
            rig.Draw.ShowPool("slot", pool, null);
            rig.Clock = 104f;
            rig.Draw.Step();
            Assert.AreEqual(0, rig.Draw.state, "no result yet");
            ItemCharSupporterInfo drawn = Entries(rig.Data, 1001)[0];
            rig.Draw.ShowResult(drawn, 2);
            Assert.AreEqual(0, rig.Draw.state, "stops on the next frame");
            rig.Draw.Step();
            Assert.AreEqual(1, rig.Draw.state);
            Assert.IsTrue(ReferenceEquals(drawn, rig.Draw.shown));

            rig.Draw.ShowPool("slot", pool, null);
            rig.Clock = 109f;
            rig.Draw.Step();
            rig.Press(GUIEggDrawStateHandler.CloseWidgetName);
            Assert.IsTrue(rig.Draw.overlayPending, "not yet closable");
            rig.Clock = 114.5f;
            rig.Press(GUIEggDrawStateHandler.CloseWidgetName);
            Assert.IsFalse(rig.Draw.overlayPending, "closed after waiting in vain");
            Assert.IsFalse(rig.Gui.Manager.modal);
        }
    }

    // A one-entry pool shows that entry throughout; a null or empty pool is refused; a null result
    // closes the overlay.
    [Test]
    public void PoolsAndResults()
    {
        using (DrawRig rig = new DrawRig(false))
        {
            rig.Draw.ShowPool("slot", new List<ItemCharSupporterInfo>(), null);
            rig.Draw.ShowPool("slot", null, null);
            Assert.IsFalse(rig.Draw.overlayPending, "nothing to draw from");
            Assert.AreEqual(1, rig.Draw.state);

            List<ItemCharSupporterInfo> one = Entries(rig.Data, 1002);
            rig.Draw.ShowPool("slot", one, null);
            for (float t = 0; t <= 3.0f; t += 0.1f)
            {
                rig.Clock = 100f + t;
                rig.Draw.Step();
                Assert.IsTrue(ReferenceEquals(one[0], rig.Draw.shown), "at " + t);
            }
            Assert.AreEqual(1, rig.Draw.state);
            rig.Draw.ShowPool("slot", one, null);
            rig.Draw.ShowResult(null, 1);
            Assert.IsFalse(rig.Draw.overlayPending);
            Assert.IsNull(rig.Draw.audio, "the draw's sound source is removed");
        }
    }

    // The count follows the name only for more than one.
    [Test]
    public void TheTitleShowsTheCountOnlyAboveOne()
    {
        using (DrawRig rig = new DrawRig(false))
        {
            rig.Draw.shown = null;
            rig.Draw.resultCount = 1;
            string single = rig.Draw.TitleText();
            rig.Draw.resultCount = 2;
            Assert.AreEqual(single + " x2", rig.Draw.TitleText());
            rig.Draw.resultCount = 0;
            Assert.AreEqual(single, rig.Draw.TitleText());
        }
    }

    // The numbers drawn after a spin are those of a run without one.
    [Test]
    public void ASpinLeavesTheRandomGeneratorAlone()
    {
        using (DrawRig rig = new DrawRig(false))
        {
            VornaEngine.Random.seed = 1234;
            int[] plain = { VornaEngine.Random.Range(0, 1000), VornaEngine.Random.Range(0, 1000), VornaEngine.Random.Range(0, 1000) };
            VornaEngine.Random.seed = 1234;
            rig.Draw.ShowPool("slot", Entries(rig.Data, 1001, 1002, 1001), null);
            for (float t = 0; t <= 3.0f; t += 0.05f)
            {
                rig.Clock = 100f + t;
                rig.Draw.Step();
            }
            int[] after = { VornaEngine.Random.Range(0, 1000), VornaEngine.Random.Range(0, 1000), VornaEngine.Random.Range(0, 1000) };
            Assert.AreEqual(plain, after);
        }
    }

    // L + 1 filled marks then R - L empty ones; L above R draws only the filled ones.
    [Test]
    public IEnumerator Marks()
    {
        using (DrawRig rig = new DrawRig(false))
        {
            GUIPassProbe probe = rig.Gui.Holder.AddComponent<GUIPassProbe>();
            GUIWidget marks = GUIManagerRig.Widget(GUIEggDrawStateHandler.MarksWidgetName, GUIWidgetKind.Custom, 0, 0, 10, 10);
            List<int> drawn = new List<int>();
            probe.Add(() =>
            {
                drawn.Add(GUIEggDrawStateHandler.DrawMarks(marks.rect, marks, 0, 0));
                drawn.Add(GUIEggDrawStateHandler.DrawMarks(marks.rect, marks, 1, 4));
                drawn.Add(GUIEggDrawStateHandler.DrawMarks(marks.rect, marks, 3, 1));
            });
            while (!probe.Idle)
                yield return null;
            Assert.AreEqual(new[] { 1, 5, 4 }, drawn.ToArray());
        }
    }
}
