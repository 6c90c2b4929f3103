using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using VornaEngine;
using VornaTest;

// The game sample's character, supporter, weapon, shield, potion and ore drawn front and back with
// the sample's texts by the menu scene's card renderer, each over a black screen; with VORNA_CARD_CAPTURES naming a folder (the capture run of
// the sample's bundle, which holds three data scenes and the menu scene) the frames are written there.
// The same run checks the menu scene's upgrade screens and that every character's and supporter's
// front shows its body art in its frame.
[TestFixture]
public class GameSampleCardsTests
{
    public const string CaptureVariable = "VORNA_CARD_CAPTURES";
    static readonly string[] Names = { "character", "supporter", "item", "shield", "potion", "ore" };
    static readonly string[] Levels = { "GameData1", "GameData2", "GameData3", "Home" };
    const string TextsLevel = "CardTexts";
    const string TextsObjectName = "Card Texts";

    static string Folder
    {
        get { return Environment.GetEnvironmentVariable(CaptureVariable); }
    }

    static T Find<T>() where T : VornaEngine.Object
    {
        return VornaEngine.Object.FindObjectOfType(typeof(T)) as T;
    }

    static Texture2D Black()
    {
        Texture2D t = new Texture2D(4, 4);
        Color[] pixels = new Color[16];
        for (int i = 0; i < pixels.Length; ++i)
            pixels[i] = Color.black;
        t.SetPixels(pixels);
        t.Apply();
        return t;
    }

    // The data scenes and the menu scene, loaded once; the menu's GUI manager is kept from drawing.
    internal static IEnumerable Scenes()
    {
        if (GameObject.Find("Card Renderer") == null)
        {
            foreach (string level in Levels)
                Application.LoadLevelAdditive(level);
        }
        for (int frames = 0; frames < 100 && (GameObject.Find("Card Renderer") == null || Find<SupporterTableSet>() == null
                                              || Find<ItemTableSet>() == null || GUIManager.GetInstance() == null); frames++)
            yield return null;
        if (GUIManager.GetInstance() != null)
            GUIManager.GetInstance().enabled = false;
        SampleLessons.Skip();
    }

    // The menu scene's upgrade screens find their panels and widgets, and the detail overlay is the
    // root's overlay A with the card renderer.
    [Test]
    public IEnumerator TheMenuSceneHoldsTheUpgradeScreens()
    {
        if (string.IsNullOrEmpty(Folder))
            yield break;
        foreach (object f in Scenes())
            yield return f;
        GameObject gui = GameObject.Find("GUI");
        Assert.IsNotNull(gui, "the menu scene's GUI object");
        GUIUpgradeStateHandler upgrade = gui.GetComponent<GUIUpgradeStateHandler>();
        Assert.IsTrue(upgrade != null && gui.GetComponent<GUIUpgradeMenuStateHandler>() != null);
        Assert.IsTrue(upgrade.cardGroup != null && upgrade.cardGroupB != null && upgrade.upgradeGroup != null
                      && upgrade.effectGroup != null && upgrade.slotGroup != null, "the five panels");
        Assert.IsTrue(upgrade.insertButton != null && upgrade.openButton != null && upgrade.removeButton != null
                      && upgrade.rowTab2 != null && upgrade.rowTab3 != null, "the five widgets");
        Assert.IsTrue(upgrade.numberFont != null && upgrade.cardRenderer == GameObject.Find("Card Renderer").GetComponent<GUICardRenderer>());
        GUIInfoDetailStateHandler detail = GUIInfoDetailStateHandler.GetInstance();
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        Assert.IsTrue(detail != null && detail.gameObject == gui && root.overlayA == detail && detail.cardRenderer == upgrade.cardRenderer);
        Assert.IsNotNull(GUIManager.GetInstance().FindOverlay(GUIInfoDetailStateHandler.PageName));

        ItemCharSupporterInfo entry = new ItemCharSupporterInfo();
        entry.InitWithItem(InvItemData.CreateCopy(Find<ItemTableSet>().LocateEntry(4001), 1, 0));
        root.SetChild(upgrade, new UpgradeEntryParam { pageKey = GUIUpgradeStateHandler.SlotPageKey, entry = entry });
        Assert.IsTrue(upgrade.slotGroup.visible && !upgrade.upgradeGroup.visible && upgrade.openButton.visible && upgrade.rowTab2.locked);
        root.SetChild(upgrade, new UpgradeEntryParam { pageKey = GUIUpgradeStateHandler.UpgradePageKey, entry = entry });
        Assert.IsTrue(upgrade.upgradeGroup.visible && upgrade.cardGroup.visible && !upgrade.slotGroup.visible);
        Assert.AreEqual(ItemDataTable.ExperienceTable[0].ToString(), upgrade.cost1Text);
    }

