using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// Local and remote notifications through the running player's application stand-in.
[TestFixture]
public class NotificationServicesTests
{
    const int kFrameLimit = 600;

    static IEnumerable FramesUntil(Func<bool> done, float seconds)
    {
        float start = Time.realtimeSinceStartup;
        for (int frames = 0; !done(); frames++)
        {
            Assert.IsTrue(frames < kFrameLimit && Time.realtimeSinceStartup - start < seconds, "nothing arrived");
            yield return null;
        }
    }

    [Test]
    public IEnumerator ANotificationPresentedNowArrivesWithinAFewFrames()
    {
        NotificationServices.ClearLocalNotifications();
        LocalNotification notification = new LocalNotification();
        notification.alertBody = "Hi";
        NotificationServices.PresentLocalNotificationNow(notification);
        int frames = 0;
        while (NotificationServices.localNotificationCount == 0)
        {
            Assert.IsTrue(++frames < 5, "not delivered");
            yield return null;
        }
        Assert.AreEqual(1, NotificationServices.localNotificationCount);
        Assert.AreEqual("Hi", NotificationServices.GetLocalNotification(0).alertBody);
        Assert.Throws<VornaException>(() => NotificationServices.GetLocalNotification(1));
        Assert.Throws<VornaException>(() => NotificationServices.GetLocalNotification(-1));
        NotificationServices.ClearLocalNotifications();
        Assert.AreEqual(0, NotificationServices.localNotificationCount);
    }

    [Test]
    public IEnumerator AScheduledNotificationArrivesAtItsFireDateAndLeavesTheScheduledList()
    {
        NotificationServices.ClearLocalNotifications();
        NotificationServices.CancelAllLocalNotifications();
        Assert.AreEqual(0, NotificationServices.scheduledLocalNotifications.Length);
        LocalNotification later = new LocalNotification();
        later.alertBody = "later";
        later.fireDate = DateTime.Now.AddSeconds(1);
        LocalNotification cancelled = new LocalNotification();
        cancelled.alertBody = "cancelled";
        cancelled.fireDate = DateTime.Now.AddSeconds(1);
        float start = Time.realtimeSinceStartup;
        NotificationServices.ScheduleLocalNotification(later);
        NotificationServices.ScheduleLocalNotification(cancelled);
        LocalNotification[] scheduled = NotificationServices.scheduledLocalNotifications;
        Assert.AreEqual(2, scheduled.Length);
        Assert.AreEqual("later", scheduled[0].alertBody);
        NotificationServices.CancelLocalNotification(cancelled);
        Assert.AreEqual(1, NotificationServices.scheduledLocalNotifications.Length);

        foreach (object step in FramesUntil(() => NotificationServices.localNotificationCount > 0, 2.5f))
            yield return step;
        float waited = Time.realtimeSinceStartup - start;
        Assert.IsTrue(waited > 0.8f && waited < 2.0f, "arrived after " + waited);
        Assert.AreEqual("later", NotificationServices.GetLocalNotification(0).alertBody);
        Assert.AreEqual(0, NotificationServices.scheduledLocalNotifications.Length);
        for (int i = 0; i < 3; i++)
            yield return null;
        Assert.AreEqual(1, NotificationServices.localNotificationCount, "the cancelled one arrived");
        NotificationServices.ClearLocalNotifications();
    }

    [Test]
    public void UserInfoReadsBackEqual()
    {
        LocalNotification notification = new LocalNotification();
        Assert.AreEqual(0, notification.userInfo.Count);
        DateTime when = new DateTime(2020, 5, 17, 10, 30, 15, 250, DateTimeKind.Utc);
        Hashtable inner = new Hashtable();
        inner["k"] = "v";
        Hashtable info = new Hashtable();
        info["s"] = "x";
        info["n"] = 5;
        info["d"] = 2.5;
        info["t"] = when;
        info["b"] = new byte[] { 1, 2 };
        info["l"] = inner;
        info["q"] = 1L << 40;
        info["f"] = 0.25f;
        info["y"] = true;
        info["skipped"] = null;
        info["a"] = new ArrayList { "one", 2, null };
        info["e"] = new ArrayList();
        notification.userInfo = info;

        IDictionary back = notification.userInfo;
        Assert.IsTrue(back is Hashtable);
        Assert.AreEqual(11, back.Count);
        Assert.AreEqual("x", back["s"]);
        Assert.AreEqual(5, (int)back["n"]);
        Assert.AreEqual(2.5, (double)back["d"]);
        Assert.AreEqual(1L << 40, (long)back["q"]);
        Assert.AreEqual(0.25f, (float)back["f"]);
        Assert.AreEqual(true, (bool)back["y"]);
        Assert.IsTrue(Math.Abs((((DateTime)back["t"]) - when).Ticks) < 10, "date " + ((DateTime)back["t"]).Ticks + " vs " + when.Ticks);
        ArrayList bytes = (ArrayList)back["b"];
        Assert.AreEqual(2, bytes.Count);
        Assert.AreEqual((byte)1, (byte)bytes[0]);
        Assert.AreEqual((byte)2, (byte)bytes[1]);
        Assert.AreEqual("v", ((IDictionary)back["l"])["k"]);
        ArrayList list = (ArrayList)back["a"];
        Assert.AreEqual(2, list.Count);
        Assert.AreEqual("one", list[0]);
        Assert.AreEqual(2, (int)list[1]);
        Assert.AreEqual(0, ((ArrayList)back["e"]).Count);
        Assert.IsFalse(back.Contains("skipped"));
    }

