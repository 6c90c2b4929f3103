using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The player status panels over a real player state, their drawing recorded.
[TestFixture]
public class GUIStatusPanelTests
{
    sealed class Rig : IDisposable
    {
        public readonly PlayerRig Data = new PlayerRig();
        public readonly GameObject Holder = new GameObject("Status");
        public readonly GameObject LevelDigits = new GameObject("Level Digits");
        public readonly GameObject PercentDigits = new GameObject("Percent Digits");
        public readonly RecordingPlayerInfo Info;
        public readonly RecordingPlayerGauges Gauges;
        readonly int[] savedTable = CharAttrib.levelExp;
        readonly GUIStyle savedStyle = GUIManager.Style1;

        public readonly GUIMenuRootStateHandler Menu;

        public Rig()
        {
            Data.Start();
            Holder.active = false;
            Menu = Holder.AddComponent<GUIMenuRootStateHandler>();
            Menu.fonts = new[]
            {
                new GUIFontEntry { name = GUIPlayerInfoStateHandler.LevelFontName, font = LevelDigits.AddComponent<GUIDrawUtil>() },
                new GUIFontEntry { name = GUIPlayerInfoStateHandler.PercentFontName, font = PercentDigits.AddComponent<GUIDrawUtil>() }
            };
            Holder.active = true;
            CharAttrib.levelExp = new[] { 0, 300, 500, 700, 900, 1100, 1300, 1500, 1700, 1900, 2100, 2300 };
            GUIManager.Style1 = new GUIStyle();
            GUIManager.Style1.normal.textColor = Color.red;
            Info = GUIStateHandler.GetOrAddHandler<RecordingPlayerInfo>(Holder);
            Gauges = GUIStateHandler.GetOrAddHandler<RecordingPlayerGauges>(Holder);
        }

        public GameDataManager Player { get { return Data.Manager; } }

        public void Dispose()
        {
            CharAttrib.levelExp = savedTable;
            GUIManager.Style1 = savedStyle;
            VornaEngine.Object.DestroyImmediate(Holder);
            VornaEngine.Object.DestroyImmediate(LevelDigits);
            VornaEngine.Object.DestroyImmediate(PercentDigits);
            Data.Dispose();
        }
    }

    static string Draw(GUIStateHandler screen, List<string> drawn, string panelName, params string[] widgets)
    {
        drawn.Clear();
        GUIPanel panel = GUIManagerRig.Panel(panelName, 0, 0, 960, 640);
        foreach (string w in widgets)
        {
            if (!screen.OnDrawElement(panel, 0, GUIManagerRig.Widget(w, GUIWidgetKind.Custom, 0, 0, 200, 20, 1)))
                drawn.Add(w + " not taken");
        }
        return string.Join("|", drawn.ToArray());
    }

    static readonly string[] InfoWidgets =
    {
        GUIPlayerInfoStateHandler.NameLabel, GUIPlayerInfoStateHandler.PercentLabel, GUIPlayerInfoStateHandler.LevelLabel,
        GUIPlayerInfoStateHandler.BarWidget, "Other"
    };

    // Level, experience -> percent and bar length of a 200-unit bar.
    [Test]
    public void ExperienceShowsAsPercentAndBar()
    {
        using (Rig rig = new Rig())
        {
            Assert.IsTrue(rig.Info.levelFont == rig.LevelDigits.GetComponent<GUIDrawUtil>());
            Assert.IsTrue(rig.Info.percentFont == rig.PercentDigits.GetComponent<GUIDrawUtil>());
            rig.Player.profileText = "Ann";
            object[,] cases =
            {
                { 1, 450, "percent 100%|level 1|bar 200" },
                { 1, 150, "percent 50%|level 1|bar 100" },
                { 2, 0, "percent 0%|level 2|bar 0" },
                { 0, 299, "percent 99%|level 1|bar 199.3333" },
                { 12, 5000, "percent 0%|level 12|bar 1.000001" },
            };
            for (int i = 0; i < cases.GetLength(0); ++i)
            {
                rig.Player.level = (int)cases[i, 0];
                rig.Player.experience = (int)cases[i, 1];
                string drawn = Draw(rig.Info, rig.Info.Drawn, GUIPlayerInfoStateHandler.PanelName, InfoWidgets);
                Assert.AreEqual("label Ann " + Color.white + "|" + cases[i, 2] + "|Other not taken", drawn, "case " + i);
            }
            Assert.AreEqual(Color.red, GUIManager.Style1.normal.textColor, "the style's colour is restored");
            Assert.AreEqual(string.Join("|", Array.ConvertAll(InfoWidgets, w => w + " not taken")),
                            Draw(rig.Info, rig.Info.Drawn, "Another", InfoWidgets));
        }
    }

    // Level 10: caps 68 and 5; a value over its cap fills the gauge; the hiding screen leaves
    // out the kind-5 widgets and the kind-4 frame.
    [Test]
    public void CountersShowAgainstTheirCaps()
    {
        using (Rig rig = new Rig())
        {
            string[] widgets =
            {
                GUIPlayerGaugesStateHandler.Counter4Frame, GUIPlayerGaugesStateHandler.Counter4Label, GUIPlayerGaugesStateHandler.Counter5Label,
                GUIPlayerGaugesStateHandler.Counter4Gauge, GUIPlayerGaugesStateHandler.Counter5Gauge, "Other"
            };
            rig.Player.level = 10;
            rig.Player.pointsA = 34;
            rig.Player.pointsB = 7;
            Assert.AreEqual("texture 200|label 34/68|label 7/5|texture 100|texture 200|Other not taken",
                            Draw(rig.Gauges, rig.Gauges.Drawn, GUIPlayerGaugesStateHandler.PanelName, widgets));
            rig.Player.pointsA = 0;
            rig.Player.pointsB = -2;
            Assert.AreEqual("texture 200|label 0/68|label -2/5|texture 0|texture 0|Other not taken",
                            Draw(rig.Gauges, rig.Gauges.Drawn, GUIPlayerGaugesStateHandler.PanelName, widgets));

            rig.Menu.child = rig.Holder.AddComponent<GUIPlainStateHandler>();
            Assert.AreEqual("texture 200|label 0/68|label -2/5|texture 0|texture 0|Other not taken",
                            Draw(rig.Gauges, rig.Gauges.Drawn, GUIPlayerGaugesStateHandler.PanelName, widgets), "another screen hides nothing");
            rig.Menu.child = rig.Holder.AddComponent<GUIFormationStateHandler>();
            rig.Player.pointsA = 68;
            Assert.AreEqual("label 68/68|texture 200|Other not taken",
                            Draw(rig.Gauges, rig.Gauges.Drawn, GUIPlayerGaugesStateHandler.PanelName, widgets));
        }
    }

    [Test]
    public void WithoutGameDataNothingIsDrawn()
    {
        using (Rig rig = new Rig())
        {
            rig.Data.Stop();
            Assert.AreEqual(string.Join("|", Array.ConvertAll(InfoWidgets, w => w + " not taken")),
                            Draw(rig.Info, rig.Info.Drawn, GUIPlayerInfoStateHandler.PanelName, InfoWidgets));
            Assert.AreEqual("Counter4Label not taken", Draw(rig.Gauges, rig.Gauges.Drawn, GUIPlayerGaugesStateHandler.PanelName,
                                                            GUIPlayerGaugesStateHandler.Counter4Label));
        }
    }
}
