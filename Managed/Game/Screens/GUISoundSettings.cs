using VornaEngine;

// The music and sound switches as the player preferences keep them: 1 on, 0 off, missing reads on.
public static class GUISoundSettings
{
    public const string MusicKey = "MusicOn";
    public const string SoundKey = "SoundOn";

    public static void Store()
    {
        PlayerPrefs.SetInt(MusicKey, GameAssets.MusicEnabled ? 1 : 0);
        PlayerPrefs.SetInt(SoundKey, GameAssets.SoundEnabled ? 1 : 0);
        PlayerPrefs.Save();
    }

    public static void Load()
    {
        GameAssets.MusicEnabled = PlayerPrefs.GetInt(MusicKey, 1) > 0;
        GameAssets.SoundEnabled = PlayerPrefs.GetInt(SoundKey, 1) > 0;
    }
}
