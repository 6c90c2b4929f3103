using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUITextRollStateHandlerTests
{
    // The first line goes from 0 to -1900 in 25 s at a steady pace, then starts again.
    [Test]
    public IEnumerator TheRollMovesSteadilyAndStartsAgain()
    {
        GUIOverlay overlay = new GUIOverlay { name = GUITextRollStateHandler.OverlayName };
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0], null, new[] { overlay }))
        {
            GUITextRollStateHandler roll = GUIStateHandler.GetOrAddHandler<GUITextRollStateHandler>(rig.Holder);
            roll.rollTime = 12.5f;
            roll.Show();
            Assert.IsTrue(overlay.active);
            Assert.AreEqual(0f, roll.RollOffset(), "shown from the start");
            float[] times = { 0f, 5f, 12.5f, 20f };
            float[] offsets = { 0f, -380f, -950f, -1520f };
            for (int i = 0; i < times.Length; ++i)
            {
                roll.rollTime = times[i];
                Assert.IsTrue(System.Math.Abs(roll.RollOffset() - offsets[i]) < 0.5f, "at " + times[i] + " s: " + roll.RollOffset());
            }
            Time.captureFramerate = 10;
            try
            {
                roll.rollTime = 24.95f;
                yield return null;
                yield return null;
                Assert.IsTrue(roll.rollTime < 0.2f, "back to the start: " + roll.rollTime);
                Assert.IsTrue(System.Math.Abs(roll.RollOffset()) < 16f);
            }
            finally
            {
                Time.captureFramerate = 0;
            }
        }
    }

    // A touch on the text closes the roll.
    [Test]
    public IEnumerator ATouchClosesTheRoll()
    {
        GUIOverlay overlay = new GUIOverlay { name = GUITextRollStateHandler.OverlayName };
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0], null, new[] { overlay }))
        using (ScreenTextTable texts = new ScreenTextTable())
        {
            overlay.content = rig.Set(
                GUIManagerRig.Panel(GUITextRollStateHandler.BackdropGroupName, 0, 0, 960, 640,
                    GUIManagerRig.Widget(GUIBackdrop.WidgetName, GUIWidgetKind.Custom, 0, 0, 960, 640, 1)),
                GUIManagerRig.Panel(GUITextRollStateHandler.OverlayName, 0, 0, 960, 640,
                    GUIManagerRig.Widget(GUIBackdrop.TextWidgetName, GUIWidgetKind.Custom, 100, 100, 760, 440, 0)));
            GUITextRollStateHandler roll = GUIStateHandler.GetOrAddHandler<GUITextRollStateHandler>(rig.Holder);
            ForwardingRoot root = rig.Holder.AddComponent<ForwardingRoot>();
            root.overlays = new GUIStateHandler[] { roll };
            rig.Manager.rootHandler = root;
            foreach (object step in rig.Run())
                yield return step;
            roll.Show();
            rig.Manager.SetModal(true);
            yield return null;
            Assert.IsTrue(overlay.active);
            rig.Driver.Click(50, 50);
            foreach (object step in rig.Run())
                yield return step;
            Assert.IsTrue(overlay.active, "outside the text");
            rig.Driver.Click(400, 300);
            foreach (object step in rig.Run())
                yield return step;
            Assert.IsFalse(overlay.active || rig.Manager.modal);
        }
    }
}
