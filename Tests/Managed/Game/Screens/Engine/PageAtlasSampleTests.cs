using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using VornaEngine;
using VornaTest;

// The game sample's pages a player reaches from home, offline, in runs of their own (with
// --test-hooks). The atlas (VORNA_SAMPLE_ATLAS=1): each page is opened by the touch a player
// makes, captured as atlas-NAME.png in the documents folder with the texts it draws beside it
// (atlas-NAME.texts, for the drive's contrast check), and left by its own way back, which must
// lead home within three touches; every text must fit its box. The explorer
// (VORNA_SAMPLE_EXPLORE=1): on every page each pressable widget is pressed in a seeded order, the
// page opened again between presses on the tabs lit when it was first opened; then, for each tab
// (a radio button) whose press shows widgets not pressed yet, those widgets the same way, the page
// brought to that tab between presses (tabs such a tab shows too, one level down). Each press must
// change what the page shows and leave a way home within three presses, and each widget must be
// there to press. A fault names the page, the tab and the widget.
[TestFixture]
public class PageAtlasSampleTests
{
    // A page of the atlas: its name, the touch on home (or the page the explorer starts from) that
    // opens it (none where x is negative: the page itself), one on the page, a tab, where thenX is
    // not negative, and the touch that leads back.
    internal struct Entry
    {
        public readonly string name;
        public readonly float x, y, backX, backY, thenX, thenY;
        // More touches after those, (x, y, frames waited after it) each, and the touches, (x, y)
        // each, that answer what they opened before the way back.
        public readonly float[] more, answers;

        public Entry(string name, float x, float y, float backX, float backY, float thenX = -1, float thenY = -1,
                     float[] more = null, float[] answers = null)
        {
            this.name = name;
            this.x = x;
            this.y = y;
            this.backX = backX;
            this.backY = backY;
            this.thenX = thenX;
            this.thenY = thenY;
            this.more = more ?? new float[0];
            this.answers = answers ?? new float[0];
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
        // Home's Shop at (60, 216), 200 x 120; the explorer presses the mall's Back.
        new Entry("mall", 160, 340, BarHomeX, BarHomeY),
        // Home's Upgrade at (540, 56), 200 x 120.
        new Entry("upgrade", 640, 180, BarHomeX, BarHomeY),
        // Home's Ranking and Notices at (420, 8) and (550, 8) of its side panel at (0, 424), 120 x 48.
        new Entry("ranking", 480, 456, BarHomeX, BarHomeY),
        new Entry("notices", 610, 456, BarHomeX, BarHomeY),
        // Home's Events at (20, 8) of the side panel, 120 x 48.
        new Entry("events", 80, 456, BarHomeX, BarHomeY),
        // The menu bar's entries that open a page.
        BarEntry("map", 1), BarEntry("list", 2), BarEntry("versus", 5), BarEntry("rank", 6), BarEntry("friends", 7), BarEntry("cards", 8),
        BarEntry("record", 9), BarEntry("bonus", 10), BarEntry("quests", 11), BarEntry("lottery", 12), BarEntry("fusion", 13),
        // The upgrade menu's third button, at (60, 160) of its panel at (360, 200), 120 x 48: the shard
        // upgrades, whose Back is at (800, 2) of its tab bar at (0, 64), 140 x 44.
        new Entry("shards", 640, 180, 870, 88, 480, 384),
    };

    // The pop-up's OK, Cancel and single OK (its dialog at (180, 160), buttons 160 x 80 at (100,
    // 220), (340, 220) and (220, 220)) and the not-enough overlay's Close ((440, 330) of its panel at
    // (180, 120), 120 x 48).
    const float OkX = 360, CancelX = 600, SingleX = 480, AnswerY = 420, ShopCloseX = 680, ShopCloseY = 474;
    // The store page's big offer's Buy at (140, 390) of the page at (40, 124), 100 x 40.
    const float StoreBuyX = 230, StoreBuyY = 534;

