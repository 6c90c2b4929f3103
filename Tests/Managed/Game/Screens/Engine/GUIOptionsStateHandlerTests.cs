using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIOptionsStateHandlerTests
{
    // Pictures of the widget's size, since a panel set sizes its widgets by their pictures.
    static GUIWidget Widget(string name, GUIWidgetKind kind, float x, float y)
    {
        GUIWidget w = GUIManagerRig.Widget(name, kind, x, y, 80, 40, 0);
        w.textures = new[] { GUIManagerRig.Picture(80, 40), GUIManagerRig.Picture(80, 40) };
        return w;
    }

    static GUIPanel Layout(string name)
    {
        return GUIManagerRig.Panel(name, 0, 0, 960, 640,
            Widget(GUIOptionsStateHandler.MusicOnWidgetName, GUIWidgetKind.Toggle, 100, 100),
            Widget(GUIOptionsStateHandler.MusicOffWidgetName, GUIWidgetKind.Toggle, 200, 100),
            Widget(GUIOptionsStateHandler.SoundOnWidgetName, GUIWidgetKind.Toggle, 100, 200),
            Widget(GUIOptionsStateHandler.SoundOffWidgetName, GUIWidgetKind.Toggle, 200, 200),
            Widget(GUIOptionsStateHandler.QuitWidgetName, GUIWidgetKind.Button, 100, 300),
            Widget(GUIBackdrop.CloseWidgetName, GUIWidgetKind.Button, 800, 20));
    }

    sealed class OptionsRig : System.IDisposable
    {
        public readonly GUIManagerRig Gui;
        public readonly ScreenTextTable Texts = new ScreenTextTable();
        public readonly GUIPopupQueue Queue;
        public readonly GUIOptionsStateHandler Options;
        public readonly GUIOverlay Overlay = new GUIOverlay { name = GUIOptionsStateHandler.OverlayName };
        readonly bool m_Music = GameAssets.MusicEnabled, m_Sound = GameAssets.SoundEnabled;

        public OptionsRig()
        {
            Gui = new GUIManagerRig(new GUIPanel[0], null, new[] { Overlay });
            Overlay.content = Gui.Set(Layout(GUIOptionsStateHandler.ModeGroupNames[0]), Layout(GUIOptionsStateHandler.ModeGroupNames[1]),
                                      Layout(GUIOptionsStateHandler.ModeGroupNames[2]), Layout(GUIOptionsStateHandler.ModeGroupNames[3]));
            Queue = Gui.Holder.AddComponent<GUIPopupQueue>();
            Options = Gui.Holder.AddComponent<GUIOptionsStateHandler>();
            ForwardingRoot root = Gui.Holder.AddComponent<ForwardingRoot>();
            root.overlays = new GUIStateHandler[] { Options, Queue };
            Gui.Manager.rootHandler = root;
        }

        public string Keys()
        {
            return PlayerPrefs.GetInt(GUISoundSettings.MusicKey, -1) + " " + PlayerPrefs.GetInt(GUISoundSettings.SoundKey, -1);
        }

        public string Toggles()
        {
            string s = "";
            foreach (GUIWidget w in new[] { Options.musicOn, Options.musicOff, Options.soundOn, Options.soundOff })
                s += w.@checked ? "1" : "0";
            return s;
        }

        public void Dispose()
        {
            Gui.Dispose();
            Texts.Dispose();
            GameAssets.MusicEnabled = m_Music;
            GameAssets.SoundEnabled = m_Sound;
            PlayerPrefs.DeleteKey(GUISoundSettings.MusicKey);
            PlayerPrefs.DeleteKey(GUISoundSettings.SoundKey);
        }
    }

    // Every open stores both switches, also when nothing changed; a layout outside 0..3 keeps the
    // last toggles.
    [Test]
    public void EveryOpenStoresBothSwitches()
    {
        using (OptionsRig rig = new OptionsRig())
        {
            Assert.IsTrue(GUIOptionsStateHandler.GetInstance() == rig.Options);
            GameAssets.MusicEnabled = true;
            GameAssets.SoundEnabled = false;
            PlayerPrefs.SetInt(GUISoundSettings.MusicKey, 7);
            rig.Options.Open(2);
            Assert.AreEqual("1 0", rig.Keys());
            Assert.AreEqual("1001", rig.Toggles());
            Assert.IsTrue(rig.Overlay.active && rig.Gui.Manager.modal);
            Assert.IsTrue(rig.Options.modeGroup == rig.Options.group2 && rig.Options.group2.visible && !rig.Options.group0.visible);
            GUIWidget kept = rig.Options.musicOn;
            PlayerPrefs.SetInt(GUISoundSettings.SoundKey, 7);
            rig.Options.Open(4);
            Assert.AreEqual("1 0", rig.Keys());
            Assert.IsTrue(rig.Options.musicOn == kept && rig.Options.modeGroup == rig.Options.group2);
            Assert.IsFalse(rig.Options.group2.visible || rig.Options.group0.visible, "no layout shown");
        }
    }

    // The manager flips a toggle before it reports: a click that changes nothing flips it back.
    [Test]
    public IEnumerator TheTogglesSwitchMusicAndSound()
    {
        using (OptionsRig rig = new OptionsRig())
        {
            foreach (object step in rig.Gui.Run())
                yield return step;
            GameAssets.MusicEnabled = true;
            GameAssets.SoundEnabled = true;
            rig.Options.Open(0);
            rig.Gui.Driver.Click(140, 120);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual("1010", rig.Toggles(), "music on stays on");
            rig.Gui.Driver.Click(240, 120);
            rig.Gui.Driver.Click(240, 220);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.AreEqual("0101", rig.Toggles());
            Assert.AreEqual("0 0", rig.Keys());
            Assert.IsFalse(GameAssets.MusicEnabled || GameAssets.SoundEnabled);
            rig.Gui.Driver.Click(840, 40);
            foreach (object step in rig.Gui.Run())
                yield return step;
            Assert.IsFalse(rig.Gui.Manager.modal, "closed");
        }
    }

    // The quit question: only the first button quits; the second closes it.
    [Test]
    public void TheQuitQuestionTakesTwoButtons()
    {
        using (OptionsRig rig = new OptionsRig())
        {
            rig.Options.Open(0);
            GUIWidget quit = rig.Gui.Manager.FindWidget(rig.Options.group0, GUIOptionsStateHandler.QuitWidgetName);
            Assert.IsTrue(rig.Options.OnWidgetClicked(rig.Options.group0, 0, quit));
            PopupRequest head = rig.Queue.GetHead();
            Assert.AreEqual(GUIOptionsStateHandler.QuitTag + " 16.50 1 2", head.tag + " " + head.text + " " + head.firstButton + " " + head.secondButton);
            Assert.IsTrue(ReferenceEquals(head.listener, rig.Options));
            Assert.IsTrue(rig.Options.OnPopupButton(head.tag, 2));
            Assert.IsFalse(rig.Options.OnPopupButton("other", 1));
        }
    }
}
