using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's battles played off the road's straight way, by the test drive at its fixed
// real-clock step (VORNA_SAMPLE_ROAD picks the run): "idle" enters stage 401 from the title and
// leaves the party standing, so the wave's enemies walk up to it and strike.
[TestFixture]
public class SampleBattleTests
{
    static string Run
    {
        get { return Environment.GetEnvironmentVariable("VORNA_SAMPLE_ROAD"); }
    }

    // From the title into stage 401 with the road's save, until the battle runs with its party.
    static IEnumerator IntoTheBattle(Action<GameHUD> found)
    {
        SampleDrive.Begin(true);
        SampleDrive.ApplySettings();
        yield return SampleDrive.StartUp();
        SampleRoadTests.WriteSave(GameDataManager.Instance);
        yield return SampleRoadTests.Play(SampleRoadTests.IntoTheStage);
        GameHUD hud = null;
        for (int i = 0; (hud = GameHUD.Find()) == null || hud.state != 2 || hud.partyUnits == null || hud.partyUnits.Count != 3; i++)
        {
            Assert.IsTrue(i < 1800, "the battle with its party did not come");
            yield return null;
        }
        found(hud);
    }

    [Test]
    public IEnumerator TheEnemiesStrikeThePartyThatStandsStill()
    {
        return SampleDrive.Flat(Idle());
    }

    static IEnumerator Idle()
    {
        if (Run != "idle")
            yield break;
        GameHUD hud = null;
        yield return IntoTheBattle(h => hud = h);
        Unit selected = hud.selectedUnit;
        int full = selected.character.GetAttrib().MaxHp;
        Assert.AreEqual(full, selected.character.HitPoints, "untouched at the start");
        foreach (Unit u in Unit.AllUnits)
            Assert.IsFalse(u != null && u.IsAlive && u.IsTaggedPlayer() && !hud.partyUnits.Contains(u),
                           "the level's own player unit left the field to the party: " + (u != null ? u.name : ""));
        int damaged = 0;
        for (int f = 0; f < 30 * 15 && selected.character.HitPoints == full; f++)
        {
            foreach (Unit enemy in SampleRoadTests.LiveEnemies())
                if (enemy.character.HitPoints < enemy.character.GetAttrib().MaxHp)
                    damaged++;
            yield return null;
        }
        Assert.IsTrue(selected.character.HitPoints < full, "the enemies struck the party within 15 s: " + selected.character.HitPoints);
        Assert.AreEqual(0, damaged, "no enemy was touched by the idle party");
        yield return null;
        Assert.IsTrue(hud.healthGauge.value < 1f, "the HUD's health gauge fell: " + hud.healthGauge.value);
    }
}