    // What a player meets in the order played, after the other pages (the purchase changes the
    // currency bar): the lottery's Draw at (230, 470), 160 x 56, with no gems, the shop overlay for
    // gems; the Limited tab (626, 96) and its second row's Buy at (650, 20) of row 1 (rows 84 apart
    // from (100, 140)), 400 gold with 100, the overlay's exchange for gold; the store page's offer
    // asked about and bought through the store's sandbox; with those gems a lottery draw, the
    // prize's details closed by a touch on their backdrop and the result; the day's free card pick:
    // the faces, the shuffle, the middle card (385, 60) of its panel at (0, 64), 180 x 250, turned.
    static readonly Entry[] PlayedPages =
    {
        new Entry("shop-purchase", 64 * 12 + 32, BarHomeY, BarHomeX, BarHomeY, 310, 498, null, new[] { ShopCloseX, ShopCloseY }),
        new Entry("shop-exchange", 160, 340, BarHomeX, BarHomeY, 626, 96, new[] { 800f, 264, 10 }, new[] { ShopCloseX, ShopCloseY }),
        new Entry("store-confirm", 160, 340, BarHomeX, BarHomeY, 722, 96, new[] { StoreBuyX, StoreBuyY, 10 }, new[] { CancelX, AnswerY }),
        new Entry("store-bought", 160, 340, BarHomeX, BarHomeY, 722, 96, new[] { StoreBuyX, StoreBuyY, 10, OkX, AnswerY, 30 },
                  new[] { SingleX, AnswerY }),
        new Entry("lottery-result", 64 * 12 + 32, BarHomeY, BarHomeX, BarHomeY, 310, 498, new[] { 930f, 40, 20 }, new[] { SingleX, AnswerY }),
        new Entry("cards-result", 64 * 8 + 32, BarHomeY, BarHomeX, BarHomeY, -1, -1, new[] { 475f, 249, 70 }),
    };

    // Frames before the lottery's wheel shows the prize (its spin and hold, 4 s at 30 frames a
    // second) and before the card pick's cards may be picked (their faces and shuffle, 4 s).
    const int LotterySpinFrames = 125, CardShuffleFrames = 130;

    static readonly Entry Home = new Entry("home", -1, -1, BarHomeX, BarHomeY);

    // Pages the atlas captures behind a tab of an atlas page (or a page it leads to): the record page's Stats tab at
    // (130, 0) of its footer at (30, 72), 120 x 48; the mall's Store and Tier tabs at (676, 0) and
    // (868, 0) of its tab bar at (0, 72), 92 x 48 (and its Use tab); the bonus page's first membership track at
    // (260, 0) and the quests page's Collection tab at (130, 0) of their tab bars at (30, 72),
    // 120 x 40.
    static readonly Entry[] TabPages =
    {
        new Entry("record-stats", 64 * 9 + 32, BarHomeY, BarHomeX, BarHomeY, 220, 96),
        new Entry("mall-store", 160, 340, BarHomeX, BarHomeY, 722, 96), new Entry("mall-tier", 160, 340, BarHomeX, BarHomeY, 914, 96),
        // The mall's Use tab at (388, 0), which offers nothing in the sample (it says so), and its Limited tab at (580, 0).
        new Entry("mall-use", 160, 340, BarHomeX, BarHomeY, 434, 96), new Entry("mall-limited", 160, 340, BarHomeX, BarHomeY, 626, 96),
        new Entry("bonus-member", 64 * 10 + 32, BarHomeY, BarHomeX, BarHomeY, 350, 92),
        new Entry("quests-collection", 64 * 11 + 32, BarHomeY, BarHomeX, BarHomeY, 220, 92),
        // The chapter map's Hard tab at (220, 16) of its panel at (0, 64), 160 x 64; its chapter 1
        // at (240, 160), 320 x 120: the stage screen on the competition's tower, and after its Next
        // at (240, 272) of the page at (0, 64), 120 x 48, on the first army battle.
        new Entry("map-hard", 64 + 32, BarHomeY, BarHomeX, BarHomeY, 300, 112),
        new Entry("stage-tower", 64 + 32, BarHomeY, BarHomeX, BarHomeY, 300, 112, new[] { 400f, 220, 10 }),
        new Entry("stage-army", 64 + 32, BarHomeY, BarHomeX, BarHomeY, 300, 112, new[] { 400f, 220, 10, 300, 360, 10 }),
    };

    internal static Entry BarEntry(string name, int n)
    {
        return new Entry(name, 64 * n + 32, BarHomeY, BarHomeX, BarHomeY);
    }

    [Test]
    public IEnumerator EveryPageOpensAndLeadsHome()
    {
        return SampleDrive.Flat(Drive());
    }

