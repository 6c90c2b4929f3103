// The states of the army battle scene.
public static class BattleFlowState
{
    public const int Intro = 1;
    public const int Playback = 2;
    public const int ResultWon = 8;
    public const int ResultLost = 9;
    public const int Leaving = 10;
    public const int Closing = 11;
}
