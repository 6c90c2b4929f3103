using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using VornaEngine;
using VornaTest;

// The game sample played from its start-up scene by the test drive, at a fixed real-clock step of
// 1/30 s: screen B (the sound choice) comes after the splash and the data scenes and is captured
// to the picture VORNA_SAMPLE_DRIVE names; then the home scene's shop overlay sells a store
// product through touches, with the sample's settings file VORNA_SAMPLE_SETTINGS names. A run of
// its own, with --test-hooks.
[TestFixture]
public class SampleDriveTests
{
    [Test]
    public IEnumerator TheStartUpReachesScreenBAfterTheSplashAndCapturesIt()
    {
        string target = Environment.GetEnvironmentVariable("VORNA_SAMPLE_DRIVE");
        if (string.IsNullOrEmpty(target))
            yield break;
        SampleDrive.Begin(true);
        Application.LoadLevel("Startup");
        int frames = 0;
        bool splashSeen = false;
        for (; !SampleDrive.PageUp(GUISoundChoiceStateHandler.PageName); frames++)
        {
            Assert.IsTrue(frames < 900, "screen B did not come within 30 s of game time");
            splashSeen |= SampleDrive.PageUp(GUISplashStateHandler.PageName);
            yield return null;
        }
        Assert.IsTrue(splashSeen, "the splash came first");
        Assert.IsTrue(frames * SampleDrive.Step >= 3.0, "the splash holds 3 s: screen B after " + frames + " frames");
        Assert.IsFalse(GUIStartupRootStateHandler.GetInstance().IsLoadingDataScenes());
        for (int i = 0; i < 3; i++)
            yield return null;
        string name = "sample-drive-" + System.Diagnostics.Process.GetCurrentProcess().Id + ".png";
        string shot = Path.Combine(SampleDrive.DocumentsFolder(), name);
        for (IEnumerator capture = SampleDrive.Capture(name); capture.MoveNext();)
            yield return capture.Current;
        File.Copy(shot, target, true);
        File.Delete(shot);
    }

    [Test]
    public IEnumerator TheHomeShopOverlaySellsAStoreProductThroughTouches()
    {
        return SampleDrive.Flat(Shop());
    }

    static IEnumerator Shop()
    {
        string settings = Environment.GetEnvironmentVariable("VORNA_SAMPLE_SETTINGS");
        if (string.IsNullOrEmpty(settings))
            yield break;
        SampleDrive.Begin(false);
        int frames = 0;
        if (GameDataManager.Instance == null)
        {
            Application.LoadLevel("Startup");
            for (; GameDataManager.Instance == null || GUIStartupRootStateHandler.GetInstance() == null
                   || GUIStartupRootStateHandler.GetInstance().IsLoadingDataScenes(); frames++)
            {
                Assert.IsTrue(frames < 900, "the start-up scene brought no game data");
                yield return null;
            }
        }
        GameAssets.ApplySettingsFile(settings);
        RequestUtil.ForgetServerKey();
        System.Func<string, StoreStandIn.Transaction> store = StoreStandIn.Answer;
        StoreStandIn.Answer = id => new StoreStandIn.Transaction(id, StoreStandIn.Outcome.Completed, true);
        try
        {
            SampleLessons.Skip();
            Application.LoadLevel("Home");
            for (frames = 0; GUIMenuRootStateHandler.GetInstance() == null || GUIManager.GetInstance() == null; frames++)
            {
                Assert.IsTrue(frames < 300, "the home scene did not come");
                yield return null;
            }
            for (int i = 0; i < 3; i++)
                yield return null;
            SampleLessons.Skip();
            GameDataManager data = GameDataManager.Instance;
            GUIManager manager = GUIManager.GetInstance();
            int before = data.currency2;
            manager.ShowCurrency2Shortfall();
            Assert.IsTrue(manager.modal);
            yield return null;
            // The purchase panel at design (180, 120); its second product at (220, 120) in it, 160 x 80.
            yield return SampleDrive.Touch(180 + 220 + 80, 120 + 120 + 40);
            for (frames = 0; data.currency2 == before; frames++)
            {
                Assert.IsTrue(frames < 30, "the purchase was not credited");
                yield return null;
            }
            Assert.AreEqual(before + 2 * 330, data.currency2, "the first purchase of the marked pack counts twice");
            List<string> lines = GUINotice.GetInstance().lines;
            Assert.AreEqual("330 gems", lines[lines.Count - 1], "the notice shows the product");
            Assert.IsTrue(manager.modal, "the overlay stays up");
            // Its close button at (440, 330) in the panel, 120 x 48.
            yield return SampleDrive.Touch(180 + 440 + 60, 120 + 330 + 24);
            Assert.IsFalse(manager.modal, "closed");
            Assert.AreEqual(before + 660, data.currency2);
        }
        finally
        {
            StoreStandIn.Answer = store;
        }
    }
}