    [Test]
    public IEnumerator EveryButtonOfEveryPageAnswers()
    {
        return SampleDrive.Flat(Explore());
    }

    internal static bool AtHome()
    {
        GUIManager manager = GUIManager.GetInstance();
        return SampleDrive.PageUp(GUIHomeStateHandler.ScreenName) && manager != null && !manager.modal;
    }

    // Opens the page from home; false in opened[0] when home stays.
    internal static IEnumerator Open(Entry page, bool[] opened)
    {
        return Open(page, opened, AtHome);
    }

    // Opens the page from the page where atBase holds; false in opened[0] when that page stays.
    static IEnumerator Open(Entry page, bool[] opened, Func<bool> atBase)
    {
        opened[0] = true;
        if (page.x < 0)
            yield break;
        yield return SampleDrive.Touch(page.x, page.y);
        for (int i = 0; atBase() && i < 60; i++)
            yield return null;
        opened[0] = !atBase();
        for (int i = 0; i < 10; i++)
            yield return null;
        if (page.thenX >= 0 && opened[0])
        {
            yield return SampleDrive.Touch(page.thenX, page.thenY);
            for (int i = 0; i < 10; i++)
                yield return null;
        }
        if (!opened[0])
            yield break;
        if (page.name == "lottery-result" || page.name == "cards-result")
            for (int i = 0; i < (page.name == "lottery-result" ? LotterySpinFrames : CardShuffleFrames); i++)
                yield return null;
        for (int k = 0; k + 2 < page.more.Length; k += 3)
        {
            yield return SampleDrive.Touch(page.more[k], page.more[k + 1]);
            for (int i = 0; i < page.more[k + 2]; i++)
                yield return null;
        }
    }

