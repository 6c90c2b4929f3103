using System;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The battle's premium product raises the item mall's tier to 1 once, before the stage restarts.
[TestFixture]
public class HudPremiumTierTests
{
    [Test]
    public void ThePremiumProductGivesTheFirstTierOnly()
    {
        Action<string> savedHook = SceneRoute.LoadLevelHook;
        SceneRoute.LoadPair savedPair = SceneRoute.LoadWith;
        List<string> loads = new List<string>();
        SceneRoute.LoadLevelHook = scene => loads.Add(scene);
        SceneRoute.LoadWith = null;
        GameObject holder = new GameObject("Premium HUD");
        holder.active = false;
        using (PlayerRig data = new PlayerRig())
        {
            try
            {
                data.Start();
                GameHUD hud = holder.AddComponent<GameHUD>();
                HudResults results = new HudResults(hud);
                results.OnPremiumPurchased();
                Assert.AreEqual(1, data.Manager.storeLevel);
                Assert.AreEqual(data.Now.AddDays(7), GUIShangChengStateHandler.TierExpiry(data.Manager));
                Assert.AreEqual(1, loads.Count, "the stage again");

                data.Manager.storeLevel = 2;
                results.OnPremiumPurchased();
                Assert.AreEqual(2, data.Manager.storeLevel, "a higher tier stays");
                Assert.AreEqual(data.Now.AddDays(7), GUIShangChengStateHandler.TierExpiry(data.Manager));
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(holder);
                SceneRoute.LoadLevelHook = savedHook;
                SceneRoute.LoadWith = savedPair;
            }
        }
    }
}
