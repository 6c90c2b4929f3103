using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's menu scene (level 6 of the sample's data run) with the lottery and event
// ticket pages: each page shows its marker, every widget the two screens look up or draw is in
// their panel, and a few GUI passes over each draw without fault.
[TestFixture]
public class LotterySampleTests
{
    [Test]
    public IEnumerator TheLotteryPagesMatchTheirScreens()
    {
        return SampleMenuScene.Run(Steps);
    }

    static IEnumerator Steps(GUIMenuRootStateHandler menu)
    {
        GUIManager manager = GUIManager.GetInstance();
        GUILotteryStateHandler lottery = menu.GetComponent<GUILotteryStateHandler>();
        GUIEventTicketStateHandler tickets = menu.GetComponent<GUIEventTicketStateHandler>();
        Assert.IsTrue(lottery != null && tickets != null, "both screens on the menu root's object");
        Assert.IsTrue(lottery.ticketDrawButton != null && lottery.currencyDrawButton != null && lottery.linkWidget != null,
                      "the lottery's buttons are found");
        Assert.IsFalse(lottery.linkWidget.visible);
        Assert.IsTrue(tickets.mainButton != null, "the event page's main button is found");
        Assert.AreEqual(GUILotteryStateHandler.PanelName, manager.panels[0].name, "the lottery's backdrop under every panel");
        object[][] screens = {
            new object[] { lottery, GUILotteryStateHandler.PanelName, new[] {
                GUILotteryStateHandler.BackWidgetName, GUILotteryStateHandler.TicketDrawWidgetName, GUILotteryStateHandler.LinkWidgetName,
                GUILotteryStateHandler.CurrencyDrawWidgetName, GUILotteryStateHandler.TitleWidgetName, GUILotteryStateHandler.BackgroundWidgetName,
                GUILotteryStateHandler.LightWidgetNameA, GUILotteryStateHandler.LightWidgetNameB, GUILotteryStateHandler.PrizeGridWidgetName,
                GUILotteryStateHandler.WheelWidgetName } },
            new object[] { tickets, GUIEventTicketStateHandler.PanelName, new[] {
                GUIEventTicketStateHandler.BackWidgetName, GUIEventTicketStateHandler.LinkWidgetName, GUIEventTicketStateHandler.MainWidgetName,
                GUIEventTicketStateHandler.CounterWidgetName, GUIEventTicketStateHandler.TicketWidgetName } },
        };
        List<string> missing = new List<string>();
        foreach (object[] s in screens)
        {
            GUIStateHandler screen = (GUIStateHandler)s[0];
            menu.SetChild(screen, null);
            Assert.IsTrue(SampleDrive.PageUp(screen.GetPageName()), screen.GetPageName());
            GUIPanel panel = manager.FindPanel((string)s[1]);
            Assert.IsTrue(panel != null && panel.visible, (string)s[1]);
            foreach (string name in (string[])s[2])
                if (manager.FindWidget(panel, name) == null)
                    missing.Add(panel.name + "/" + name);
            for (int i = 0; i < 3; i++)
                yield return null;
        }
        Assert.AreEqual("", string.Join(", ", missing.ToArray()));
        // The wheel's four pictures: the three tiers' slots and the highlight.
        GUIWidget wheel = manager.FindWidget(manager.FindPanel(GUILotteryStateHandler.PanelName), GUILotteryStateHandler.WheelWidgetName);
        for (int t = 0; t <= GUILotteryStateHandler.HighlightTexture; t++)
            Assert.IsNotNull(wheel.Texture(t), "wheel picture " + t);
    }
}
