using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The order in which each root offers widget events to its overlays and its child.
[TestFixture]
public class GUIRootEventOrderTests
{
    static AnsweringScreen Screen(GameObject holder, string label, List<string> log)
    {
        AnsweringScreen s = holder.AddComponent<AnsweringScreen>();
        s.label = label;
        s.log = log;
        return s;
    }

    static string Offer(GUIStateHandler root, List<string> log)
    {
        GUIPanel panel = GUIManagerRig.Panel("p", 0, 0, 1, 1);
        GUIWidget widget = GUIManagerRig.Widget("w", GUIWidgetKind.Custom, 0, 0, 1, 1, 0);
        string offered = "";
        bool[] answers = new bool[3];
        for (int i = 0; i < 3; ++i)
        {
            log.Clear();
            answers[i] = i == 0 ? root.OnWidgetClicked(panel, 0, widget) : i == 1 ? root.OnDrawElement(panel, 0, widget) : root.OnItemSelected(panel, 0, widget);
            offered += string.Join(",", log.ToArray()) + " ";
        }
        return offered + answers[0] + answers[1] + answers[2];
    }

    [Test]
    public IEnumerator TheMenuRootOffersOverlaysFirstAndDrawsItsChildFirst()
    {
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
        {
            List<string> log = new List<string>();
            rig.Holder.active = false;
            GUIMenuRootStateHandler root = rig.Holder.AddComponent<GUIMenuRootStateHandler>();
            AnsweringScreen first = Screen(rig.Holder, "child", log);
            root.firstScreen = first;
            root.overlayA = Screen(rig.Holder, "A", log);
            root.overlayD = Screen(rig.Holder, "D", log);
            root.tutorialGuide = Screen(rig.Holder, "guide", log);
            rig.Holder.active = true;
            try
            {
                yield return null;
                Assert.AreEqual("click guide,click D,click A,click child draw child,draw D,draw A,draw guide select guide,select child FalseFalseFalse", Offer(root, log));
                root.tutorialGuide.enabled = false;
                ((AnsweringScreen)root.overlayA).answer = true;
                Assert.AreEqual("click D,click A draw child,draw D,draw A select child TrueTrueFalse", Offer(root, log));
            }
            finally
            {
                GUIMenuRootStateHandler.SetStartScreen(null);
            }
        }
    }

    // The bar answers a click only after every overlay passed it and before the child; it draws
    // right after the child. Without a bar set, the root takes the one on its object.
    [Test]
    public IEnumerator TheMenuRootOffersItsBarAfterTheOverlaysAndBeforeTheChild()
    {
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
        {
            List<string> log = new List<string>();
            rig.Holder.active = false;
            GUIMenuRootStateHandler root = rig.Holder.AddComponent<GUIMenuRootStateHandler>();
            GUIMenuBarStateHandler realBar = rig.Holder.AddComponent<GUIMenuBarStateHandler>();
            root.firstScreen = Screen(rig.Holder, "child", log);
            root.overlayC = Screen(rig.Holder, "C", log);
            rig.Holder.active = true;
            try
            {
                yield return null;
                Assert.IsTrue(root.menuBar == realBar, "the object's bar");
                AnsweringScreen bar = Screen(rig.Holder, "bar", log);
                root.menuBar = bar;
                Assert.AreEqual("click C,click bar,click child draw child,draw bar,draw C select child FalseFalseFalse", Offer(root, log));
                bar.answer = true;
                Assert.AreEqual("click C,click bar draw child,draw bar select child TrueTrueFalse", Offer(root, log));
            }
            finally
            {
                GUIMenuRootStateHandler.SetStartScreen(null);
            }
        }
    }

