// The game data's name store, once the game data object is up; null before.
public static class PlayerNameStore
{
    public static IPlayerNameStore Current;

    public static string GetSavedName()
    {
        return Current != null ? Current.GetPlayerName() : null;
    }
}
