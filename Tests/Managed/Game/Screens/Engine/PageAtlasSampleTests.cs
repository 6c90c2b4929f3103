using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's pages a player reaches from home, offline, in a run of their own
// (VORNA_SAMPLE_ATLAS=1, with --test-hooks): each is opened by the touch a player makes, captured
// as atlas-NAME.png in the documents folder, and left by its own way back, which must lead home
// within three touches. A page that does not open, or traps the player, fails with its name.
[TestFixture]
public class PageAtlasSampleTests
{
    // A page of the atlas: its name, the touch on home that opens it and the touch that leads back.
    struct Entry
    {
        public readonly string name;
        public readonly float x, y, backX, backY;

        public Entry(string name, float x, float y, float backX, float backY)
        {
            this.name = name;
            this.x = x;
            this.y = y;
            this.backX = backX;
            this.backY = backY;
        }
    }

    // The menu bar's Home entry (the bar at (0, 568), entries 64 wide and 56 high at y 8).
    const float BarHomeX = 32, BarHomeY = 604;

    static readonly Entry[] Pages =
    {
        // Home's Options at (780, 16) of its panel at (0, 64); the overlay's Close at (460, 330) of its panel at (180, 120).
        new Entry("options", 840, 104, 700, 474),
        // Home's Team at (300, 56), 200 x 120.
        new Entry("team", 400, 180, BarHomeX, BarHomeY),
        // Home's Shop at (60, 216), 200 x 120; the mall's Back at (820, 8), 120 x 48.
        new Entry("mall", 160, 340, 880, 32),
        // Home's Upgrade at (540, 56), 200 x 120.
        new Entry("upgrade", 640, 180, BarHomeX, BarHomeY),
        // Home's Ranking and Notices at (420, 8) and (550, 8) of its side panel at (0, 424), 120 x 48.
        new Entry("ranking", 480, 456, BarHomeX, BarHomeY),
        new Entry("notices", 610, 456, BarHomeX, BarHomeY),
        // The menu bar's entries that open a page.
        BarEntry("map", 1), BarEntry("list", 2), BarEntry("versus", 5), BarEntry("rank", 6), BarEntry("cards", 8),
        BarEntry("record", 9), BarEntry("bonus", 10), BarEntry("quests", 11), BarEntry("lottery", 12), BarEntry("fusion", 13),
    };

    static Entry BarEntry(string name, int n)
    {
        return new Entry(name, 64 * n + 32, BarHomeY, BarHomeX, BarHomeY);
    }

    [Test]
    public IEnumerator EveryPageOpensAndLeadsHome()
    {
        return SampleDrive.Flat(Drive());
    }

    static bool AtHome()
    {
        GUIManager manager = GUIManager.GetInstance();
        return SampleDrive.PageUp(GUIHomeStateHandler.ScreenName) && manager != null && !manager.modal;
    }

    static IEnumerator Drive()
    {
        if (Environment.GetEnvironmentVariable("VORNA_SAMPLE_ATLAS") != "1")
            yield break;
        yield return SampleDrive.StartUpNamed();
        GameDataManager data = GameDataManager.Instance;
        Assert.IsTrue(data.Save(), "the save is written");
        yield return SampleDrive.ToHome();
        yield return SampleDrive.Capture("atlas-home.png");
        List<string> trapped = new List<string>();
        foreach (Entry page in Pages)
        {
            yield return SampleDrive.Touch(page.x, page.y);
            for (int i = 0; AtHome() && i < 60; i++)
                yield return null;
            if (AtHome())
            {
                trapped.Add(page.name + ": its touch on home opened nothing");
                continue;
            }
            for (int i = 0; i < 10; i++)
                yield return null;
            string shown = SampleDrive.ActivePages();
            yield return SampleDrive.Capture("atlas-" + page.name + ".png");
            for (int presses = 0; !AtHome() && presses < 3; presses++)
            {
                yield return SampleDrive.Touch(page.backX, page.backY);
                for (int i = 0; !AtHome() && i < 60; i++)
                    yield return null;
            }
            if (!AtHome())
                trapped.Add(page.name + " (" + shown.Trim() + "): its way back did not lead home, up:" + SampleDrive.ActivePages());
        }
        Assert.AreEqual("", string.Join("; ", trapped.ToArray()));
    }
}
