using System;
using System.Collections;
using System.IO;
using System.Reflection;
using VornaEngine;
using VornaTest;

// The menu scene's inventory, formation and material selection pages over the sample's records;
// with VORNA_INVENTORY_CAPTURES naming a folder (the capture run of the sample's bundle at
// 960 x 640) the inventory page is drawn by the scene's GUI manager and written there.
[TestFixture]
public class GameSampleInventoryTests
{
    public const string CaptureVariable = "VORNA_INVENTORY_CAPTURES";
    public const string PictureName = "inventory-page";

    static string Folder
    {
        get { return Environment.GetEnvironmentVariable(CaptureVariable); }
    }

    static T Find<T>() where T : VornaEngine.Object
    {
        return VornaEngine.Object.FindObjectOfType(typeof(T)) as T;
    }

    static InvItemData Own(GameDataManager data, ItemDataTable record, int count, int grade)
    {
        Assert.IsNotNull(record, "a sample record");
        InvItemData item = InvItemData.CreateCopy(record, count, grade);
        item.uid = (++InvItemData.nextUid).ToString();
        data.items.Add(item);
        return item;
    }

    static void Near(Texture2D frame, int x, int y, Color expected, string what)
    {
        Color c = frame.GetPixel(x, frame.height - 1 - y);
        bool near = Math.Abs(c.r - expected.r) < 0.03f && Math.Abs(c.g - expected.g) < 0.03f && Math.Abs(c.b - expected.b) < 0.03f;
        Assert.IsTrue(near, what + " at " + x + "," + y + ": " + c);
    }

    static Color Rgb(int r, int g, int b)
    {
        return new Color(r / 255f, g / 255f, b / 255f, 1f);
    }

    // The three screens find their panels in the menu scene; then the inventory's armour tab with
    // three shields, one worn by the team's member: its page up, two cells a column apart and the
    // free shield's discard button, which the worn one lacks.
    [Test]
    public IEnumerator TheInventoryPageShowsTheOwnedArmour()
    {
        if (string.IsNullOrEmpty(Folder))
            yield break;
        foreach (object f in GameSampleCardsTests.Scenes())
            yield return f;
        GameObject gui = GameObject.Find("GUI");
        Assert.IsNotNull(gui, "the menu scene's GUI object");
        GUIInventoryStateHandler inventory = gui.GetComponent<GUIInventoryStateHandler>();
        GUIFormationStateHandler formation = gui.GetComponent<GUIFormationStateHandler>();
        GUIMaterialSelectStateHandler select = gui.GetComponent<GUIMaterialSelectStateHandler>();
        Assert.IsTrue(inventory != null && formation != null && select != null, "the three screens");
        Assert.IsTrue(inventory.tabPanel != null && inventory.listPanel != null && inventory.listPanel.repeated);
        Assert.IsTrue(select.listPanel != null && select.listPanel.repeated);
        GUIManager manager = GUIManager.GetInstance();
        foreach (string name in new[] { GUIFormationStateHandler.MemberPanelName, GUIFormationStateHandler.SlotPanelName,
                                        GUIFormationStateHandler.ActionPanelName, GUIFormationStateHandler.DetailPanelAName,
                                        GUIFormationStateHandler.DetailPanelBName, GUIMaterialSelectStateHandler.HeaderPanelName })
            Assert.IsNotNull(manager.FindPanel(name), name);
        Assert.IsNotNull(formation.viewerToggle, "the viewer switch");

        GameDataManager data = GameDataManager.Instance;
        Assert.IsNotNull(data, "the player state");
        ItemTableSet items = Find<ItemTableSet>();
        DataTable hero = Find<DataTableSet>().LocateEntry(1001);
        CharAttrib member = data.CreateCharacter(hero, 1, 1, false);
        data.teamMembers.Clear();
        data.teamMembers.Add(member.uid);
        InvItemData worn = Own(data, items.LocateEntry(4043), 1, 2);
        worn.level = 3;
        InvItemData ignored;
        Assert.IsTrue(member.CanUse(worn, -1, out ignored, true, true) >= 0, "the member wears a shield");
        InvItemData free = Own(data, items.LocateEntry(4043), 1, 1);
        Own(data, items.LocateEntry(4043), 1, 0).slots = new[] { items.LocateEntry(4002), null };
        foreach (int id in new[] { 4001, 4040, 4041, 4042 })
            Own(data, items.LocateEntry(id), 2, 0);

        foreach (object f in GameSampleCardsTests.SampleTexts())
            yield return f;
        GameObject texts = GameSampleCardsTests.ScreenTexts();
        GUIMenuRootStateHandler root = GUIMenuRootStateHandler.GetInstance();
        MethodInfo draw = typeof(GUIManager).GetMethod("OnGUI", BindingFlags.Instance | BindingFlags.NonPublic);
        GUIPassProbe probe = gui.AddComponent<GUIPassProbe>();
        Texture2D frame = null;
        Directory.CreateDirectory(Folder);
        probe.Add(() =>
        {
            root.SetChild(inventory, null);
            inventory.SelectTab(4, true, true);
            GUIPanel bar = manager.FindPanel("CurrencyBarPanel");
            if (bar != null)
                bar.visible = false;
            draw.Invoke(manager, null);
            frame = GameSampleCardsTests.WriteFrame(Folder, PictureName);
        });
        for (int frames = 0; frames < 30 && !probe.Idle; ++frames)
            yield return null;
        Assert.IsNotNull(frame, "drawn in a GUI pass");
        try
        {
            Assert.AreEqual(3, inventory.entries.Count, "the three shields");
            Assert.AreEqual(2, inventory.listPanel.scroll.itemCount, "in two rows");
            Assert.IsTrue(SampleDrive.PageUp(inventory.GetPageName()), "the inventory's page is up");
            GUIWidget back = manager.FindWidget(inventory.listPanel, GUIInventoryStateHandler.BackgroundWidgetName);
            GUIWidget discard = manager.FindWidget(inventory.listPanel, GUIInventoryStateHandler.DiscardWidgetName);
            int top = (int)inventory.listPanel.rect.y;
            int cellX = (int)(back.rect.x + back.rect.width) - 8, cellY = top + (int)(back.rect.y + back.rect.height) - 8;
            Near(frame, cellX, cellY, Rgb(230, 225, 210), "the first column's cell");
            Near(frame, cellX + inventory.columnWidth, cellY, Rgb(230, 225, 210), "the second column's cell, a column further");
            Near(frame, cellX + 10, cellY, Rgb(24, 32, 64), "the gap between the columns");
            int at = inventory.entries.FindIndex(e => ReferenceEquals(e.item, free));
            int wornAt = inventory.entries.FindIndex(e => ReferenceEquals(e.item, worn));
            // Inside the button's frame, left of its word.
            Func<int, int> buttonX = i => (int)discard.rect.x + 4 + inventory.columnWidth * (i % 2);
            Func<int, int> buttonY = i => top + (int)(discard.rect.y + discard.rect.height / 2) + (int)inventory.listPanel.scroll.stepY * (i / 2);
            Near(frame, buttonX(at), buttonY(at), Rgb(200, 60, 60), "the free shield's discard button");
            Near(frame, buttonX(wornAt), buttonY(wornAt), Rgb(230, 225, 210), "no discard for the worn shield");
        }
        finally
        {
            VornaEngine.Object.Destroy(frame);
            VornaEngine.Object.Destroy(probe);
            if (texts != null)
                VornaEngine.Object.Destroy(texts);
        }
    }
}
