using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// Options opened from a new player's name page (VORNA_SAMPLE_ROAD "name-options"), pressed as a
// player presses it: the switches show their state lit and store what is chosen, Credits, the two
// information buttons and the two notices each answer (a message, or the roll, closes onto the
// page, as from home), Quit asks and No keeps the game, Close closes; the page is captured as new-options.png (Samples/Game/game-sample-drive.py checks it).
[TestFixture]
public class SampleNameOptionsTests
{
    // Design points of the name page's Options and of the options' buttons (the panel at 180, 120).
    const float OptionsX = 880, OptionsY = 584;
    const float OnX = 520, OffX = 620, MusicY = 180, SoundY = 240;
    const float CloseX = 700, CloseY = 474;
    // A pop-up's single button and the right of its two.
    const float SingleX = 480, RightX = 600, PopupY = 420;

    static string Run
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_ROAD"); }
    }

    [Test]
    public IEnumerator OptionsFromTheNamePageShowStoreAndClose()
    {
        return SampleDrive.Flat(Options());
    }

    static bool OptionsUp()
    {
        GUIManager manager = GUIManager.GetInstance();
        GUIOverlay overlay = manager.FindOverlay(GUIOptionsStateHandler.OverlayName);
        return manager.modal && overlay != null && overlay.active;
    }

    static IEnumerator Until(Func<bool> condition, string what)
    {
        for (int i = 0; !condition(); i++)
        {
            Assert.IsTrue(i < 120, what + "; up: " + SampleDrive.ActivePages() + SampleDrive.ActiveOverlays());
            yield return null;
        }
    }

    static void AssertLit(GUIOptionsStateHandler options, string when)
    {
        Assert.IsNotNull(options.musicOn, "the music switch: " + when);
        Assert.IsTrue(options.musicOn.@checked == GameAssets.MusicEnabled && options.musicOff.@checked == !GameAssets.MusicEnabled,
                      "music " + (GameAssets.MusicEnabled ? "On" : "Off") + " lit alone: " + when);
        Assert.IsTrue(options.soundOn.@checked == GameAssets.SoundEnabled && options.soundOff.@checked == !GameAssets.SoundEnabled,
                      "sound " + (GameAssets.SoundEnabled ? "On" : "Off") + " lit alone: " + when);
    }

    // A press that opens a pop-up with text, closed by the button at x.
    static IEnumerator Answered(float x, float y, string text, float closeX, string what)
    {
        GUIPopupQueue queue = GUIPopupQueue.GetInstance();
        yield return SampleDrive.Touch(x, y);
        yield return Until(() => queue.GetHead() != null, what + " showed nothing");
        Assert.AreEqual(text, queue.GetHead().text, what);
        for (int i = 0; i < 10; i++)
            yield return null;
        yield return SampleDrive.Touch(closeX, PopupY);
        yield return Until(() => queue.GetHead() == null && !GUIManager.GetInstance().modal, what + "'s pop-up did not close");
        yield return Reopened(what);
    }

    // A message or the roll closes onto the page, which takes touches again: Options opens again.
    static IEnumerator Reopened(string after)
    {
        Assert.IsTrue(SampleDrive.PageUp(GUILoginStateHandler.PageName), "the name page after " + after);
        yield return SampleDrive.Touch(OptionsX, OptionsY);
        yield return Until(OptionsUp, "the name page's Options did not open again after " + after);
        AssertLit(GUIOptionsStateHandler.GetInstance(), "opened again after " + after);
    }

    static IEnumerator Options()
    {
        if (Run != "name-options")
            yield break;
        SampleDrive.Begin(true);
        SampleDrive.ApplySettings();
        yield return SampleDrive.StartUp();
        yield return SampleDrive.Touch(340, 440);
        yield return SampleDrive.WaitFor(GUITitleStateHandler.PageName, 900);
        yield return SampleDrive.Touch(300, 560);
        yield return SampleDrive.WaitFor(GUILoginStateHandler.PageName, 900);
        yield return SampleDrive.Touch(OptionsX, OptionsY);
        yield return Until(OptionsUp, "the name page's Options opened nothing");
        GUIOptionsStateHandler options = GUIOptionsStateHandler.GetInstance();
        for (int i = 0; i < 10; i++)
            yield return null;
        AssertLit(options, "opened");
        yield return SampleDrive.Capture("new-options.png");

        float[][] switches = { new[] { OffX, MusicY }, new[] { OffX, SoundY }, new[] { OnX, MusicY }, new[] { OnX, SoundY } };
        bool[][] after = { new[] { false, true }, new[] { false, false }, new[] { true, false }, new[] { true, true } };
        for (int k = 0; k < switches.Length; k++)
        {
            yield return SampleDrive.Touch(switches[k][0], switches[k][1]);
            string when = "after the press at " + switches[k][0] + ", " + switches[k][1];
            Assert.AreEqual(after[k][0], GameAssets.MusicEnabled, "music " + when);
            Assert.AreEqual(after[k][1], GameAssets.SoundEnabled, "sound " + when);
            Assert.AreEqual(after[k][0] ? 1 : 0, PlayerPrefs.GetInt(GUISoundSettings.MusicKey, -1), "music stored " + when);
            Assert.AreEqual(after[k][1] ? 1 : 0, PlayerPrefs.GetInt(GUISoundSettings.SoundKey, -1), "sound stored " + when);
            AssertLit(options, when);
        }

        yield return SampleDrive.Touch(280, 324);
        GUIManager manager = GUIManager.GetInstance();
        GUIOverlay roll = manager.FindOverlay(GUITextRollStateHandler.OverlayName);
        yield return Until(() => roll != null && roll.active, "Credits showed no roll");
        for (int i = 0; i < 10; i++)
            yield return null;
        yield return SampleDrive.Touch(480, 320);
        // The roll, like the options, closes onto the page, which takes touches again.
        yield return Until(() => !roll.active && !manager.modal, "a touch did not close the roll");
        yield return Reopened("the roll");

        yield return Answered(420, 324, GameRoot.GetText(15, 74), SingleX, "Game");
        yield return Answered(560, 324, GameRoot.GetText(15, 71), SingleX, "About");
        yield return Answered(420, 404, GameRoot.GetText(15, 53), SingleX, "Notice");
        yield return Answered(560, 404, GameRoot.GetText(16, 70), SingleX, "Notice 2");
        yield return Answered(280, 404, GameRoot.GetText(16, 50), RightX, "Quit, answered No");

        yield return SampleDrive.Touch(CloseX, CloseY);
        yield return Until(() => !OptionsUp(), "Close did not close the options");
        Assert.IsTrue(SampleDrive.PageUp(GUILoginStateHandler.PageName), "the name page again");
    }
}
