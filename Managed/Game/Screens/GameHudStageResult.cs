using VornaEngine;

// The battle HUD as the stage result screen reads it; once the HUD has granted the stage offline,
// the screen shows what it granted and books nothing.
public class GameHudStageResult : IStageResultSource
{
    readonly GameHUD hud;

    public GameHudStageResult(GameHUD hud)
    {
        this.hud = hud;
    }

    public int EndState
    {
        get { return hud != null ? hud.state : 0; }
        set
        {
            if (hud != null)
                hud.state = value;
        }
    }

    public int ElapsedSeconds { get { return hud != null ? hud.elapsedSeconds : 0; } }
    public int ResultA { get { return hud != null ? hud.kills : 0; } }
    public int ResultB { get { return hud != null ? hud.bestCombo : 0; } }
    public int Gold { get { return hud != null ? hud.rewardB : 0; } }
    public bool ClearedFlag { get { return hud != null && hud.battleFinished; } }

    public bool LeftBattle { get { return hud != null && hud.battleLeft; } }

    public int DownedUnits
    {
        get
        {
            int n = 0;
            if (hud != null && hud.partyUnits != null)
            {
                foreach (Unit u in hud.partyUnits)
                {
                    // A member waiting off the field is not alive to the battle, but not down.
                    if (u != null && (u.character != null ? u.character.IsDead : !u.IsAlive))
                        ++n;
                }
            }
            return n;
        }
    }

    public void PlayResultClip()
    {
        if (hud != null)
            hud.PlaySound(hud.victorySound);
    }

    public bool RewardsGranted { get { return hud != null && hud.stageRewardsGranted; } }
    public StageRewardEntry GrantedReward { get { return hud != null ? hud.Results.GrantedEntry : null; } }
    public int GrantedAmount { get { return hud != null ? hud.Results.GrantedAmount : 0; } }
}