    [Test]
    public void BadUserInfoRaisesAndKeepsTheOldOne()
    {
        LocalNotification notification = new LocalNotification();
        Hashtable good = new Hashtable();
        good["kept"] = "yes";
        notification.userInfo = good;

        Hashtable integerKey = new Hashtable();
        integerKey[1] = "one";
        VornaException e = Assert.Throws<VornaException>(() => notification.userInfo = integerKey);
        Assert.AreEqual("Invalid key/value type.", e.Message);

        Hashtable unknownKind = new Hashtable();
        unknownKind["v"] = new Vector3(1, 2, 3);
        Assert.Throws<VornaException>(() => notification.userInfo = unknownKind);

        Hashtable selfContaining = new Hashtable();
        selfContaining["me"] = selfContaining;
        Assert.AreEqual("Invalid key/value type.", Assert.Throws<VornaException>(() => notification.userInfo = selfContaining).Message);
        ArrayList loop = new ArrayList();
        loop.Add(loop);
        Hashtable viaList = new Hashtable();
        viaList["l"] = loop;
        Assert.Throws<VornaException>(() => notification.userInfo = viaList);

        ArrayList mixedBytes = new ArrayList { (byte)1, "two" };
        Hashtable withMixed = new Hashtable();
        withMixed["b"] = mixedBytes;
        Assert.Throws<VornaException>(() => notification.userInfo = withMixed);

        Assert.AreEqual(1, notification.userInfo.Count);
        Assert.AreEqual("yes", notification.userInfo["kept"]);
    }

    [Test]
    public IEnumerator RemoteRegistrationFailsAfterAFrameWithoutAToken()
    {
        NotificationServices.RegisterForRemoteNotificationTypes((RemoteNotificationType)7);
        Assert.IsNull(NotificationServices.registrationError);
        foreach (object step in FramesUntil(() => NotificationServices.registrationError != null, 5))
            yield return step;
        Assert.AreEqual("remote notifications are not supported on this platform", NotificationServices.registrationError);
        Assert.IsNull(NotificationServices.deviceToken);
        Assert.AreEqual(RemoteNotificationType.None, NotificationServices.enabledRemoteNotificationTypes);
        Assert.AreEqual(0, NotificationServices.remoteNotificationCount);
        Assert.Throws<VornaException>(() => NotificationServices.GetRemoteNotification(0));
        NotificationServices.UnregisterForRemoteNotifications();
        Assert.IsNull(NotificationServices.registrationError);
    }

    [Test]
    public void RepeatCalendarOutsideTheTableChangesNothing()
    {
        LocalNotification notification = new LocalNotification();
        Assert.AreEqual(CalendarIdentifier.GregorianCalendar, notification.repeatCalendar);
        notification.repeatCalendar = CalendarIdentifier.HebrewCalendar;
        Assert.AreEqual(CalendarIdentifier.HebrewCalendar, notification.repeatCalendar);
        notification.repeatCalendar = (CalendarIdentifier)11;
        notification.repeatCalendar = (CalendarIdentifier)(-1);
        Assert.AreEqual(CalendarIdentifier.HebrewCalendar, notification.repeatCalendar);
        notification.repeatCalendar = CalendarIdentifier.ISO8601Calendar;
        Assert.AreEqual(CalendarIdentifier.ISO8601Calendar, notification.repeatCalendar);
        notification.repeatInterval = CalendarUnit.Day;
        Assert.AreEqual(CalendarUnit.Day, notification.repeatInterval);
    }

