using System.Collections;
using VornaEngine;
using VornaTest;

// What the HUD does for the battle's projectiles and its countdown.
[TestFixture]
public class HudBattleObjectsTests
{
    [Test]
    public IEnumerator TheProjectilePoolLivesWithTheHud()
    {
        Projectile.ClearPool();
        GameObject o = new GameObject(HudTexts.ObjectName);
        o.AddComponent<GameHUD>();
        yield return null;
        Assert.IsNotNull(Projectile.Pool, "made at start");
        Object.Destroy(o);
        yield return null;
        Assert.IsNull(Projectile.Pool, "dropped with the HUD");
    }

    [Test]
    public IEnumerator TheCountdownBeginsOnceWhenTheSetUpHasEnded()
    {
        GameObject o = new GameObject(HudTexts.ObjectName);
        GameHUD hud = o.AddComponent<GameHUD>();
        GameObject shown = new GameObject("Hud Countdown");
        GUITexture picture = shown.AddComponent<GUITexture>();
        BattleCountdown countdown = shown.AddComponent<BattleCountdown>();
        Texture2D[] digits = new Texture2D[4];
        for (int i = 0; i < digits.Length; i++)
        {
            digits[i] = new Texture2D(2, 2);
            digits[i].name = "step " + i;
        }
        countdown.digits = digits;
        hud.countdown = countdown;
        yield return null;
        hud.SetState(1);
        float until = Time.time + 1;
        while (hud.SubStep == 0 && Time.time < until)
            yield return null;
        Assert.AreEqual(1, hud.SubStep, "the set-up has ended");
        Assert.IsTrue(ReferenceEquals(hud, countdown.hud), "begun by the HUD");
        Assert.AreEqual("step 2", picture.texture.name, "showing 2");
        Object.Destroy(o);
        Object.Destroy(shown);
        yield return null;
    }
}