    static void WriteFrame(string name)
    {
        VornaEngine.Object.Destroy(WriteFrame(Folder, name));
    }

    // The screen as it stands, written to folder/name.png; the caller owns the picture returned.
    internal static Texture2D WriteFrame(string folder, string name)
    {
        int w = Screen.width, h = Screen.height;
        Texture2D frame = new Texture2D(w, h);
        frame.ReadPixels(new Rect(0, 0, w, h), 0, 0);
        File.WriteAllBytes(Path.Combine(folder, name + ".png"), frame.EncodeToPNG());
        return frame;
    }

    // The sample's text table (the test bundle's level CardTexts), loaded once.
    internal static IEnumerable SampleTexts()
    {
        if (GameObject.Find(TextsObjectName) == null)
            Application.LoadLevelAdditive(TextsLevel);
        for (int frames = 0; frames < 100 && GameObject.Find(TextsObjectName) == null; frames++)
            yield return null;
        Assert.IsNotNull(GameObject.Find(TextsObjectName), "the sample's texts (level " + TextsLevel + ", awaited 100 frames)");
    }

    // The screens' texts: a copy of the sample's table as the game's text root, unless one stands;
    // the caller destroys the copy returned.
    internal static GameObject ScreenTexts()
    {
        if (GameObject.Find(GameTexts.RootObjectName) != null)
            return null;
        GameObject root = (GameObject)VornaEngine.Object.Instantiate(GameObject.Find(TextsObjectName));
        root.name = GameTexts.RootObjectName;
        return root;
    }

    // The upgrade page and the slot page of the weapon, drawn by the menu scene's GUI manager.
    [Test]
    public IEnumerator TheUpgradePagesShowTheWeapon()
    {
        if (string.IsNullOrEmpty(Folder))
            yield break;
        foreach (object f in Scenes())
            yield return f;
        foreach (object f in SampleTexts())
            yield return f;
        GameObject texts = ScreenTexts();
        GUIManager manager = GUIManager.GetInstance();
        GUIUpgradeStateHandler upgrade = GameObject.Find("GUI").GetComponent<GUIUpgradeStateHandler>();
        // The team screen draws the page's cards with the texts it found when the scene came up.
        GUITeamStateHandler team = GameObject.Find("GUI").GetComponent<GUITeamStateHandler>();
        TextTables teamTexts = team != null ? team.gameRoot : null;
        if (team != null)
            team.gameRoot = GameRoot.GetInstance(null);
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        ItemTableSet items = Find<ItemTableSet>();
        InvItemData weapon = InvItemData.CreateCopy(items.LocateEntry(4001), 1, 2);
        weapon.level = 5;
        weapon.slots = new[] { items.LocateEntry(4002), null };
        ItemCharSupporterInfo entry = new ItemCharSupporterInfo();
        entry.InitWithItem(weapon);
        MethodInfo draw = typeof(GUIManager).GetMethod("OnGUI", BindingFlags.Instance | BindingFlags.NonPublic);
        string[] pages = { GUIUpgradeStateHandler.UpgradePageKey, GUIUpgradeStateHandler.SlotPageKey };
        string[] names = { "upgrade-page", "slot-page" };
        GUIPassProbe probe = GameObject.Find("Card Renderer").AddComponent<GUIPassProbe>();
        int written = 0;
        for (int i = 0; i < pages.Length; ++i)
        {
            int n = i;
            probe.Add(() =>
            {
                root.SetChild(upgrade, new UpgradeEntryParam { pageKey = pages[n], entry = entry });
                GUIPanel bar = manager.FindPanel("CurrencyBarPanel");
                if (bar != null)
                    bar.visible = false;
                draw.Invoke(manager, null);
                WriteFrame(names[n]);
                ++written;
            });
        }
        for (int frames = 0; frames < 30 && !probe.Idle; ++frames)
            yield return null;
        Assert.AreEqual(pages.Length, written, "both pages drawn in a GUI pass");
        Assert.IsTrue(upgrade.slotGroup.visible && upgrade.removeButton.visible && !upgrade.rowTab2.locked && !upgrade.rowTab3.locked,
                      "the first of two open slots filled");
        VornaEngine.Object.Destroy(probe);
        if (team != null)
            team.gameRoot = teamTexts;
        if (texts != null)
            VornaEngine.Object.Destroy(texts);
    }

