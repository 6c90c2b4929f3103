// Where the session finds the player's game data; null until the game data object sets itself.
public static class SessionGameData
{
    public static ISessionGameData Current;
}