    [Test]
    public void PropertiesAndNullStrings()
    {
        LocalNotification notification = new LocalNotification();
        Assert.IsNull(notification.alertBody);
        Assert.IsNull(notification.timeZone);
        Assert.IsTrue(notification.hasAction);
        notification.alertAction = "Open";
        notification.alertLaunchImage = "launch.png";
        notification.soundName = LocalNotification.defaultSoundName;
        notification.timeZone = "Europe/Paris";
        notification.applicationIconBadgeNumber = 3;
        notification.hasAction = false;
        Assert.AreEqual("Open", notification.alertAction);
        Assert.AreEqual("launch.png", notification.alertLaunchImage);
        Assert.AreEqual("UILocalNotificationDefaultSoundName", notification.soundName);
        Assert.AreEqual("Europe/Paris", notification.timeZone);
        Assert.AreEqual(3, notification.applicationIconBadgeNumber);
        Assert.IsFalse(notification.hasAction);
        notification.alertAction = null;
        Assert.IsNull(notification.alertAction);
        DateTime when = new DateTime(2030, 1, 2, 3, 4, 5, DateTimeKind.Utc);
        notification.fireDate = when;
        Assert.AreEqual(when, notification.fireDate);
    }
}

// The player has no ad service: every query gives its default and nothing pauses.
[TestFixture]
public class AdTests
{
    [Test]
    public void WithoutTheAdClassesEveryQueryGivesItsDefault()
    {
        ADBannerView banner = new ADBannerView();
        banner.Show();
        banner.autoPosition = 2;
        banner.autoSize = true;
        banner.position = new Vector2(5, 6);
        banner.requiredSizeIdentifiers = new ADSizeIdentifier[] { ADSizeIdentifier.Portrait, (ADSizeIdentifier)9 };
        Assert.IsFalse(banner.visible);
        Assert.IsFalse(banner.loaded);
        Assert.IsFalse(banner.actionInProgress);
        Assert.IsNull(banner.error);
        Assert.IsTrue(banner.autoSize);
        Assert.AreEqual(2, banner.autoPosition);
        Assert.AreEqual(Vector2.zero, banner.position);
        Assert.AreEqual(0, (int)banner.currentSizeIdentifier);
        Assert.AreEqual(0, banner.requiredSizeIdentifiers.Length);
        Assert.AreEqual(Vector2.zero, ADBannerView.GetSizeFromSizeIdentifier(ADSizeIdentifier.Landscape));
        banner.CancelAction();

        ADInterstitialAd ad = new ADInterstitialAd();
        Assert.IsFalse(ad.loaded);
        Assert.IsFalse(ad.visible);
        Assert.IsFalse(ad.actionInProgress);
        Assert.IsNull(ad.error);
        Assert.IsFalse(ad.Present());
        ad.CancelAction();
    }
}

// Movies end at once without a decoder (the error is logged) and the game goes on.
[TestFixture]
public class HandheldMovieTests
{
    [Test]
    public IEnumerator AMovieRequestIsTrueAndTheGameResumes()
    {
        Assert.IsTrue(Handheld.PlayFullScreenMovie("intro.mp4", Color.black, FullScreenMovieControlMode.CancelOnInput, FullScreenMovieScalingMode.AspectFit));
        Assert.IsTrue(Handheld.PlayFullScreenMovie("second.mp4", Color.black, FullScreenMovieControlMode.Full, FullScreenMovieScalingMode.None));
        int start = Time.frameCount;
        for (int i = 0; i < 5; i++)
            yield return null;
        Assert.IsTrue(Time.frameCount > start);
        iPhoneUtils.PlayMovieURL("http://h/x", Color.white);
        for (int i = 0; i < 5; i++)
            yield return null;
        Handheld.Vibrate();
        bool buffer = Handheld.use32BitDisplayBuffer;
        Handheld.use32BitDisplayBuffer = !buffer;
        Assert.AreEqual(!buffer, Handheld.use32BitDisplayBuffer);
        Handheld.use32BitDisplayBuffer = buffer;
    }

    [Test]
    public IEnumerator AMovieSendsPauseAndThenResume()
    {
        EngineTestRunner.pauses.Clear();
        Assert.IsTrue(Handheld.PlayFullScreenMovie("intro.mp4", Color.black));
        float start = Time.realtimeSinceStartup;
        while (EngineTestRunner.pauses.Count < 2)
        {
            Assert.IsTrue(Time.realtimeSinceStartup - start < 5f, "the game did not resume");
            yield return null;
        }
        Assert.IsTrue(EngineTestRunner.pauses[0], "paused first");
        Assert.IsFalse(EngineTestRunner.pauses[1], "then resumed");
    }
}
