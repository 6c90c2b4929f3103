using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class VariantLoaderTests
{
    static TextTables VariantTexts(string objectName, string tableName)
    {
        TextTables tables = new GameObject(objectName).AddComponent<TextTables>();
        TextTable table = new TextTable();
        Assert.IsTrue(table.ParseText(tableName + "\n[Other]\nx\n[Account]\nT0\nT1\nT2\nT3\nT4\nT5\nT6\nT7\nT8\nT9\nT10\n"));
        tables.AddTable(table);
        return tables;
    }

    [Test]
    public IEnumerator TextVariantsFollowTheSceneVariantAndRetryWhileItLoads()
    {
        List<int> raised = new List<int>();
        System.Action<int> record = v => raised.Add(v);
        string scene = VariantLoader.SceneNameOf(2);
        GameObject sceneMarker = new GameObject(scene + VariantLoader.MarkerSuffix);
        GameObject holder = new GameObject("Variant Loader");
        VariantLoader.VariantChanged += record;
        GameObject textMarker = null;
        try
        {
            VariantLoader loader = holder.AddComponent<VariantLoader>();
            Assert.IsTrue(VariantLoader.GetInstance() == loader);
            loader.SetTextVariant(0);
            Assert.AreEqual(0, raised.Count, "variant 0 raises nothing");
            Assert.AreEqual(0, loader.GetVariant());

            using (LogCapture logs = new LogCapture(LogType.Log))
            {
                loader.SetSceneVariant(2);
                Assert.AreEqual(0, logs.Messages.Count, "the scene is there: nothing loads");
            }
            Assert.AreEqual(scene + VariantLoader.SceneNameSuffix, loader.GetSceneName());
            loader.SetTextVariant(3);
            Assert.AreEqual(0, raised.Count, "3 differs from scene variant 2");
            loader.SetSceneVariant(7);
            Assert.AreEqual(scene + VariantLoader.SceneNameSuffix, loader.GetSceneName(), "7 has no scene");

            loader.SetTextVariant(2);
            Assert.AreEqual(new[] { 2 }, raised.ToArray());
            Assert.AreEqual(2, loader.GetVariant());
            for (int frame = 0; frame < 3; frame++)
                yield return null;
            Assert.IsTrue(raised.Count >= 3 && raised.Count <= 5, "raised again each frame while the marker is missing: " + raised.Count);
            textMarker = new GameObject(loader.GetSceneName() + VariantLoader.MarkerSuffix);
            yield return null;
            yield return null;
            int settled = raised.Count;
            yield return null;
            yield return null;
            Assert.AreEqual(settled, raised.Count, "no more events once the marker is there");
        }
        finally
        {
            VariantLoader.VariantChanged -= record;
            VornaEngine.Object.DestroyImmediate(holder);
            VornaEngine.Object.DestroyImmediate(sceneMarker);
            if (textMarker != null)
                VornaEngine.Object.DestroyImmediate(textMarker);
        }
    }

    [Test]
    public IEnumerator WithSceneVariantZeroAnyTextVariantIsTaken()
    {
        List<int> raised = new List<int>();
        System.Action<int> record = v => raised.Add(v);
        GameObject holder = new GameObject("Variant Loader");
        VariantLoader.VariantChanged += record;
        try
        {
            VariantLoader loader = holder.AddComponent<VariantLoader>();
            GameObject marker = new GameObject(loader.GetSceneName() + VariantLoader.MarkerSuffix);
            try
            {
                loader.SetTextVariant(3);
                Assert.AreEqual(new[] { 3 }, raised.ToArray());
                yield return null;
                yield return null;
                Assert.AreEqual(new[] { 3 }, raised.ToArray(), "the marker is there: no retry");
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(marker);
            }
        }
        finally
        {
            VariantLoader.VariantChanged -= record;
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }

    // The account flow takes its eleven window texts from the variant's table in the variant scene.
    [Test]
    public IEnumerator TheAccountFlowReadsItsTextsFromTheAnnouncedVariant()
    {
        GameObject loaderHolder = new GameObject("Variant Loader");
        string scene = VariantLoader.SceneNameOf(1);
        GameObject sceneMarker = new GameObject(scene + VariantLoader.MarkerSuffix);
        GameObject flowHolder = new GameObject("Account Flow");
        TextTables texts = null;
        try
        {
            VariantLoader loader = loaderHolder.AddComponent<VariantLoader>();
            loader.SetSceneVariant(1);
            texts = VariantTexts(loader.GetSceneName() + AccountTexts.VariantTextsSuffix, "Alpha");
            AccountFlow flow;
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                flow = flowHolder.AddComponent<AccountFlow>();
                Assert.AreEqual(1, errors.Messages.Count, "no notification object is set");
            }
            Assert.IsFalse(flow.ApplyVariant(2), "no table named Beta");
            Assert.AreEqual("", flow.GetWindowText(9));
            loader.textVariant = 1;
            for (int frames = 0; flow.appliedVariant != 1; frames++)
            {
                Assert.IsTrue(frames < 10, "the flow did not follow the variant");
                yield return null;
            }
            Assert.AreEqual("Alpha", flow.GetCurrentTable().name);
            Assert.AreEqual("T0", flow.GetWindowText(0));
            Assert.AreEqual("T10", flow.GetWindowText(10));
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(flowHolder);
            VornaEngine.Object.DestroyImmediate(loaderHolder);
            VornaEngine.Object.DestroyImmediate(sceneMarker);
            if (texts != null)
                VornaEngine.Object.DestroyImmediate(texts.gameObject);
        }
    }

    // The variant scene is loaded additively once; its text object then serves the flow's texts.
    [Test]
    public IEnumerator ASceneVariantLoadsItsSceneOnceAndServesItsTexts()
    {
        GameObject loaderHolder = new GameObject("Variant Loader");
        GameObject flowHolder = new GameObject("Account Flow");
        flowHolder.active = false;
        List<int> raised = new List<int>();
        System.Action<int> record = v => raised.Add(v);
        VariantLoader.VariantChanged += record;
        string scene = VariantLoader.SceneNameOf(2);
        try
        {
            VariantLoader loader = loaderHolder.AddComponent<VariantLoader>();
            using (LogCapture logs = new LogCapture(LogType.Log))
            {
                loader.sceneVariant = 2;
                for (int frames = 0; GameObject.Find(scene + VariantLoader.MarkerSuffix) == null; frames++)
                {
                    Assert.IsTrue(frames < 100, "the variant scene did not load");
                    yield return null;
                }
                Assert.AreEqual(1, logs.Messages.Count, "one load is logged");
                loader.SetSceneVariant(2);
                yield return null;
                Assert.AreEqual(1, logs.Messages.Count, "a loaded scene is not loaded again");
            }
            loader.textVariant = 2;
            yield return null;
            yield return null;
            Assert.AreEqual(new[] { 2 }, raised.ToArray(), "the marker is there: one event");
            AccountFlow flow = flowHolder.AddComponent<AccountFlow>();
            using (LogCapture errors = new LogCapture(LogType.Error))
                flowHolder.active = true;
            yield return null;
            Assert.AreEqual(2, flow.appliedVariant);
            Assert.AreEqual("Beta 8", flow.GetWindowText(8));
        }
        finally
        {
            VariantLoader.VariantChanged -= record;
            VornaEngine.Object.DestroyImmediate(flowHolder);
            VornaEngine.Object.DestroyImmediate(loaderHolder);
            foreach (string name in new[] { scene + VariantLoader.MarkerSuffix, scene + VariantLoader.SceneNameSuffix + VariantLoader.MarkerSuffix,
                                            scene + VariantLoader.SceneNameSuffix + AccountTexts.VariantTextsSuffix })
            {
                GameObject loaded = GameObject.Find(name);
                if (loaded != null)
                    VornaEngine.Object.DestroyImmediate(loaded);
            }
        }
    }
}
