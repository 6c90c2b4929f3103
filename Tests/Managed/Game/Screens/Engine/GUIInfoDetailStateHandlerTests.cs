using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIInfoDetailStateHandlerTests
{
    static RecordingCardRenderer Renderer(GameObject holder)
    {
        RecordingCardRenderer r = holder.AddComponent<RecordingCardRenderer>();
        r.itemFrames = new CardFrameSet();
        r.itemFrames.front = new Texture2D(4, 4);
        r.itemFrames.back = new Texture2D(4, 4);
        r.layout = new CardLayout();
        return r;
    }

    [Test]
    public IEnumerator AnEntryOpensTheOverlayItsSidesDrawInTheCardWidgetsAndATapCloses()
    {
        GUIOverlay overlay = new GUIOverlay { name = GUIInfoDetailStateHandler.PageName };
        using (Records.Scope())
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0], null, new[] { overlay }))
        {
            GUIWidget backdrop = GUIManagerRig.Widget(GUIBackdrop.CloseWidgetName, GUIWidgetKind.Custom, 0, 0, 960, 640, 1);
            backdrop.textures[0] = GUIManagerRig.Picture(960, 640);
            overlay.content = rig.Set(
                GUIManagerRig.Panel(GUIInfoDetailStateHandler.BackdropPanelName, 0, 0, 960, 640, backdrop),
                GUIManagerRig.Panel(GUIInfoDetailStateHandler.CardPanelName, 0, 0, 960, 640,
                    GUIManagerRig.Widget(GUIInfoDetailStateHandler.FrontWidgetName, GUIWidgetKind.Custom, 100, 50, 288, 407, 0),
                    GUIManagerRig.Widget(GUIInfoDetailStateHandler.DetailWidgetName, GUIWidgetKind.Custom, 500, 50, 288, 407, 0)),
                GUIManagerRig.Panel(GUIInfoDetailStateHandler.ExtraPanelName, 0, 0, 960, 640,
                    GUIManagerRig.Widget("Anything", GUIWidgetKind.Custom, 0, 0, 10, 10, 0)));
            GUIInfoDetailStateHandler detail = GUIStateHandler.GetOrAddHandler<GUIInfoDetailStateHandler>(rig.Holder);
            Assert.IsTrue(GUIInfoDetailStateHandler.GetInstance() == detail);
            RecordingCardRenderer cards = Renderer(rig.Holder);
            detail.cardRenderer = cards;
            ForwardingRoot root = rig.Holder.AddComponent<ForwardingRoot>();
            root.overlays = new GUIStateHandler[] { detail };
            rig.Manager.rootHandler = root;
            foreach (object step in rig.Run())
                yield return step;

            detail.Show(null);
            detail.Show(new ItemCharSupporterInfo());
            Assert.IsFalse(overlay.active || rig.Manager.modal, "nothing to show");
            Assert.IsTrue(detail.Info == null);

            ItemCharSupporterInfo entry = new ItemCharSupporterInfo();
            entry.InitWithItem(InvItemData.CreateCopy(Records.ItemDefinition(4001, 1, 2, Records.Bonus(0, 3)), 1, 0));
            detail.Show(entry);
            Assert.IsTrue(overlay.active && rig.Manager.modal);
            Assert.IsTrue(detail.Info == entry);
            yield return null;
            yield return null;
            List<RecordingCardRenderer.Call> front = cards.With(cards.itemFrames.front), back = cards.With(cards.itemFrames.back);
            Assert.IsTrue(front.Count > 0 && back.Count > 0, "both sides drawn");
            Assert.AreEqual(100f, front[0].rect.x);
            Assert.AreEqual(500f, back[0].rect.x);

            rig.Driver.Click(20, 400);
            foreach (object step in rig.Run())
                yield return step;
            Assert.IsFalse(rig.Manager.modal, "the tap on the backdrop closes");
            Assert.IsTrue(detail.Info == entry, "the entry stays");
        }
    }

    // For the formation the formation screen is told the entry before the overlay opens; an empty
    // entry tells nobody.
    [Test]
    public void ShowingForTheFormationTellsTheFormationScreenFirst()
    {
        GUIOverlay overlay = new GUIOverlay { name = GUIInfoDetailStateHandler.PageName };
        using (Records.Scope())
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0], null, new[] { overlay }))
        {
            FormationViewProbe formation = rig.Holder.AddComponent<FormationViewProbe>();
            GUIInfoDetailStateHandler detail = GUIStateHandler.GetOrAddHandler<GUIInfoDetailStateHandler>(rig.Holder);
            detail.Show(null, true);
            detail.Show(new ItemCharSupporterInfo(), true);
            Assert.AreEqual(0, formation.Told.Count);
            Assert.IsFalse(overlay.active);

            ItemCharSupporterInfo entry = new ItemCharSupporterInfo();
            entry.InitWithItem(InvItemData.CreateCopy(Records.ItemDefinition(4001, 1, 1), 1, 0));
            detail.Show(entry, false);
            Assert.AreEqual(0, formation.Told.Count, "not for the formation");
            Assert.IsTrue(overlay.active && rig.Manager.modal);
            rig.Manager.ShowOverlay("");
            detail.Show(entry, true);
            Assert.AreEqual(1, formation.Told.Count);
            Assert.IsTrue(formation.Told[0] == entry);
            Assert.IsTrue(overlay.active && rig.Manager.modal && detail.Info == entry);
        }
    }

    [Test]
    public IEnumerator ASecondOverlayRemovesItself()
    {
        GameObject first = new GameObject("Detail 1"), second = null;
        try
        {
            GUIInfoDetailStateHandler one = first.AddComponent<GUIInfoDetailStateHandler>();
            second = new GameObject("Detail 2");
            second.AddComponent<GUIInfoDetailStateHandler>();
            yield return null;
            Assert.IsTrue(second == null, "destroyed");
            Assert.IsTrue(GUIInfoDetailStateHandler.GetInstance() == one);
        }
        finally
        {
            if (second != null)
                Object.DestroyImmediate(second);
            Object.DestroyImmediate(first);
        }
        Assert.IsTrue(GUIInfoDetailStateHandler.GetInstance() == null, "gone with its object");
    }
}
