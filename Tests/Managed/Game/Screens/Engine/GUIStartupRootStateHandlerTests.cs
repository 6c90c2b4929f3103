using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GUIStartupRootStateHandlerTests
{
    sealed class StartupRig : IDisposable
    {
        public readonly GUIManagerRig Gui;
        public readonly GUIWidget Progress;
        public GUIStartupRootStateHandler Root;
        public GUIBlankStateHandler ScreenB;
        readonly string[] m_Scenes = (string[])GUIStartupRootStateHandler.dataScenes.Clone();
        readonly Func<bool> m_GameDataExists = GUIStartupRootStateHandler.GameDataExists;

        public StartupRig()
        {
            GUIWidget picture = GUIManagerRig.Widget(GUISplashStateHandler.PictureWidgetName, GUIWidgetKind.Custom, 100, 100, 200, 100, 4);
            Progress = GUIManagerRig.Widget(GUISplashStateHandler.ProgressWidgetName, GUIWidgetKind.Custom, 100, 500, 400, 20, 1);
            Progress.visible = false;
            Gui = new GUIManagerRig(new[] { GUIManagerRig.Panel(GUISplashStateHandler.PageName, 0, 0, 960, 640, picture, Progress) });
            // A game data object without its tables, so the data scenes load.
            GUIStartupRootStateHandler.GameDataExists = () => true;
            for (int i = 0; i < GUIStartupRootStateHandler.dataScenes.Length; ++i)
                GUIStartupRootStateHandler.dataScenes[i] = "DataScene";
            ScreenB = Gui.Holder.AddComponent<GUIBlankStateHandler>();
            Root = Gui.Holder.AddComponent<GUIStartupRootStateHandler>();
            Root.screenB = ScreenB;
            Gui.Manager.rootHandler = Root;
        }

        public void Dispose()
        {
            Gui.Dispose();
            Array.Copy(m_Scenes, GUIStartupRootStateHandler.dataScenes, m_Scenes.Length);
            GUIStartupRootStateHandler.GameDataExists = m_GameDataExists;
            foreach (GameObject marker in Markers())
                VornaEngine.Object.DestroyImmediate(marker);
        }
    }

    static List<GameObject> Markers()
    {
        List<GameObject> found = new List<GameObject>();
        foreach (GameObject o in (GameObject[])VornaEngine.Object.FindObjectsOfType(typeof(GameObject)))
        {
            if (o.name == "Data Scene Marker")
                found.Add(o);
        }
        return found;
    }

    // Without the tables: the scenes requested in frames 1-4, progress 1/6 ... 6/6 over frames
    // 1-6, then hidden; screen B waits for the splash.
    [Test]
    public IEnumerator TheDataScenesLoadOnePerFrameUnderTheSplash()
    {
        Time.captureFramerate = 30;
        using (StartupRig rig = new StartupRig())
        {
            try
            {
                // The frame in which the components were added; their first update is frame 1.
                yield return null;
                List<string> steps = new List<string>();
                for (int frame = 1; frame <= 8; ++frame)
                {
                    yield return null;
                    GUISplashStateHandler splash = rig.Root.splash;
                    steps.Add(Math.Round(splash.progress * 6, 3) + (rig.Progress.visible ? " shown" : " hidden") + " " + rig.Root.nextDataScene);
                }
                Assert.AreEqual("1 shown 1|2 shown 2|3 shown 3|4 shown 4|5 shown 5|6 hidden -1|6 hidden -1|6 hidden -1", string.Join("|", steps.ToArray()));
                Assert.AreEqual(4, Markers().Count, "four scenes loaded");
                Assert.IsTrue(rig.Root.child == rig.Root.splash, "the splash is not done");
                int frames = 8;
                while (rig.Root.child != rig.ScreenB && frames < 200)
                {
                    yield return null;
                    ++frames;
                }
                Assert.IsTrue(rig.Root.child == rig.ScreenB);
                Assert.IsTrue(rig.Root.splash.IsReady());
                Assert.IsTrue(frames >= 89 && frames <= 93, "screen B after the splash, at frame " + frames);
            }
            finally
            {
                Time.captureFramerate = 0;
            }
        }
    }

    // A splash that is done at once still waits for the data scenes.
    [Test]
    public IEnumerator ScreenBWaitsForTheDataScenes()
    {
        GameAssets.PlayIntroSequence = false;
        try
        {
            using (StartupRig rig = new StartupRig())
            {
                yield return null;
                for (int frame = 1; frame <= 5; ++frame)
                {
                    yield return null;
                    Assert.IsTrue(rig.Root.splash.IsReady());
                    Assert.IsTrue(rig.Root.child == rig.Root.splash, "frame " + frame);
                }
                yield return null;
                Assert.IsTrue(rig.Root.child == rig.ScreenB, "after the sixth step");
            }
        }
        finally
        {
            GameAssets.PlayIntroSequence = true;
        }
    }

    // With the tables present (a return to the start-up scene) no scene loads and no progress shows.
    [Test]
    public IEnumerator PresentTablesSkipTheDataScenes()
    {
        Func<bool> hasAllDataTables = GUIStartupRootStateHandler.HasAllDataTables;
        GUIStartupRootStateHandler.HasAllDataTables = () => true;
        GameAssets.PlayIntroSequence = false;
        try
        {
            using (StartupRig rig = new StartupRig())
            {
                yield return null;
                yield return null;
                yield return null;
                Assert.AreEqual(-1, rig.Root.nextDataScene);
                Assert.IsFalse(rig.Progress.visible);
                Assert.AreEqual(0, Markers().Count);
                Assert.IsTrue(rig.Root.child == rig.ScreenB);
            }
        }
        finally
        {
            GUIStartupRootStateHandler.HasAllDataTables = hasAllDataTables;
            GameAssets.PlayIntroSequence = true;
        }
    }
}
