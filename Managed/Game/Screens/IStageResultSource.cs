// What the stage result screen reads of the battle at its end.
public interface IStageResultSource
{
    // 9 or 10 cleared, 11 or 12 failed, anything else still running.
    int EndState { get; set; }
    int ElapsedSeconds { get; }
    int ResultA { get; }
    int ResultB { get; }
    int Gold { get; }
    bool ClearedFlag { get; }
    int DownedUnits { get; }
    // True when the player left the battle (Pause, Quit, Yes) rather than the party falling.
    bool LeftBattle { get; }
    void PlayResultClip();
    // True once the battle itself has granted the gold, the reward and the stage record and saved;
    // then the screen only shows them.
    bool RewardsGranted { get; }
    StageRewardEntry GrantedReward { get; }
    int GrantedAmount { get; }
}
