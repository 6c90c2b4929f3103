using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIWaitStateHandlerTests
{
    // Nothing shows in the first half second; hiding closes every overlay.
    [Test]
    public IEnumerator TheOverlayShowsOnlyAfterHalfASecond()
    {
        GUIOverlay wait = new GUIOverlay { name = GUIWaitStateHandler.OverlayName };
        GUIOverlay other = new GUIOverlay { name = "Other" };
        using (GUIManagerRig rig = new GUIManagerRig(new GUIPanel[0], null, new[] { wait, other }))
        using (ScreenTextTable texts = new ScreenTextTable())
        {
            GUIWaitStateHandler screen = rig.Holder.AddComponent<GUIWaitStateHandler>();
            Assert.IsTrue(GUIWaitStateHandler.GetInstance() == screen);
            GUIPanel panel = GUIManagerRig.Panel(GUIWaitStateHandler.OverlayName, 0, 0, 960, 640);
            GUIWidget text = GUIManagerRig.Widget(GUIBackdrop.TextWidgetName, GUIWidgetKind.Custom, 0, 0, 10, 10);
            GUIWidget odd = GUIManagerRig.Widget("Odd", GUIWidgetKind.Custom, 0, 0, 10, 10);
            screen.Show();
            Assert.IsTrue(rig.Manager.modal && wait.active && !other.active);
            Assert.IsFalse(screen.IsShowing());
            Assert.IsTrue(screen.OnDrawElement(panel, 0, odd), "every widget is taken before the half second");
            float start = Time.realtimeSinceStartup;
            while (!screen.IsShowing() && Time.realtimeSinceStartup - start < 3f)
                yield return null;
            float took = Time.realtimeSinceStartup - start;
            Assert.IsTrue(took >= 0.45f && took < 1.5f, "shown after " + took + " s");
            Assert.IsFalse(screen.OnDrawElement(panel, 0, odd), "later only its own widgets");
            Assert.IsFalse(screen.OnDrawElement(GUIManagerRig.Panel("elsewhere", 0, 0, 1, 1), 0, text));
            other.active = true;
            screen.Hide();
            Assert.IsFalse(rig.Manager.modal || wait.active || other.active || screen.visible);
            screen.Show();
            screen.Hide();
            yield return new WaitForSeconds(0.6f);
            Assert.IsFalse(screen.IsShowing(), "raised and hidden within the half second");
        }
    }
}
