// What the screens use of the game data: the player's saved name, the counters (kind 1 and 2 are
// the two currencies) and the save of the whole game data.
public interface IGameDataStore
{
    string GetPlayerName();
    void SetPlayerName(string name);
    int GetCounter(int kind);
    // Lowers the counter, not below 0.
    void SpendCurrency(int kind, int amount);
    void AddCurrency(int kind, int amount);
    void Save();
}
