using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using VornaEngine;
using VornaTest;

// The game sample played from its start-up scene by the test drive, at a fixed real-clock step of
// 1/30 s: screen B (the sound choice) comes after the splash and the data scenes and is captured
// to the picture VORNA_SAMPLE_DRIVE names; then the home scene's shop overlay sells a store
// product through touches and the store sandbox's question, with the sample's settings file
// VORNA_SAMPLE_SETTINGS names. A run of its own, with --test-hooks.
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
        Assert.IsTrue(GameAssets.StoreSandbox, "the sample's store is the store's sandbox");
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
        GUIPopupQueue popups = GUIPopupQueue.GetInstance();
        int before = data.currency2;
        manager.ShowCurrency2Shortfall();
        Assert.IsTrue(manager.modal);
        yield return null;
        // The purchase panel at design (180, 120); its second product at (220, 120) in it, 160 x 80.
        yield return SampleDrive.Touch(180 + 220 + 80, 120 + 120 + 40);
        PopupRequest asked = popups.GetHead();
        Assert.IsTrue(asked != null && asked.tag == StoreStandIn.ConfirmTag, "the store asks first");
        Assert.AreEqual(StoreStandIn.ConfirmationText("Gem chest", "$4.99"), asked.text, "naming the product and its price");
        Assert.AreEqual(before, data.currency2, "nothing credited before the answer");
        // The pop-up's dialog at (180, 160): OK at (100, 220), 160 x 80.
        yield return SampleDrive.Touch(180 + 100 + 80, 160 + 220 + 40);
        for (frames = 0; data.currency2 == before; frames++)
        {
            Assert.IsTrue(frames < 30, "the purchase was not credited");
            yield return null;
        }
        Assert.AreEqual(before + 2 * 330, data.currency2, "the first purchase of the marked pack counts twice");
        List<string> lines = GUINotice.GetInstance().lines;
        Assert.AreEqual("330 gems", lines[lines.Count - 1], "the notice shows the product");
        for (frames = 0; popups.GetHead() == null || popups.GetHead().tag != GUIShangChengStateHandler.ResultTag; frames++)
        {
            Assert.IsTrue(frames < 30, "the purchase's result was not told");
            yield return null;
        }
        Assert.AreEqual(ScreenTexts.Format(ScreenTexts.Text(16, 51), ScreenTexts.Text(0, 9), 660), popups.GetHead().text.Trim(),
                        "the result names what was given");
        // Its single OK at (220, 220) closes it, and the overlay with it: the gems are bought.
        yield return SampleDrive.Touch(180 + 220 + 80, 160 + 220 + 40);
        for (int i = 0; i < 3; i++)
            yield return null;
        Assert.IsFalse(manager.modal, "closed");
        Assert.AreEqual(before + 660, data.currency2);
    }
}
