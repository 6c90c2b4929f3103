// The kinds of battle log entries.
public static class BattleEventKind
{
    public const int RoundStart = 0;
    public const int BattleEnd = 1;
    public const int Attack = 2;
}