    [Test]
    public IEnumerator TheSimpleAndBattleRootsOfferTheirChildAndOverlays()
    {
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
        {
            List<string> log = new List<string>();
            rig.Holder.active = false;
            GUISimpleRootStateHandler simple = rig.Holder.AddComponent<GUISimpleRootStateHandler>();
            GUIInGameRootStateHandler battle = rig.Holder.AddComponent<GUIInGameRootStateHandler>();
            AnsweringScreen child = Screen(rig.Holder, "child", log);
            battle.screenB = child;
            battle.overlayA = Screen(rig.Holder, "A", log);
            rig.Holder.active = true;
            yield return null;
            Assert.IsTrue(battle.child == child, "screen B without a complete auxiliary table");
            Assert.IsNotNull(simple.popupQueue);
            Assert.AreEqual("click A,click child draw child,draw A select child FalseFalseFalse", Offer(battle, log));
            simple.SetChild(child, null);
            Assert.AreEqual("click child draw child select child FalseFalseFalse", Offer(simple, log));
        }
    }

    // The battle root opens screen A when the game data's stage table holds a stage for every id it
    // reaches, else screen B: without game data, with a gap in the table and with no stage at all.
    [Test]
    public IEnumerator TheBattleRootOpensScreenAOnlyWithACompleteStageTable()
    {
        string[] cases = { "complete", "gap", "empty", "no game data" };
        foreach (string table in cases)
        {
            PlayerRig player = new PlayerRig();
            try
            {
                if (table == "gap")
                    player.Stages.SetEntries(new[] { player.First, player.Weekly });
                else if (table == "empty")
                    player.Stages.SetEntries(new StageDataTable[0]);
                player.Stages.BuildIndex();
                if (table != "no game data")
                    player.Start();
                using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
                {
                    List<string> log = new List<string>();
                    rig.Holder.active = false;
                    GUIInGameRootStateHandler battle = rig.Holder.AddComponent<GUIInGameRootStateHandler>();
                    AnsweringScreen a = Screen(rig.Holder, "A", log);
                    AnsweringScreen b = Screen(rig.Holder, "B", log);
                    battle.screenA = a;
                    battle.screenB = b;
                    rig.Holder.active = true;
                    yield return null;
                    Assert.AreEqual(table == "complete" ? "A" : "B", ((AnsweringScreen)battle.child).label, table);
                }
            }
            finally
            {
                player.Dispose();
                GUIMenuRootStateHandler.SetStartScreen(null);
            }
        }
    }

    // Every root, on waking, routes the session's level changes through the loading scene and
    // starts the game service, so the game data's reports reach it from the first frame.
    [Test]
    public IEnumerator EveryRootStartsTheServiceAndTheLoadingRoad()
    {
        System.Type[] roots = { typeof(GUIStartupRootStateHandler), typeof(GUIMenuRootStateHandler), typeof(GUIInGameRootStateHandler),
                                typeof(GUISimpleRootStateHandler) };
        foreach (System.Type type in roots)
        {
            PlayerRig player = new PlayerRig();
            try
            {
                GameDataManager data = player.Start();
                using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0]))
                {
                    SceneRoute.LoadWith = null;
                    Assert.IsNull(GameObject.Find("GameService"), type.Name);
                    rig.Holder.active = false;
                    rig.Holder.AddComponent(type);
                    rig.Holder.active = true;
                    Assert.IsTrue(SceneRoute.LoadWith != null && SceneRoute.LoadWith.Method.DeclaringType == typeof(GUILoadingStateHandler)
                                  && SceneRoute.LoadWith.Method.Name == "LoadLevelWith", type.Name);
                    data.CreateCharacter(player.Hero, 2, 12, true);
                    Assert.AreEqual(1, data.GetOwnershipRecord(1, player.Hero.GetId()).value, type.Name + ": the new character counted by the service");
                    Assert.AreEqual(0, player.Reports.Calls.Count, type.Name);
                    yield return null;
                }
                Assert.IsNull(GameObject.Find("GameService"), type.Name + ": removed with the rig");
            }
            finally
            {
                player.Dispose();
                GUIMenuRootStateHandler.SetStartScreen(null);
            }
        }
    }
}
