using System.Collections;
using VornaEngine;
using VornaTest;

// A stand-in for the result screen, which draws by its own GUI.
public class HeldFrameResultScreen : MonoBehaviour
{
}

[TestFixture]
public class GameHUDHeldFrameTests
{
    // The battle stopped under the result screen is held while it waits for the result's reply, in
    // the won and the lost result states; not while scaled time passes, without the screen shown, or
    // in the rewards that follow.
    [Test]
    public IEnumerator TheStoppedBattleUnderTheResultScreenIsHeld()
    {
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            rig.Wake();
            yield return null;
            HeldFrameResultScreen screen = hud.gameObject.AddComponent<HeldFrameResultScreen>();
            hud.resultScreen = screen;
            try
            {
                foreach (int result in new int[] { 9, 11 })
                {
                    hud.SetState(result);
                    hud.subStep = 1;
                    Time.timeScale = 0;
                    yield return null;
                    Assert.IsTrue(hud.FrameHeld, "state " + result + ": the screen waits over the stopped battle");

                    Time.timeScale = 1;
                    yield return null;
                    Assert.IsFalse(hud.FrameHeld, "state " + result + ": scaled time passes");

                    Time.timeScale = 0;
                    screen.enabled = false;
                    yield return null;
                    Assert.IsFalse(hud.FrameHeld, "state " + result + ": no result screen");
                    screen.enabled = true;
                }
                hud.SetState(12);
                yield return null;
                Assert.IsFalse(hud.FrameHeld, "the rewards step");
            }
            finally
            {
                Time.timeScale = 1;
            }
        }
    }
}