    static Color[] Block(Texture2D frame, Rect r)
    {
        return frame.GetPixels((int)r.x, frame.height - (int)(r.y + r.height), (int)r.width, (int)r.height);
    }

    static bool Near(Color a, Color b)
    {
        const float most = 8 / 255f;
        return Mathf.Abs(a.r - b.r) <= most && Mathf.Abs(a.g - b.g) <= most && Mathf.Abs(a.b - b.b) <= most;
    }

    // Each character's and supporter's front shows who it is: inside the frame its body art, not
    // the card's fill, and a picture of its own.
    [Test]
    public IEnumerator EveryFrontShowsItsCharacterInItsFrame()
    {
        if (string.IsNullOrEmpty(Folder))
            yield break;
        foreach (object f in Scenes())
            yield return f;
        GameObject holder = GameObject.Find("Card Renderer");
        GUICardRenderer cards = holder.GetComponent<GUICardRenderer>();
        const float cardX = 100, cardY = 156;
        List<string> names = new List<string>();
        List<Action> fronts = new List<Action>();
        foreach (IDataTableEntry e in Find<DataTableSet>().GetEntries())
        {
            if (!DataTableBase.IsPresent(e))
                continue;
            CharAttrib c = CharAttrib.CreateSnapshot((DataTable)e, 0);
            names.Add("character " + e.GetId());
            fronts.Add(() => cards.DrawCharacterFront(cardX, cardY, c, true));
        }
        Assert.IsTrue(names.Count > 5, "the sample's first five characters and those of its prizes");
        foreach (IDataTableEntry e in Find<SupporterTableSet>().GetEntries())
        {
            if (!DataTableBase.IsPresent(e))
                continue;
            SupporterAttrib s = SupporterAttrib.CreateSnapshot((SupporterDataTable)e, 0);
            names.Add("supporter " + e.GetId());
            fronts.Add(() => cards.DrawSupporterFront(cardX, cardY, s));
        }
        Rect body = cards.layout[3];
        Rect inside = new Rect(cardX + body.x + 4, cardY + body.y + 4, body.width - 8, body.height - 8);
        Vector2 fillAt = new Vector2(cardX + 150, cardY + 50);
        Texture2D black = Black();
        GUIPassProbe probe = holder.AddComponent<GUIPassProbe>();
        List<Color[]> shown = new List<Color[]>();
        List<string> faults = new List<string>();
        for (int n = 0; n < fronts.Count; ++n)
        {
            int j = n;
            probe.Add(() =>
            {
                int w = Screen.width, h = Screen.height;
                GUI.DrawTexture(new Rect(0, 0, w, h), black);
                fronts[j]();
                Texture2D frame = new Texture2D(w, h);
                frame.ReadPixels(new Rect(0, 0, w, h), 0, 0);
                Color fill = frame.GetPixel((int)fillAt.x, h - 1 - (int)fillAt.y);
                Color[] block = Block(frame, inside);
                int plain = 0;
                foreach (Color c in block)
                    if (Near(c, fill))
                        ++plain;
                if (plain * 2 > block.Length)
                    faults.Add(string.Format("{0}: {1} of the frame's {2} pixels are the card's fill", names[j], plain, block.Length));
                for (int k = 0; k < shown.Count; ++k)
                {
                    int differing = 0;
                    for (int i = 0; i < block.Length; ++i)
                        if (!Near(block[i], shown[k][i]))
                            ++differing;
                    if (differing * 100 < block.Length)
                        faults.Add(string.Format("{0}: the frame shows what {1}'s shows", names[j], names[k]));
                }
                shown.Add(block);
                VornaEngine.Object.Destroy(frame);
            });
        }
        for (int frames = 0; frames < 60 && !probe.Idle; ++frames)
            yield return null;
        Assert.AreEqual(fronts.Count, shown.Count, "every front drawn in a GUI pass (awaited 60 frames)");
        Assert.IsTrue(faults.Count == 0, string.Join("; ", faults.ToArray()));
        VornaEngine.Object.Destroy(probe);
    }

