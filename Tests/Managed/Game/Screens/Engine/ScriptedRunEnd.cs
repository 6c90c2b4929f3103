// A battle's or run's end as the result screens read it, set by the test; counts the result clips.
public sealed class ScriptedRunEnd : IStageResultSource
{
    public int EndState { get; set; }
    public int ElapsedSeconds { get; set; }
    public int ResultA { get; set; }
    public int ResultB { get; set; }
    public int Gold { get; set; }
    public bool ClearedFlag { get; set; }
    public int DownedUnits { get; set; }
    public bool LeftBattle { get; set; }
    public int Clips;
    public void PlayResultClip() { ++Clips; }
    public bool RewardsGranted { get; set; }
    public StageRewardEntry GrantedReward { get; set; }
    public int GrantedAmount { get; set; }
}
