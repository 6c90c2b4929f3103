using System;
using System.Collections;
using VornaEngine;
using VornaTest;

// The game sample's menu scene (level 6 of the sample's data run) over its data scenes.
internal static class SampleMenuScene
{
    internal const int HomeLevel = 6;

    // Loads the scenes and hands over the menu root once it has opened its first screen.
    internal static IEnumerator Load(Action<GUIMenuRootStateHandler> loaded)
    {
        foreach (string level in new[] { "GameData1", "GameData2", "GameData3" })
            Application.LoadLevelAdditive(level);
        Application.LoadLevelAdditive(HomeLevel);
        GUIMenuRootStateHandler menu = null;
        for (int i = 0; i < 100 && (menu == null || menu.child == null); i++)
        {
            yield return null;
            menu = GUIMenuRootStateHandler.GetInstance();
        }
        Assert.IsTrue(menu != null && menu.child != null, "the menu root with its first screen");
        // The menu's lessons read the text table as they draw: the sample's data run has none of its own.
        if (GameRoot.GetInstance(null) == null)
            new GameObject(GameTexts.RootObjectName).AddComponent<TextTables>();
        loaded(menu);
    }

    // Runs the steps over the loaded scene, in the sample's data run only: no exception may be
    // logged, and what the scenes brought is removed again.
    internal static IEnumerator Run(Func<GUIMenuRootStateHandler, IEnumerator> steps)
    {
        if (Environment.GetEnvironmentVariable("VORNA_GAME_SAMPLE_RUN") != "1")
            yield break;
        SceneLeftovers added = new SceneLeftovers();
        ScreenTextTable texts = null;
        try
        {
            using (LogCapture errors = new LogCapture(LogType.Exception))
            {
                GUIMenuRootStateHandler menu = null;
                IEnumerator load = Load(m => menu = m);
                while (load.MoveNext())
                    yield return load.Current;
                texts = new ScreenTextTable();
                IEnumerator run = steps(menu);
                while (run.MoveNext())
                    yield return run.Current;
                Assert.AreEqual(0, errors.Messages.Count, string.Join("\n", errors.Messages.ToArray()));
            }
        }
        finally
        {
            if (texts != null)
                texts.Dispose();
            added.Destroy();
        }
    }
}