    static IEnumerator Drive()
    {
        if (Environment.GetEnvironmentVariable("VORNA_SAMPLE_ATLAS") != "1")
            yield break;
        yield return SampleDrive.StartUpNamed();
        GameDataManager data = GameDataManager.Instance;
        Assert.IsTrue(data.Save(), "the save is written");
        yield return SampleDrive.ToHome();
        List<string> trapped = new List<string>(), misfits = new List<string>();
        bool[] opened = new bool[1];
        // VORNA_SAMPLE_ATLAS_PAGES: only the pages it names (the driver checks of a slower GL).
        string[] only = (Environment.GetEnvironmentVariable("VORNA_SAMPLE_ATLAS_PAGES") ?? "").Split(new[] { ' ', ',' }, StringSplitOptions.RemoveEmptyEntries);
        foreach (Entry page in new[] { Home }.Concat(Pages).Concat(TabPages).Concat(PlayedPages).Where(e => only.Length == 0 || only.Contains(e.name)))
        {
            yield return Open(page, opened);
            if (!opened[0])
            {
                trapped.Add(page.name + ": its touch on home opened nothing");
                continue;
            }
            string shown = SampleDrive.ActivePages();
            yield return CaptureAtlasPage(page.name, misfits);
            for (int k = 0; k + 1 < page.answers.Length; k += 2)
            {
                yield return SampleDrive.Touch(page.answers[k], page.answers[k + 1]);
                for (int i = 0; i < 10; i++)
                    yield return null;
            }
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
        Assert.AreEqual("", string.Join("; ", misfits.Distinct().ToArray()), "texts that do not fit their boxes");
    }

    // The page up captured as atlas-NAME.png with the texts it draws beside it (atlas-NAME.texts);
    // each text that does not fit its box goes to misfits.
    internal static IEnumerator CaptureAtlasPage(string name, List<string> misfits)
    {
        List<PageWidgets.Text> texts = new List<PageWidgets.Text>();
        yield return PageWidgets.DrawnTexts(texts);
        yield return SampleDrive.Capture("atlas-" + name + ".png");
        File.WriteAllLines(Path.Combine(SampleDrive.DocumentsFolder(), "atlas-" + name + ".texts"), texts.Select(PageWidgets.Line).ToArray());
        foreach (PageWidgets.Text t in texts)
        {
            string misfit = PageWidgets.Misfit(t);
            if (misfit != null)
                misfits.Add(name + ": " + t.widget + " \"" + t.text + "\" " + misfit);
        }
    }

    // Home's buttons that start a battle, which the battle runs play.
    static readonly string[] Battles = { "HomeSide/QuickStart", "HomeSide/Last" };
    // The ways back a person takes, in the order tried: a pop-up's or overlay's close (a rolling
    // text closes on a touch), then Back, then the menu bar's Home.
    static readonly string[] WaysBack = { "Close", "CloseButton", "Right", "Single", "No", "Cancel", "CancelChoice", GUIBackdrop.TextWidgetName,
                                          "Back", "BackButton", "AllyBackButton", "Leave", "Nav0" };
    // Pressing the menu bar's entry of the page one is on changes nothing, as a person expects.
    static readonly string[] Here = { "MenuBar/Nav0" };

    // What the page shows: its layout and the texts of a frame, digits masked where they tick; and
    // the web pages it opened, which the system shows.
    static IEnumerator Fingerprint(string[] into, bool maskDigits)
    {
        List<PageWidgets.Text> texts = new List<PageWidgets.Text>();
        yield return PageWidgets.DrawnTexts(texts);
        string shown = PageWidgets.Layout() + "\nopened addresses " + VornaTestHooks.OpenedURLCount() + "\n" + string.Join("\n", texts.Select(t => t.text + " @" + t.box).ToArray());
        into[0] = maskDigits ? System.Text.RegularExpressions.Regex.Replace(shown, "[0-9]+", "#") : shown;
    }

    static string Where()
    {
        return (SampleDrive.ActivePages() + SampleDrive.ActiveOverlays()).Trim();
    }

    // Presses ways back until the page where atBase holds, at most presses times; the names
    // pressed go to taken. A way back that changes nothing is not taken again.
    static IEnumerator WayHome(Func<bool> atBase, int presses, List<string> taken)
    {
        List<string> dead = new List<string>();
        for (int n = 0; !atBase() && n < presses; n++)
        {
            List<PageWidgets.Pressable> shown = PageWidgets.Pressables(true);
            PageWidgets.Pressable? back = null;
            foreach (string name in WaysBack)
            {
                foreach (PageWidgets.Pressable p in shown)
                    if (p.name.Substring(p.name.IndexOf('/') + 1) == name && !dead.Contains(p.name))
                    {
                        back = p;
                        break;
                    }
                if (back != null)
                    break;
            }
            if (back == null)
            {
                taken.Add("no way back on " + Where());
                yield break;
            }
            taken.Add(back.Value.name);
            string before = PageWidgets.Layout();
            yield return SampleDrive.Touch(back.Value.rect.center.x, back.Value.rect.center.y);
            for (int i = 0; !atBase() && i < 60; i++)
                yield return null;
            for (int i = 0; !atBase() && i < 5; i++)
                yield return null;
            if (PageWidgets.Layout() == before)
                dead.Add(back.Value.name);
        }
    }

    // How deep tabs a tab reveals are opened in turn (the quests page's filters lie under its
    // collection tab).
    const int TabDepth = 2;

    // A page as the explorer opens it again: from home, on the tabs lit when it was first
    // listed, then on the tabs of path pressed in turn, then on the tabs of other panels that
    // were lit once the path was pressed (a tab's page of its own tabs).
    sealed class Visit
    {
        public Entry page;
        public List<PageWidgets.Pressable> lit, path = new List<PageWidgets.Pressable>(), after = new List<PageWidgets.Pressable>();
        public List<PageWidgets.Pressable> widgets;

        public string Name()
        {
            return page.name + (path.Count == 0 ? "" : ", tab " + string.Join(" > ", path.Select(t => t.name).ToArray()));
        }
    }

    // What one exploration gathers across the pages, and the page it starts each from and leads
    // back to (home, or the login page for the pages before it) with the widgets it leaves to
    // other runs (those that start a battle).
    internal sealed class Exploration
    {
        public Func<bool> atBase = AtHome;
        // What a page waits for once opened, before it is looked at (the server's answer); none: nothing.
        public Func<IEnumerator> settle;
        public string[] unpressed = Battles;
        public System.Random order;
        public List<string> faults = new List<string>();
        public string[] print = new string[1];
        public bool[] opened = new bool[1];
        public int pressed, tabVisits;
    }

    static List<PageWidgets.Pressable> Explorable(Entry page, Exploration run)
    {
        return PageWidgets.Pressables().Where(b => page.name == "home" || !b.bar)
            .Where(b => Array.IndexOf(run.unpressed, b.name) < 0 && Array.IndexOf(Here, b.name) < 0).ToList();
    }

    static void Shuffle(List<PageWidgets.Pressable> list, System.Random order)
    {
        for (int i = list.Count - 1; i > 0; i--)
        {
            int j = order.Next(i + 1);
            PageWidgets.Pressable swap = list[i];
            list[i] = list[j];
            list[j] = swap;
        }
    }

    static IEnumerator Press(PageWidgets.Pressable p)
    {
        yield return SampleDrive.Touch(p.rect.center.x, p.rect.center.y);
        for (int i = 0; i < 4; i++)
            yield return null;
    }

    static string PanelOf(PageWidgets.Pressable tab)
    {
        return tab.name.Substring(0, tab.name.IndexOf('/'));
    }

    // The page opened again keeps what earlier presses chose (a tab, a slot): its lit tabs are
    // pressed again where they are not lit, the path's over those of their panels.
    static IEnumerator Restore(Visit visit)
    {
        List<string> pathPanels = visit.path.Select(PanelOf).ToList();
        foreach (PageWidgets.Pressable tab in visit.lit.Where(t => !pathPanels.Contains(PanelOf(t))).Concat(visit.path)
                     .Concat(visit.after.Where(t => !pathPanels.Contains(PanelOf(t)))))
        {
            PageWidgets.Pressable now = PageWidgets.Pressables().FirstOrDefault(b => b.name == tab.name);
            if (now.name != null)
                yield return Press(now);
        }
    }

    // Presses each widget of the visit in a seeded order, the page opened again between presses;
    // a tab whose press shows widgets not seen yet on the page adds a visit to it to tabs.
    static IEnumerator ExploreVisit(Visit visit, bool ticking, HashSet<string> seen, List<Visit> tabs, Exploration run)
    {
        Shuffle(visit.widgets, run.order);
        bool restored = false;
        if (visit.path.Count > 0)
        {
            run.tabVisits++;
            yield return Restore(visit);
            restored = true;
            yield return Ticking(run.print, ticking);
            ticking = run.print[0] == "ticking";
        }
        foreach (PageWidgets.Pressable listed in visit.widgets)
        {
            // On the first tabs a widget is pressed where it is now, the page restored only when
            // an earlier press hid it; under a tab the page is always brought to it.
            if (visit.path.Count > 0 && !restored)
                yield return Restore(visit);
            PageWidgets.Pressable button = PageWidgets.Pressables().FirstOrDefault(b => b.name == listed.name);
            if (button.name == null && visit.path.Count == 0)
            {
                yield return Restore(visit);
                button = PageWidgets.Pressables().FirstOrDefault(b => b.name == listed.name);
            }
            restored = false;
            if (button.name == null)
            {
                run.faults.Add(visit.Name() + ": " + listed.name + " is not shown once the page is opened again on "
                               + (visit.path.Count == 0 ? "its first tabs" : "that tab"));
                continue;
            }
            run.pressed++;
            yield return Fingerprint(run.print, ticking);
            string before = run.print[0];
            yield return SampleDrive.Touch(button.rect.center.x, button.rect.center.y);
            // Looked at often: a toast shows for a second only.
            bool changed = false;
            for (int wait = 0; wait < 12 && !changed; wait++)
            {
                for (int i = 0; i < (wait == 0 ? 2 : 4); i++)
                    yield return null;
                yield return Fingerprint(run.print, ticking);
                changed = run.print[0] != before;
            }
            if (!changed)
            {
                GUIPopupQueue popups = GUIPopupQueue.GetInstance();
                // A chosen option pressed again (a switch's On when it is on) rightly changes nothing.
                if (!button.chosen)
                    run.faults.Add(visit.Name() + ": " + button.name + " did nothing (up: " + Where() + ", pop-ups waiting: "
                                   + (popups != null && popups.queue != null ? popups.queue.Count : 0) + ")");
                // Nothing changed: the page is as it was.
                restored = true;
                continue;
            }
            if (button.tab && visit.path.Count < TabDepth)
            {
                for (int i = 0; i < 10; i++)
                    yield return null;
                List<PageWidgets.Pressable> revealed = Explorable(visit.page, run).Where(b => !seen.Contains(b.name)).ToList();
                if (revealed.Count > 0)
                {
                    foreach (PageWidgets.Pressable b in revealed)
                        seen.Add(b.name);
                    List<string> panels = visit.lit.Concat(visit.path).Concat(visit.after).Select(PanelOf).Concat(new[] { PanelOf(button) }).ToList();
                    tabs.Add(new Visit { page = visit.page, lit = visit.lit, path = visit.path.Concat(new[] { button }).ToList(),
                                         after = visit.after.Concat(PageWidgets.LitTabs().Where(t => !panels.Contains(PanelOf(t)))).ToList(),
                                         widgets = revealed });
                }
            }
            string reached = Where();
            List<string> taken = new List<string>();
            yield return WayHome(run.atBase, 3, taken);
            if (!run.atBase())
            {
                run.faults.Add(visit.Name() + ": " + button.name + " led to " + reached + ", from where three presses ("
                               + string.Join(", ", taken.ToArray()) + ") did not lead home but to " + Where());
                yield return WayHome(run.atBase, 10, taken);
                Assert.IsTrue(run.atBase(), "the explorer could not get home again; so far: " + string.Join("; ", run.faults.ToArray()));
            }
            yield return Open(visit.page, run.opened, run.atBase);
            if (run.settle != null)
                yield return run.settle();
            Assert.IsTrue(run.opened[0], visit.page.name + " did not open again after " + button.name);
        }
    }

    // "ticking" in into[0] when what the page shows changes by itself within 1.5 s (or ticking
    // was already known).
    static IEnumerator Ticking(string[] into, bool known)
    {
        into[0] = "ticking";
        if (known)
            yield break;
        yield return Fingerprint(into, false);
        string first = into[0];
        for (int i = 0; i < 45; i++)
            yield return null;
        yield return Fingerprint(into, false);
        into[0] = into[0] != first ? "ticking" : "still";
    }

    static IEnumerator Explore()
    {
        if (Environment.GetEnvironmentVariable("VORNA_SAMPLE_EXPLORE") != "1")
            yield break;
        string seedText = Environment.GetEnvironmentVariable("VORNA_SAMPLE_EXPLORE_SEED");
        int seed = string.IsNullOrEmpty(seedText) ? 129 : int.Parse(seedText);
        Debug.Log("PageExplorer: presses in the order of seed " + seed);
        Exploration run = new Exploration { order = new System.Random(seed) };
        yield return SampleDrive.StartUpNamed();
        Assert.IsTrue(GameDataManager.Instance.Save(), "the save is written");
        yield return SampleDrive.ToHome();
        yield return ExplorePages(new[] { Home }.Concat(Pages), run);
        Debug.Log("PageExplorer: " + run.pressed + " presses on " + (Pages.Length + 1) + " pages and " + run.tabVisits + " of their tabs");
        Assert.AreEqual("", string.Join("; ", run.faults.ToArray()));
    }

    // Each page opened from the run's first page and explored there, its tabs after it; the run
    // back on its first page after each.
    internal static IEnumerator ExplorePages(IEnumerable<Entry> pages, Exploration run)
    {
        foreach (Entry page in pages)
        {
            yield return Open(page, run.opened, run.atBase);
            if (!run.opened[0])
            {
                run.faults.Add(page.name + ": its touch opened nothing");
                continue;
            }
            if (run.settle != null)
                yield return run.settle();
            yield return Ticking(run.print, false);
            bool ticking = run.print[0] == "ticking";
            Visit visit = new Visit { page = page, lit = PageWidgets.LitTabs(), widgets = Explorable(page, run) };
            HashSet<string> seen = new HashSet<string>(visit.widgets.Select(b => b.name).Concat(visit.lit.Select(t => t.name)));
            List<Visit> tabs = new List<Visit>();
            yield return ExploreVisit(visit, ticking, seen, tabs, run);
            for (int n = 0; n < tabs.Count; n++)
                yield return ExploreVisit(tabs[n], ticking, seen, tabs, run);
            List<string> home = new List<string>();
            yield return WayHome(run.atBase, 3, home);
            if (!run.atBase())
                run.faults.Add(page.name + ": three presses (" + string.Join(", ", home.ToArray()) + ") did not lead back but to " + Where());
            yield return WayHome(run.atBase, 10, home);
            Assert.IsTrue(run.atBase(), "the explorer could not get back again; so far: " + string.Join("; ", run.faults.ToArray()));
        }
    }
}
