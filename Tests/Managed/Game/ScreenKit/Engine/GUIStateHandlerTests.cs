using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIStateHandlerTests
{
    static EnterLeaveScreen Screen(GameObject holder, string label, List<string> log)
    {
        EnterLeaveScreen s = holder.AddComponent<EnterLeaveScreen>();
        s.label = label;
        s.log = log;
        return s;
    }

    // No identity test: the current child leaves, its page is shown again, and it enters again.
    [Test]
    public void SettingTheCurrentChildAgainLeavesAndEntersIt()
    {
        GUIPage pageA = new GUIPage { name = "A" }, pageB = new GUIPage { name = "B" };
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0], new[] { pageA, pageB }))
        {
            List<string> log = new List<string>();
            EnterLeaveScreen a = Screen(rig.Holder, "A", log), b = Screen(rig.Holder, "B", log);
            rig.Root.SetChild(a, null);
            rig.Root.SetChild(b, "arg");
            pageB.active = false;
            rig.Root.SetChild(b, null);
            rig.Root.SetChild(null, "ignored");
            Assert.AreEqual("enter A shown|leave A|enter B shown arg|leave B|enter B shown", string.Join("|", log.ToArray()));
            Assert.IsTrue(rig.Root.child == b, "null keeps the child");
            Assert.IsTrue(pageB.active && !pageA.active);
        }
    }

    [Test]
    public void EventsWithoutAChildAreNotHandled()
    {
        GameObject holder = new GameObject("screens");
        try
        {
            GUIStateHandler screen = holder.AddComponent<GUIPlainStateHandler>();
            GUIPanel panel = GUIManagerRig.Panel("p", 0, 0, 1, 1);
            GUIWidget widget = GUIManagerRig.Widget("w", GUIWidgetKind.Custom, 0, 0, 1, 1);
            Assert.IsFalse(screen.OnWidgetClicked(panel, 0, widget) || screen.OnItemSelected(panel, 0, widget) || screen.OnDrawElement(panel, 0, widget));
            Assert.IsTrue(holder.AddComponent<GUIAgreeingStateHandler>().OnPopupButton("any", 2));
        }
        finally
        {
            Object.DestroyImmediate(holder);
        }
    }

    // Set-up runs from the last screen component to the first; an existing one is neither added
    // again nor set up again.
    [Test]
    public void ScreensAreSetUpLastFirstAndOnlyWhenAdded()
    {
        GameObject holder = new GameObject("screens");
        try
        {
            List<string> log = new List<string>();
            EnterLeaveScreen a = Screen(holder, "A", log);
            Screen(holder, "B", log);
            Screen(holder, "C", log);
            a.InitHandlers();
            Assert.AreEqual("init C|init B|init A", string.Join("|", log.ToArray()));
            log.Clear();
            Assert.IsTrue(GUIStateHandler.GetOrAddHandler<EnterLeaveScreen>(holder) == a);
            Assert.AreEqual(3, holder.GetComponents<EnterLeaveScreen>().Length);
            Assert.AreEqual(0, log.Count);
            Assert.IsNull(GUIStateHandler.GetOrAddHandler<EnterLeaveScreen>(null));
            GUITextRollStateHandler roll = GUIStateHandler.GetOrAddHandler<GUITextRollStateHandler>(holder);
            Assert.IsNotNull(roll.rollCurve, "an added screen is set up");
        }
        finally
        {
            Object.DestroyImmediate(holder);
        }
    }
}
