using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUISoundChoiceStateHandlerTests
{
    static GUIPanel[] Panels()
    {
        return new[]
        {
            GUIManagerRig.Panel(GUISoundChoiceStateHandler.PageName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUISoundChoiceStateHandler.QuestionWidgetName, GUIWidgetKind.Custom, 100, 100, 760, 100),
                GUIManagerRig.Widget(GUISoundChoiceStateHandler.YesWidgetName, GUIWidgetKind.Button, 200, 400, 200, 80),
                GUIManagerRig.Widget(GUIBackdrop.NoWidgetName, GUIWidgetKind.Button, 560, 400, 200, 80)),
            GUIManagerRig.Panel(GUITitleStateHandler.GroupName, 0, 0, 960, 640,
                GUIManagerRig.Widget(GUITitleStateHandler.StartWidgetName, GUIWidgetKind.Custom, 0, 480, 960, 160, 3)),
        };
    }

    // No: both stored as 0 and the title that follows starts no music; Yes: both 1 and music.
    [Test]
    public IEnumerator TheAnswerIsStoredAndTheTitleFollows()
    {
        foreach (bool yes in new[] { false, true })
        {
            using (StartupScreensRig rig = new StartupScreensRig(Panels()))
            {
                PlayerPrefs.SetInt(GUISoundSettings.MusicKey, 7);
                yield return null;
                yield return null;
                Assert.IsTrue(rig.Root.child == rig.SoundChoice, "the sound choice follows the splash");
                Assert.IsFalse(GameAssets.MusicEnabled || GameAssets.SoundEnabled, "off while asking");
                GUIWidget no = rig.Widget(GUISoundChoiceStateHandler.PageName, GUIBackdrop.NoWidgetName);
                Assert.IsTrue(rig.Root.OnDrawElement(rig.Panel(GUISoundChoiceStateHandler.PageName), 0, no), "taken, drawing nothing");
                Assert.IsTrue(rig.Click(GUISoundChoiceStateHandler.PageName, yes ? GUISoundChoiceStateHandler.YesWidgetName : GUIBackdrop.NoWidgetName));
                int value = yes ? 1 : 0;
                Assert.AreEqual(value + " " + value, PlayerPrefs.GetInt(GUISoundSettings.MusicKey, -1) + " " + PlayerPrefs.GetInt(GUISoundSettings.SoundKey, -1));
                Assert.AreEqual(yes, GameAssets.MusicEnabled && GameAssets.SoundEnabled);
                Assert.IsTrue(rig.Root.child == rig.Title);
                Assert.IsTrue(rig.Gui.Manager.background2 == rig.Root.background, "the title's background");
                Assert.AreEqual(yes, rig.Music.isPlaying, "music");
            }
        }
    }
}
