using System;
using System.Collections.Generic;
using VornaEngine;

// What the game sample's level tests share: whether this is the sample's run, the objects there
// before a test, and taking away everything the test's levels brought.
public static class GameSampleScene
{
    public static bool SampleRun
    {
        get { return Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") == "1"; }
    }

    public static HashSet<GameObject> Present()
    {
        HashSet<GameObject> present = new HashSet<GameObject>();
        foreach (GameObject o in VornaEngine.Object.FindObjectsOfType(typeof(GameObject)))
            present.Add(o);
        return present;
    }

    public static void RemoveAllBut(HashSet<GameObject> kept)
    {
        foreach (GameObject o in VornaEngine.Object.FindObjectsOfType(typeof(GameObject)))
            if (!kept.Contains(o) && o != null)
                VornaEngine.Object.DestroyImmediate(o);
        Time.timeScale = 1;
        PlayerPrefs.DeleteKey(GameHUD.zoomKey);
    }

    public static List<Unit> Enemies()
    {
        List<Unit> found = new List<Unit>();
        foreach (Unit u in VornaEngine.Object.FindObjectsOfType(typeof(Unit)))
            if (u.Side == 2)
                found.Add(u);
        return found;
    }
}
