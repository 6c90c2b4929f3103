using System.Collections.Generic;

// The game data's name store, writing down what the screens do with it.
public class NameStoreRecorder : IPlayerNameStore
{
    public string name;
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

    public void Save()
    {
        Calls.Add("save");
    }
}
