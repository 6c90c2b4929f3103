// The game data, once the game data object is up; null before.
public static class GameDataStore
{
    public static IGameDataStore Current;

    public static string GetSavedName()
    {
        return Current != null ? Current.GetPlayerName() : null;
    }

    public static int GetCounter(int kind)
    {
        return Current != null ? Current.GetCounter(kind) : 0;
    }
}
