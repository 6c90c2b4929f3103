using System;
using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class GameRootTests
{
    static int RootCount()
    {
        return VornaEngine.Object.FindObjectsOfType(typeof(TextTables)).Length;
    }

    [Test]
    public void TheFirstSceneLeavesOneKeptRootAndNoBootstrap()
    {
        GameObject root = GameObject.Find(GameTexts.RootObjectName);
        Assert.IsNotNull(root);
        TextTables tables = root.GetComponent<TextTables>();
        Assert.IsTrue(tables != null);
        Assert.IsTrue(GameRoot.GetInstance(null) == tables);
        Assert.AreEqual(1, RootCount());
        Assert.IsNull(GameObject.Find("Root Bootstrap"), "the bootstrap removed itself");
        Assert.AreEqual("Text 0.92", GameRoot.GetText(0, 92));
        Assert.AreEqual("Quit the game?", GameRoot.GetText(16, 50));
        Assert.AreEqual("Tests", tables.GetCurrentTable().name);
        Assert.Throws<IndexOutOfRangeException>(() => GameRoot.GetText(0, 93));
        Assert.Throws<IndexOutOfRangeException>(() => GameRoot.GetText(18, 0));
    }

    // With no live root: an object of the root's name is taken, a missing or wrong prefab gives
    // null with an error, and a text-table prefab is cloned, renamed and kept.
    [Test]
    public void TheRootIsFoundByNameOrClonedFromATextTablePrefab()
    {
        TextTables first = GameRoot.GetInstance(null);
        VornaEngine.Object.DestroyImmediate(first.gameObject);
        Assert.IsNull(GameObject.Find(GameTexts.RootObjectName));

        GameObject placed = new GameObject(GameTexts.RootObjectName, typeof(TextTables));
        Assert.IsTrue(GameRoot.GetInstance(null) == placed.GetComponent<TextTables>());
        Assert.AreEqual(1, RootCount());
        VornaEngine.Object.DestroyImmediate(placed);

        VornaEngine.Object prefab = Resources.Load("prefabs/textroot", typeof(GameObject));
        Assert.IsTrue(prefab != null);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Assert.IsTrue(GameRoot.GetInstance(null) == null);
            Assert.IsTrue(GameRoot.GetInstance(Resources.Load("texts/tests", typeof(TextAsset))) == null);
            Assert.AreEqual(2, errors.Messages.Count);
            Assert.AreEqual(0, RootCount());
            TextTables cloned = GameRoot.GetInstance(prefab);
            Assert.IsTrue(cloned != null);
            Assert.AreEqual(2, errors.Messages.Count, "a clone raises no error");
            Assert.AreEqual(GameTexts.RootObjectName, cloned.gameObject.name);
            Assert.IsTrue(GameRoot.GetInstance(null) == cloned);
        }
        Assert.AreEqual(1, RootCount());
        Assert.AreEqual("Text 0.92", GameRoot.GetText(0, 92));
    }

    [Test]
    public IEnumerator ASecondSceneFindsTheRootAndClonesNothing()
    {
        if (Environment.GetEnvironmentVariable("VORNA_LATER_LEVEL_RUN") != "1")
            yield break;
        TextTables first = GameRoot.GetInstance(null);
        Assert.IsTrue(first != null);
        VornaEngine.Object.DontDestroyOnLoad(GameObject.Find("Test Runner"));
        LogCapture logs = new LogCapture(LogType.Log);
        try
        {
            Application.LoadLevel(1);
            for (int frames = 0; GameObject.Find("Later Level Marker") == null; frames++)
            {
                Assert.IsTrue(frames < 100, "the later level did not load");
                yield return null;
            }
            yield return null;
            Assert.IsTrue(logs.Messages.Contains("Text 0.92"), "the later bootstrap logged its text");
        }
        finally
        {
            logs.Dispose();
        }
        Assert.IsNull(GameObject.Find("Later Root Bootstrap"), "the later bootstrap removed itself");
        Assert.AreEqual(1, RootCount());
        Assert.IsTrue(GameObject.Find(GameTexts.RootObjectName).GetComponent<TextTables>() == first);
        Assert.AreEqual("Text 16.0", GameRoot.GetText(16, 0));
    }

    // The first scene's table lacks text (0, 92): one error line at start-up, and the texts it has still serve.
    [Test]
    public void AShortTableStillServesItsTexts()
    {
        if (Environment.GetEnvironmentVariable("VORNA_SHORT_TABLE_RUN") != "1")
            return;
        Assert.AreEqual(1, RootCount());
        Assert.IsNull(GameObject.Find("Short Root Bootstrap"));
        Assert.AreEqual("Short", GameRoot.GetInstance(null).GetCurrentTable().name);
        Assert.AreEqual("Short 0.9", GameRoot.GetText(0, 9));
        Assert.Throws<IndexOutOfRangeException>(() => GameRoot.GetText(0, 92));
    }
}