    [Test]
    public IEnumerator TheSampleRecordsDrawBothSidesOfTheirCards()
    {
        if (string.IsNullOrEmpty(Folder))
            yield break;
        foreach (object f in Scenes())
            yield return f;
        GameObject holder = GameObject.Find("Card Renderer");
        Assert.IsNotNull(holder, "the menu scene's card renderer");
        GUICardRenderer cards = holder.GetComponent<GUICardRenderer>();
        DataTable hero = Find<DataTableSet>().LocateEntry(1001);
        SupporterDataTable helper = Find<SupporterTableSet>().LocateEntry(3001);
        ItemTableSet items = Find<ItemTableSet>();
        Assert.IsTrue(hero != null && helper != null && items.LocateEntry(4001) != null, "the sample's records");
        Assert.IsTrue(items.LocateEntry(4040) != null && items.LocateEntry(4041) != null && items.LocateEntry(4043) != null,
                      "the sample's potion, ore and shield");
        foreach (object f in SampleTexts())
            yield return f;
        TextTables texts = GameObject.Find(TextsObjectName).GetComponent<TextTables>();

        CharAttrib character = CharAttrib.CreateSnapshot(hero, 3);
        character.level = 12;
        SupporterAttrib supporter = SupporterAttrib.CreateSnapshot(helper, 1);
        InvItemData weapon = InvItemData.CreateCopy(items.LocateEntry(4001), 1, 2);
        weapon.level = 4;
        weapon.slots = new[] { items.LocateEntry(4002), null, items.LocateEntry(4003) };
        InvItemData shield = InvItemData.CreateCopy(items.LocateEntry(4043), 1, 0);
        shield.level = 2;
        InvItemData potion = InvItemData.CreateCopy(items.LocateEntry(4040), 3, 0);
        InvItemData ore = InvItemData.CreateCopy(items.LocateEntry(4041), 1, 1);
        InvItemData[] others = { shield, potion, ore };
        Action<float>[] fronts = {
            x => cards.DrawCharacterFront(x, 156, character, true),
            x => cards.DrawSupporterFront(x, 156, supporter, texts),
            x => cards.DrawItemFront(x, 156, weapon, texts, true),
            x => cards.DrawItemFront(x, 156, others[0], texts, true),
            x => cards.DrawItemFront(x, 156, others[1], texts, true),
            x => cards.DrawItemFront(x, 156, others[2], texts, true),
        };
        Action<float>[] backs = {
            x => cards.DrawCharacterBack(x, 156, character, texts, null, null),
            x => cards.DrawSupporterBack(x, 156, supporter, texts),
            x => cards.DrawItemBack(x, 156, weapon, texts),
            x => cards.DrawItemBack(x, 156, others[0], texts),
            x => cards.DrawItemBack(x, 156, others[1], texts),
            x => cards.DrawItemBack(x, 156, others[2], texts),
        };

        Directory.CreateDirectory(Folder);
        Texture2D black = Black();
        GUIPassProbe probe = holder.AddComponent<GUIPassProbe>();
        int written = 0;
        for (int i = 0; i < Names.Length; ++i)
        {
            int n = i;
            probe.Add(() =>
            {
                int w = Screen.width, h = Screen.height;
                GUI.DrawTexture(new Rect(0, 0, w, h), black);
                fronts[n](w / 2 - 300);
                backs[n](w / 2 + 12);
                WriteFrame(Names[n]);
                ++written;
            });
        }
        for (int frames = 0; frames < 30 && !probe.Idle; ++frames)
            yield return null;
        Assert.AreEqual(Names.Length, written, "every card drawn in a GUI pass");
        VornaEngine.Object.Destroy(probe);
    }
}
