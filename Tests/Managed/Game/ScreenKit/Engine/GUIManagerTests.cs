using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIManagerTests
{
    static string Translation(Matrix4x4 m)
    {
        return m.e00.ToString("0.000000", System.Globalization.CultureInfo.InvariantCulture) + " "
               + m.e11.ToString("0.000000", System.Globalization.CultureInfo.InvariantCulture) + " "
               + m.e03.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture) + " "
               + m.e13.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture);
    }

    // The design space shown whole and centred: bars on the sides that are too long.
    [Test]
    public void TheScaleMatrixFitsTheDesignSpace()
    {
        object[][] cases =
        {
            new object[] { 960, 640, "1.000000 1.000000 0.00 0.00" },
            new object[] { 1136, 640, "1.000000 1.000000 88.00 0.00" },
            new object[] { 1024, 768, "1.066667 1.066667 0.00 42.67" },
            new object[] { 1280, 720, "1.125000 1.125000 100.00 0.00" },
            new object[] { 2048, 1536, "2.133333 2.133333 0.00 85.33" },
            new object[] { 1920, 1280, "2.000000 2.000000 0.00 0.00" },
            new object[] { 480, 1000, "0.500000 0.500000 0.00 340.00" },
        };
        foreach (object[] c in cases)
        {
            Matrix4x4 m = GUIManager.FitMatrix((int)c[0], (int)c[1], 960, 640);
            Assert.AreEqual((string)c[2], Translation(m), c[0] + " x " + c[1]);
            Assert.AreEqual(1f, m.e22, "z kept");
        }
    }

    // The touch is read in design units through the matrix, not in screen pixels.
    [Test]
    public IEnumerator ATouchHitsTheButtonAtItsDesignPoint()
    {
        GUIWidget button = GUIManagerRig.Widget("b", GUIWidgetKind.Button, 100, 100, 80, 40);
        using (GUIManagerRig rig = new GUIManagerRig(new[] { GUIManagerRig.Panel("root", 0, 0, 960, 640, button) }))
        {
            foreach (object step in rig.Run())
                yield return step;
            foreach (int[] size in new[] { new[] { 1136, 640 }, new[] { 1024, 768 }, new[] { 1280, 720 } })
            {
                Matrix4x4 m = GUIManager.FitMatrix(size[0], size[1], 960, 640);
                rig.Manager.scaleMatrix = m;
                Vector3 centre = m.MultiplyPointAffine(new Vector3(140, 120, 0));
                rig.Driver.Click(centre.x, centre.y);
                rig.Driver.Click(m.e03 / 2, centre.y);
                Vector3 beside = m.MultiplyPointAffine(new Vector3(90, 120, 0));
                rig.Driver.Click(beside.x, beside.y);
                foreach (object step in rig.Run())
                yield return step;
                Assert.IsTrue(rig.Driver.Idle);
                Assert.AreEqual(new[] { "clicked root 0 b" }, rig.Root.Calls.ToArray(), size[0] + " x " + size[1]);
                rig.Root.Calls.Clear();
            }
        }
    }

    [Test]
    public void APageShowsExactlyItsPanels()
    {
        GUIPage first = new GUIPage { name = "P", shownPanels = new[] { "a", "c" } };
        GUIPage second = new GUIPage { name = "Q", shownPanels = new[] { "b" }, active = true };
        GUIPanel a = GUIManagerRig.Panel("a", 0, 0, 10, 10), b = GUIManagerRig.Panel("b", 0, 0, 10, 10), c = GUIManagerRig.Panel("c", 0, 0, 10, 10);
        using (GUIManagerRig rig = new GUIManagerRig(new[] { a, b, c }, new[] { first, second }))
        {
            rig.Manager.ShowPage("P");
            Assert.AreEqual("True False True True False", a.visible + " " + b.visible + " " + c.visible + " " + first.active + " " + second.active);
            b.visible = true;
            rig.Manager.ShowPage("none");
            Assert.AreEqual("True True True False False", a.visible + " " + b.visible + " " + c.visible + " " + first.active + " " + second.active);
            Assert.IsTrue(rig.Manager.FindPanel("b") == b);
            Assert.IsNull(rig.Manager.FindPanel("B"));
        }
    }

    // Images of shown and preloaded root panels are loaded by name below GUI/, once.
    [Test]
    public void APageLoadsTheImagesOfItsPanels()
    {
        GUIWidget shown = GUIManagerRig.Widget("s", GUIWidgetKind.Image, 0, 0, 4, 4, 3);
        GUIWidget preloaded = GUIManagerRig.Widget("p", GUIWidgetKind.Image, 0, 0, 4, 4, 1);
        GUIWidget other = GUIManagerRig.Widget("o", GUIWidgetKind.Image, 0, 0, 4, 4, 1);
        Texture2D kept = shown.textures[2];
        shown.textures[0] = shown.textures[1] = null;
        preloaded.textures[0] = other.textures[0] = null;
        shown.textureNames = new[] { "sword", "notapicture", "sword", "sword" };
        preloaded.textureNames = new[] { "sword" };
        other.textureNames = new[] { "sword" };
        GUIPage page = new GUIPage { name = "P", shownPanels = new[] { "a" }, preloadPanels = new[] { "b" } };
        using (GUIManagerRig rig = new GUIManagerRig(new[] { GUIManagerRig.Panel("a", 0, 0, 9, 9, shown), GUIManagerRig.Panel("b", 0, 0, 9, 9, preloaded),
                                                             GUIManagerRig.Panel("c", 0, 0, 9, 9, other) }, new[] { page }))
        {
            rig.Manager.ShowPage("P");
            Assert.AreEqual("sword", shown.textures[0].name);
            Assert.IsNull(shown.textures[1], "not a picture");
            Assert.IsTrue(shown.textures[2] == kept, "a set slot stays");
            Assert.AreEqual(3, shown.textures.Length);
            Assert.AreEqual("sword", preloaded.textures[0].name);
            Assert.IsNull(other.textures[0]);
            Assert.IsFalse(rig.Manager.FindPanel("b").visible);
        }
    }

    // Buttons report once; list items report row * 65536 + index; a radio button selects itself
    // and reports again when clicked again; a locked toggle keeps its state.
    [Test]
    public IEnumerator ClicksReportWhatWasHit()
    {
        GUIWidget button = GUIManagerRig.Widget("button", GUIWidgetKind.Button, 0, 0, 50, 50);
        GUIWidget item0 = GUIManagerRig.Widget("item0", GUIWidgetKind.ListItem, 0, 0, 40, 40);
        GUIWidget item1 = GUIManagerRig.Widget("item1", GUIWidgetKind.ListItem, 50, 0, 40, 40);
        GUIPanel list = GUIManagerRig.Panel("list", 200, 0, 100, 300, item0, item1);
        list.repeated = true;
        list.scroll.vertical = true;
        list.scroll.stepY = 50;
        list.scroll.itemCount = 5;
        list.scroll.locked = true;
        GUIWidget radio = GUIManagerRig.Widget("radio", GUIWidgetKind.RadioButton, 400, 0, 50, 50);
        GUIWidget toggle = GUIManagerRig.Widget("toggle", GUIWidgetKind.Toggle, 500, 0, 50, 50);
        GUIPanel root = GUIManagerRig.Panel("root", 0, 0, 960, 640, button, radio, toggle);
        using (GUIManagerRig rig = new GUIManagerRig(new[] { root, list }))
        {
            foreach (object step in rig.Run())
                yield return step;
            rig.Driver.Click(25, 25);
            rig.Driver.Click(250 + 20, 2 * 50 + 20);
            rig.Driver.Click(425, 25);
            rig.Driver.Click(425, 25);
            rig.Driver.Click(525, 25);
            foreach (object step in rig.Run())
                yield return step;
            Assert.AreEqual(131073, list.selection);
            Assert.AreEqual(1, root.selection);
            Assert.IsTrue(toggle.@checked);
            Assert.AreEqual(new[] { "clicked root 0 button", "selected list 2 item1", "clicked root 0 radio", "clicked root 0 radio",
                                    "clicked root 0 toggle" }, rig.Root.Calls.ToArray());
            toggle.locked = true;
            rig.Driver.Click(525, 25);
            foreach (object step in rig.Run())
                yield return step;
            Assert.IsTrue(toggle.@checked, "a locked toggle keeps its state");
            Assert.AreEqual(5, rig.Root.Calls.Count);
        }
    }

    // A locked button shows its locked image, or with two images the pressed one, and reports nothing.
    [Test]
    public IEnumerator ALockedButtonShowsItsLockedLook()
    {
        GUIWidget locked = GUIManagerRig.Widget("locked", GUIWidgetKind.Button, 0, 0, 50, 50);
        locked.locked = true;
        using (GUIManagerRig rig = new GUIManagerRig(new[] { GUIManagerRig.Panel("root", 0, 0, 960, 640, locked) }))
        {
            foreach (object step in rig.Run())
                yield return step;
            rig.Driver.Click(25, 25);
            rig.Driver.Post(EventType.Repaint, 0, 0);
            foreach (object step in rig.Run())
                yield return step;
            Assert.AreEqual(0, rig.Root.Calls.Count);
            Assert.IsTrue(rig.Manager.buttonStyle.normal.background == locked.textures[1], "two images: the pressed one");
            locked.textures = new[] { locked.textures[0], locked.textures[1], GUIManagerRig.Picture(4, 4) };
            rig.Driver.Post(EventType.Repaint, 0, 0);
            foreach (object step in rig.Run())
                yield return step;
            Assert.IsTrue(rig.Manager.buttonStyle.normal.background == locked.textures[2]);
            Assert.IsTrue(rig.Manager.buttonStyle.active.background == locked.textures[2]);
        }
    }

    // While an overlay is up, root buttons do nothing but root panels still draw.
    [Test]
    public IEnumerator AnOverlayTakesTheInput()
    {
        GUIWidget button = GUIManagerRig.Widget("root button", GUIWidgetKind.Button, 0, 0, 100, 100);
        GUIWidget custom = GUIManagerRig.Widget("custom", GUIWidgetKind.Custom, 200, 0, 10, 10);
        // Sized to its 4 x 4 images by the panel set.
        GUIWidget close = GUIManagerRig.Widget("close", GUIWidgetKind.Button, 50, 50, 20, 20);
        GUIOverlay other = new GUIOverlay { name = "other" };
        GUIOverlay dialog = new GUIOverlay { name = "dialog" };
        using (GUIManagerRig rig = new GUIManagerRig(new[] { GUIManagerRig.Panel("root", 0, 0, 960, 640, button, custom) }, null,
                                                     new[] { other, dialog }))
        {
            dialog.content = rig.Set(GUIManagerRig.Panel("dialog panel", 0, 0, 300, 300, close));
            other.content = rig.Set();
            rig.Manager.ShowOverlay("dialog");
            Assert.IsTrue(rig.Manager.modal && dialog.active && !other.active);
            foreach (object step in rig.Run())
                yield return step;
            rig.Root.customDraws = 0;
            rig.Driver.Click(20, 20);
            rig.Driver.Click(52, 52);
            rig.Driver.Post(EventType.Repaint, 0, 0);
            foreach (object step in rig.Run())
                yield return step;
            Assert.AreEqual(new[] { "clicked dialog panel 0 close" }, rig.Root.Calls.ToArray());
            Assert.IsTrue(rig.Root.customDraws > 0, "the root panels draw under the overlay");
            rig.Manager.modal = false;
            rig.Root.Calls.Clear();
            rig.Driver.Click(52, 52);
            foreach (object step in rig.Run())
                yield return step;
            Assert.AreEqual(new[] { "clicked root 0 root button" }, rig.Root.Calls.ToArray(), "an overlay without modal is not drawn");
            rig.Manager.ShowOverlay("dialog");
            rig.Manager.ShowOverlay("");
            Assert.IsFalse(rig.Manager.modal || dialog.active || other.active);
            Assert.IsTrue(rig.Manager.FindOverlay("other") == other);
            Assert.IsNull(rig.Manager.FindOverlay("none"));
        }
    }

    static GUIPanel ScrollingList(out GUIWidget item)
    {
        item = GUIManagerRig.Widget("item", GUIWidgetKind.ListItem, 0, 0, 100, 50);
        GUIPanel list = GUIManagerRig.Panel("list", 100, 100, 100, 200, item);
        list.repeated = true;
        list.scroll.vertical = true;
        list.scroll.stepY = 50;
        list.scroll.itemCount = 10;
        return list;
    }

    // A move of 5 units is a tap; one of 6 scrolls and selects nothing.
    [Test]
    public IEnumerator ADragBeyondFiveUnitsScrolls()
    {
        GUIWidget item;
        GUIPanel list = ScrollingList(out item);
        using (GUIManagerRig rig = new GUIManagerRig(new[] { list }))
        {
            foreach (object step in rig.Run())
                yield return step;
            rig.Driver.Post(EventType.MouseDown, 150, 120);
            rig.Driver.Post(EventType.MouseDrag, 150, 115);
            rig.Driver.Post(EventType.MouseUp, 150, 115);
            foreach (object step in rig.Run())
                yield return step;
            Assert.AreEqual(new[] { "selected list 0 item" }, rig.Root.Calls.ToArray());
            Assert.AreEqual(0f, list.scroll.offsetY);
            Assert.IsFalse(rig.Manager.IsDragging(list));
            list.selection = -1;
            rig.Driver.Post(EventType.MouseDown, 150, 180);
            rig.Driver.Post(EventType.MouseDrag, 150, 174);
            foreach (object step in rig.Run())
                yield return step;
            Assert.IsTrue(rig.Manager.IsDragging(list));
            rig.Driver.Post(EventType.MouseUp, 150, 174);
            foreach (object step in rig.Run())
                yield return step;
            Assert.AreEqual(1, rig.Root.Calls.Count, "the release after a drag selects nothing");
            Assert.AreEqual(-1, list.selection);
            Assert.AreEqual(-6f, list.scroll.offsetY);
            Assert.AreEqual(-6f, item.rect.y);
            Assert.IsNull(rig.Manager.dragPanel);
        }
    }

    [Test]
    public void ScrollingMovesTheWidgetsWithinTheLimits()
    {
        GUIWidget item;
        GUIPanel list = ScrollingList(out item);
        using (GUIManagerRig rig = new GUIManagerRig(new[] { list }))
        {
            list.scroll.stepX = 10;
            rig.Manager.ScrollPanelBy(list, 0, -100);
            Assert.AreEqual("-20 -100 -20 -100", list.scroll.offsetX + " " + list.scroll.offsetY + " " + item.rect.x + " " + item.rect.y);
            rig.Manager.ScrollPanelBy(list, 0, 101);
            Assert.AreEqual(-100f, list.scroll.offsetY, "past the start: refused whole");
            rig.Manager.ScrollPanelBy(list, 0, -201);
            Assert.AreEqual(-100f, list.scroll.offsetY, "past the end: refused whole");
            rig.Manager.ScrollPanelBy(list, 0, -200);
            Assert.AreEqual(-300f, list.scroll.offsetY, "the end reached exactly");
            list.scroll.itemCount = 6;
            rig.Manager.RefreshPanelScroll(list, false);
            Assert.AreEqual("-20 -100 -20 -100", list.scroll.offsetX + " " + list.scroll.offsetY + " " + item.rect.x + " " + item.rect.y,
                            "as far as the shorter content allows");
            rig.Manager.RefreshPanelScroll(list, true);
            Assert.AreEqual("0 0 0 0", list.scroll.offsetX + " " + list.scroll.offsetY + " " + item.rect.x + " " + item.rect.y);
        }
    }

    [Test]
    public void ShortfallOverlaysShowTheirVariant()
    {
        GUIOverlay shortfall = new GUIOverlay { name = GUIManager.ShortfallOverlayName };
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0], null, new[] { shortfall }))
        {
            GUIPanel[] parts = { GUIManagerRig.Panel("0", 0, 0, 1, 1), GUIManagerRig.Panel("1", 0, 0, 1, 1), GUIManagerRig.Panel("2", 0, 0, 1, 1) };
            shortfall.content = rig.Set(parts);
            rig.Manager.ShowCurrency1Shortfall();
            Assert.AreEqual("True False True True True", parts[0].visible + " " + parts[1].visible + " " + parts[2].visible + " " + shortfall.active + " " + rig.Manager.modal);
            rig.Manager.ShowCurrency2Shortfall();
            Assert.AreEqual("True True False", parts[0].visible + " " + parts[1].visible + " " + parts[2].visible);
            shortfall.content.panels = new GUIPanel[2];
            rig.Manager.ShowOverlay("");
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                rig.Manager.ShowCurrency1Shortfall();
                Assert.AreEqual(1, errors.Messages.Count);
            }
            Assert.IsFalse(rig.Manager.modal);
        }
    }

    // One manager per scene; its styles are the skin's own custom styles.
    [Test]
    public IEnumerator ASecondManagerRemovesItself()
    {
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
        {
            Assert.IsTrue(GUIManager.GetInstance() == rig.Manager);
            Assert.IsTrue(GUIManager.Style0 == rig.Skin.customStyles[0] && rig.Manager.GetButtonStyle() == GUIManager.Style0);
            Assert.IsTrue(GUIManager.Style11 == rig.Skin.customStyles[11]);
            GameObject second = new GameObject("second", typeof(GUIManager));
            foreach (object step in rig.Run())
                yield return step;
            Assert.IsTrue(second == null);
            Assert.IsTrue(GUIManager.Instance == rig.Manager);
        }
        Assert.IsNull(GUIManager.Instance);
    }

    // A panel set sizes its widgets to their images, except boxes, stretched images and frames.
    [Test]
    public IEnumerator APanelSetSizesWidgetsToTheirImages()
    {
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
        {
            GUIWidget image = GUIManagerRig.Widget("i", GUIWidgetKind.Image, 5, 6, 1, 1);
            image.textures[0] = GUIManagerRig.Picture(30, 20);
            GUIWidget stretched = GUIManagerRig.Widget("s", GUIWidgetKind.StretchedImage, 0, 0, 1, 1);
            stretched.textures[0] = GUIManagerRig.Picture(30, 20);
            GUIWidget empty = GUIManagerRig.Widget("e", GUIWidgetKind.Button, 0, 0, 1, 1, 0);
            rig.Set(GUIManagerRig.Panel("p", 0, 0, 1, 1, image, stretched, empty));
            foreach (object step in rig.Run())
                yield return step;
            Assert.AreEqual(new Rect(5, 6, 30, 20), image.rect);
            Assert.AreEqual(new Rect(0, 0, 1, 1), stretched.rect);
            Assert.AreEqual(new Rect(0, 0, 1, 1), empty.rect);
        }
    }

    // A screen change leaves the old screen, shows the new screen's page, then enters it.
    [Test]
    public void SetChildShowsThePageOfTheNewScreen()
    {
        GUIPage page = new GUIPage { name = "Second", shownPanels = new[] { "a" } };
        GUIPanel a = GUIManagerRig.Panel("a", 0, 0, 1, 1);
        a.visible = false;
        using (GUIManagerRig rig = new GUIManagerRig(new[] { a }, new[] { page }))
        {
            GameObject second = new GameObject("Second", typeof(RecordingScreen));
            try
            {
                RecordingScreen next = second.GetComponent<RecordingScreen>();
                rig.Root.SetChild(null, null);
                Assert.IsNull(rig.Root.child);
                rig.Root.SetChild(next, new GUIScreenArg("BackKey"));
                Assert.IsTrue(rig.Root.child == next && page.active && a.visible);
                Assert.IsTrue(GUIStateHandler.GetOrAddHandler<RecordingScreen>(second) == next);
                Assert.IsNull(GUIStateHandler.GetOrAddHandler<RecordingScreen>(null));
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(second);
            }
        }
    }
}
