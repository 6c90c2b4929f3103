using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's menu scene (level 6 of the sample's data run) with the card pick page: the
// page shows its marker, every widget the screen looks up is in its panel, the holder gives a
// picture for every prize, and the screen draws each drawn widget of its panel in a GUI pass.
[TestFixture]
public class CardPickSampleTests
{
    [Test]
    public IEnumerator TheCardPickPageMatchesItsScreen()
    {
        return SampleMenuScene.Run(Steps);
    }

    static IEnumerator Steps(GUIMenuRootStateHandler menu)
    {
        GUIManager manager = GUIManager.GetInstance();
        GUICardPickStateHandler screen = menu.GetComponent<GUICardPickStateHandler>();
        Assert.IsNotNull(screen, "the screen on the menu root's object");
        GUIMenuBarStateHandler bar = menu.GetComponent<GUIMenuBarStateHandler>();
        Assert.IsTrue(Array.IndexOf(bar.screens, screen) >= 0, "a menu bar entry opens it");
        menu.SetChild(screen, null);
        Assert.IsTrue(SampleDrive.PageUp(screen.GetPageName()), "its page");
        GUIPanel panel = manager.FindPanel(GUICardPickStateHandler.CardPanelName);
        Assert.IsTrue(panel != null && panel == screen.cardPanel && panel.visible, "the card panel");

        List<string> names = new List<string> {
            GUICardPickStateHandler.PictureHolderWidget, GUICardPickStateHandler.BackWidget,
            GUICardPickStateHandler.SecondPickWidget, GUICardPickStateHandler.ThirdPickWidget,
            GUICardPickStateHandler.LaterPickWidget, GUICardPickStateHandler.HighlightWidget,
            GUICardPickStateHandler.ShuffleBannerWidget };
        names.AddRange(GUICardPickStateHandler.CardWidgets);
        List<string> missing = names.FindAll(n => manager.FindWidget(panel, n) == null);
        Assert.AreEqual("", string.Join(", ", missing.ToArray()));
        Assert.IsFalse(manager.FindWidget(panel, GUICardPickStateHandler.PictureHolderWidget).visible, "the holder is hidden");
        foreach (CardPickPrize prize in screen.prizes)
            Assert.IsTrue(prize.picture < screen.cardTextures.Length && screen.cardTextures[prize.picture] != null,
                          "a picture for prize " + prize.id);
        foreach (string name in GUICardPickStateHandler.CardWidgets)
            Assert.IsNotNull(manager.FindWidget(panel, name).Texture(0), name + " has a back");

        List<string> wrong = new List<string>();
        GUIPassProbe probe = menu.gameObject.AddComponent<GUIPassProbe>();
        foreach (GUIWidget w in panel.widgets)
        {
            GUIWidget widget = w;
            probe.Add(() =>
            {
                if (widget.kind == GUIWidgetKind.Custom && !screen.OnDrawElement(panel, 0, widget))
                    wrong.Add(widget.name);
            });
        }
        for (int frames = 0; !probe.Idle; frames++)
        {
            Assert.IsTrue(frames < 200, "no GUI pass");
            yield return null;
        }
        Assert.AreEqual("", string.Join(", ", wrong.ToArray()));
    }
}
