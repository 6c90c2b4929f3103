using System.Collections.Generic;

// The game data as the screens see it, writing down what they do with it.
public class GameDataRecorder : IGameDataStore
{
    public string name;
    public readonly int[] counters = new int[6];
    public readonly List<string> Calls = new List<string>();

    public string GetPlayerName()
    {
        return name;
    }

    public void SetPlayerName(string value)
    {
        Calls.Add("set " + value);
        name = value;
    }

    public int GetCounter(int kind)
    {
        return counters[kind];
    }

    public void SpendCurrency(int kind, int amount)
    {
        Calls.Add("spend " + kind + " " + amount);
        counters[kind] = System.Math.Max(0, counters[kind] - amount);
    }

    public void AddCurrency(int kind, int amount)
    {
        Calls.Add("add " + kind + " " + amount);
        counters[kind] += amount;
    }

    public void Save()
    {
        Calls.Add("save");
    }
}
