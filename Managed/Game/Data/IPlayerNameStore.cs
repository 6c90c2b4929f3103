// The player's saved name in the game data, and the save of the whole game data.
public interface IPlayerNameStore
{
    string GetPlayerName();
    void SetPlayerName(string name);
    void Save();
}
