using System.Collections;
using VornaEngine;
using VornaTest;

// A model packed into a bundle container and kept as the bytes of a text resource
// (Bundles/<engine version>/loaders/packedmodel).
[TestFixture]
public class PackedBundleLoaderTests
{
    const string Packed = "Assets/loaders/packedmodel.bytes";

    static IEnumerable Load(ResourceLoader loader)
    {
        IEnumerator routine = loader.LoadResources();
        for (int frames = 0; routine.MoveNext() && frames < 600; frames++)
            yield return routine.Current;
    }

    [Test]
    public IEnumerator APackedModelLoadsAndItsReleaseUnloadsTheBundle()
    {
        GameObject host = new GameObject("Packed Loader");
        TransformResourceLoader loader = host.AddComponent<TransformResourceLoader>();
        loader.assetPath = Packed;
        loader.mode = ResourceLoadMode.PackedBundle;
        Assert.AreEqual("Bundles/" + Application.vornaVersion + "/loaders/packedmodel", loader.GetLoadPath());
        try
        {
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                foreach (object step in Load(loader))
                    yield return step;
                Assert.AreEqual(0, errors.Messages.Count, string.Join("\n", errors.Messages.ToArray()));
            }
            Assert.IsTrue(loader.IsLoaded() && loader.IsFinished());
            Assert.AreEqual(1, loader.GetState().refCount);
            Transform model = loader.GetAsset() as Transform;
            Assert.IsNotNull(model, "the bundle's main asset as a transform");
            Assert.AreEqual("Packed Model", model.name);
            Assert.IsNotNull(loader.GetState().bundle);
            loader.Release();
            Assert.IsFalse(loader.IsLoaded());
            Assert.IsNull(loader.GetState().bundle, "the bundle is let go");
            // The same files come in only once while a bundle lives: a second load proves the first went.
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                foreach (object step in Load(loader))
                    yield return step;
                Assert.AreEqual(0, errors.Messages.Count, string.Join("\n", errors.Messages.ToArray()));
            }
            Assert.IsTrue(loader.IsLoaded());
            loader.Release();
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(host);
        }
    }
}
