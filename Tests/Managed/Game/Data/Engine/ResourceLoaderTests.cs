using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class ResourceLoaderTests
{
    const string ModelA = "Assets/Resources/loaders/modela.prefab";
    const string ModelB = "Assets/Resources/loaders/modelb.prefab";
    const string Missing = "Assets/Resources/loaders/none.prefab";

    static readonly List<GameObject> made = new List<GameObject>();

    static T Loader<T>(string path, ResourceLoadMode mode, params ResourceLoader[] dependencies) where T : ResourceLoader
    {
        GameObject go = new GameObject("Loader " + path);
        made.Add(go);
        T loader = go.AddComponent<T>();
        loader.assetPath = path;
        loader.mode = mode;
        loader.dependencies = dependencies;
        return loader;
    }

    static TransformResourceLoader Loader(string path, params ResourceLoader[] dependencies)
    {
        return Loader<TransformResourceLoader>(path, ResourceLoadMode.Resource, dependencies);
    }

    static void Run(IEnumerator routine)
    {
        while (routine.MoveNext())
        {
        }
    }

    static void Clean()
    {
        foreach (GameObject go in made)
            if (go != null)
                VornaEngine.Object.DestroyImmediate(go);
        made.Clear();
    }

    [Test]
    public void LoadPathsLoseTheirFolderAndExtension()
    {
        string[,] cases =
        {
            { "Assets/Resources/loaders/modela.prefab", "loaders/modela" },
            { "assets/RESOURCES/Units/Hero.v2.prefab", "Units/Hero.v2" },
            { "Assets/Resources/plain", "plain" },
            { "Other/thing.asset", "Other/thing" },
            { "Assets/Resources/", "" },
            { "Assets/Resource", "Assets/Resource" },
            { "a.b/Assets/Resources/c", "a" },
        };
        for (int i = 0; i < cases.GetLength(0); i++)
            Assert.AreEqual(cases[i, 1], ResourceLoader.StripPath(cases[i, 0], GameTexts.ProjectResourcePrefix), cases[i, 0]);
        TransformResourceLoader packed = Loader<TransformResourceLoader>("Assets/Bundles/hero.bytes", ResourceLoadMode.PackedBundle);
        string bundlePath = packed.GetLoadPath();
        Assert.IsTrue(bundlePath.EndsWith("/hero") && bundlePath.Contains(Application.vornaVersion), bundlePath);
        Assert.IsFalse(bundlePath.Contains("Assets"));
        packed.mode = (ResourceLoadMode)7;
        Assert.AreEqual("Assets/Bundles/hero.bytes", packed.GetLoadPath());
        Assert.IsTrue(packed.GetUrl().Contains("hero.bytes"));
        Clean();
    }

    [Test]
    public void ADependencyIsLoadedFirstAndReleasedWithTheLastReference()
    {
        TransformResourceLoader b = Loader(ModelB);
        TransformResourceLoader a = Loader(ModelA, b);
        a.Retain();
        Assert.AreEqual(0, a.GetState().refCount, "nothing to retain before a load");
        Assert.IsFalse(a.IsLoaded() || a.IsFinished() || a.IsLoading());
        Run(a.LoadResources());
        Assert.IsTrue(a.IsLoaded() && b.IsLoaded() && a.IsFinished() && !a.IsLoading());
        Assert.AreEqual(1, a.GetState().refCount);
        Assert.AreEqual(1, b.GetState().refCount);
        Assert.AreEqual("Loader Model A", a.GetLoaded().name);
        Assert.AreEqual("Loader Model B", b.GetLoaded().name);
        Assert.AreEqual(ResourceLoaderState.Loaded, a.stateMirror);
        Run(a.LoadResources());
        Assert.AreEqual(2, a.GetState().refCount, "a second load takes a reference");
        Assert.AreEqual(1, b.GetState().refCount);
        a.Release();
        Assert.IsTrue(a.IsLoaded());
        a.Release();
        Assert.IsFalse(a.IsLoaded() || b.IsLoaded());
        Assert.AreEqual(ResourceLoaderState.Idle, b.GetState().state);
        Assert.IsTrue(a.GetLoaded() == null && a.stateMirror == 0);
        a.Release();
        Assert.AreEqual(0, a.GetState().refCount, "releasing an idle loader changes nothing");
        Run(a.LoadResources());
        Assert.IsTrue(a.IsLoaded() && b.IsLoaded(), "an idle loader loads again");
        Clean();
    }

    [Test]
    public void AFailingSecondDependencyReleasesTheFirst()
    {
        TransformResourceLoader b = Loader(ModelB);
        TransformResourceLoader c = Loader(Missing);
        TransformResourceLoader a = Loader(ModelA, b, c);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Run(a.LoadResources());
            Assert.AreEqual(2, errors.Messages.Count, string.Join("|", errors.Messages.ToArray()));
            Assert.IsTrue(errors.Messages[0].Contains("loaders/none"), errors.Messages[0]);
        }
        Assert.AreEqual(ResourceLoaderState.Failed, a.GetState().state);
        Assert.AreEqual(ResourceLoaderState.Failed, c.GetState().state);
        Assert.AreEqual(ResourceLoaderState.Idle, b.GetState().state);
        Assert.AreEqual(0, b.GetState().refCount);
        a.Release();
        Assert.AreEqual(ResourceLoaderState.Failed, a.GetState().state, "releasing a failed loader changes nothing");
        Clean();
    }

    [Test]
    public void AMissingResourceFailsAndIsNotRetried()
    {
        TransformResourceLoader missing = Loader(Missing);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Run(missing.LoadResources());
            Assert.AreEqual(1, errors.Messages.Count);
            Assert.IsTrue(errors.Messages[0].Contains("loaders/none"), errors.Messages[0]);
            Assert.IsFalse(missing.IsLoaded());
            Assert.IsTrue(missing.IsFinished());
            Run(missing.LoadResources());
            Assert.AreEqual(1, errors.Messages.Count, "a failed loader ends at once");
        }
        TransformResourceLoader packed = Loader<TransformResourceLoader>("Assets/Bundles/absent.bytes", ResourceLoadMode.PackedBundle);
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            Run(packed.LoadResources());
            Assert.AreEqual(1, errors.Messages.Count);
            Assert.IsTrue(errors.Messages[0].Contains(packed.GetLoadPath()), errors.Messages[0]);
            Run(packed.LoadResources());
            Assert.AreEqual(1, errors.Messages.Count);
        }
        Assert.AreEqual(ResourceLoaderState.Failed, packed.GetState().state);
        Clean();
    }

    [Test]
    public void ADirectAssetLoadsNothingAndGivesBackNoDependency()
    {
        int calls = 0;
        Func<string, Type, VornaEngine.Object> engine = ResourceLoader.LoadResource;
        ResourceLoader.LoadResource = (path, type) => { calls++; return engine(path, type); };
        try
        {
            TransformResourceLoader b = Loader(ModelB);
            Run(b.LoadResources());
            calls = 0;
            TransformResourceLoader direct = Loader(Missing, b);
            direct.SetDirectAsset(direct.transform);
            Run(direct.LoadResources());
            Assert.AreEqual(0, calls);
            Assert.IsTrue(direct.IsLoaded() && direct.GetAsset() == direct.transform);
            Assert.AreEqual(ResourceLoaderState.Direct, direct.GetState().state);
            direct.Release();
            Assert.AreEqual(ResourceLoaderState.Direct, direct.GetState().state);
            Assert.AreEqual(1, b.GetState().refCount, "the dependency keeps its own reference");
            Assert.Throws<ArgumentException>(() => direct.SetDirectAsset(direct.gameObject));
        }
        finally
        {
            ResourceLoader.LoadResource = engine;
            Clean();
        }
    }

    [Test]
    public void LoadedAssetsAreTheComponentOfTheirKind()
    {
        TransformResourceLoader t = Loader(ModelA);
        GameObject go = new GameObject("Holder");
        made.Add(go);
        t.SetLoadedAsset(go);
        Assert.IsTrue(t.GetLoaded() == go.transform);
        t.SetLoadedAsset(null);
        Assert.IsTrue(t.GetLoaded() == null);
        AnimationResourceLoader anim = Loader<AnimationResourceLoader>(ModelA, ResourceLoadMode.Resource);
        anim.SetLoadedAsset(go.transform);
        Assert.IsTrue(anim.GetLoaded() == null, "no animation on the object");
        Assert.Throws<ArgumentException>(() => t.SetLoadedAsset(new Texture2D(1, 1)));
        Clean();
    }

    // Two characters that share a weapon loader in one frame both load.
    [Test]
    public IEnumerator TwoLoadsSharingADependencyInOneFrameBothSucceed()
    {
        SlowLoader b = Loader<SlowLoader>(ModelB, ResourceLoadMode.Resource);
        TransformResourceLoader a = Loader(ModelA, b);
        TransformResourceLoader c = Loader(ModelA, b);
        GameObject host = new GameObject("Coroutines");
        made.Add(host);
        CoroutineHost runner = host.AddComponent<CoroutineHost>();
        runner.StartCoroutine(a.LoadResources());
        runner.StartCoroutine(c.LoadResources());
        Assert.IsTrue(a.IsLoading() && c.IsLoading());
        for (int i = 0; i < 10 && !(a.IsFinished() && c.IsFinished()); i++)
            yield return null;
        Assert.IsTrue(a.IsLoaded(), "first");
        Assert.IsTrue(c.IsLoaded(), "second");
        Assert.AreEqual(2, b.GetState().refCount);
        a.Release();
        Assert.IsTrue(b.IsLoaded());
        c.Release();
        Assert.IsFalse(b.IsLoaded());
        SlowLoader shared = Loader<SlowLoader>(ModelB, ResourceLoadMode.Resource);
        runner.StartCoroutine(shared.LoadResources());
        runner.StartCoroutine(shared.LoadResources());
        for (int i = 0; i < 10 && !shared.IsFinished(); i++)
            yield return null;
        yield return null;
        Assert.IsTrue(shared.IsLoaded());
        Assert.AreEqual(2, shared.GetState().refCount, "the waiting load takes its own reference");
        Clean();
    }

    [Test]
    public IEnumerator LoadersThatNeedEachOtherFailInsteadOfWaiting()
    {
        TransformResourceLoader a = Loader(ModelA);
        TransformResourceLoader b = Loader(ModelB, a);
        a.dependencies = new ResourceLoader[] { b };
        TransformResourceLoader self = Loader(ModelA);
        self.dependencies = new ResourceLoader[] { self };
        GameObject host = new GameObject("Coroutines");
        made.Add(host);
        CoroutineHost runner = host.AddComponent<CoroutineHost>();
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            runner.StartCoroutine(a.LoadResources());
            runner.StartCoroutine(self.LoadResources());
            yield return null;
            Assert.AreEqual(2, errors.Messages.Count, string.Join("|", errors.Messages.ToArray()));
            Assert.IsTrue(errors.Messages[0].EndsWith(b.name), errors.Messages[0]);
        }
        Assert.AreEqual(ResourceLoaderState.Failed, a.GetState().state);
        Assert.AreEqual(ResourceLoaderState.Idle, b.GetState().state, "never started");
        Assert.AreEqual(ResourceLoaderState.Failed, self.GetState().state);
        Clean();
    }

    [Test]
    public void RecordsAndTablesForwardToTheirLoaders()
    {
        using (Records.Scope())
        {
            DataTable one = Records.Character(1001), two = Records.Character(1002), bare = Records.Character(1003);
            one.loader = Loader(ModelA);
            two.loader = Loader(ModelB);
            DataTableSet set = Records.Set(one, null, two, bare);
            Assert.IsFalse(set.IsLoaded() || set.IsFinished() || set.IsLoading());
            Run(set.LoadResources());
            Assert.IsTrue(set.IsLoaded() && set.IsFinished());
            set.Retain();
            Assert.AreEqual(2, one.loader.GetState().refCount);
            set.Release();
            set.Release();
            Assert.IsFalse(one.IsLoaded() || two.IsLoaded());
            CharAttrib c = CharAttrib.CreateSnapshot(one, 0);
            InvItemData item = Records.Item(2);
            item.record.loader = Loader(ModelB);
            c.equipment[1] = item;
            Run(c.LoadResources());
            Assert.IsTrue(c.IsLoaded() && one.IsLoaded() && item.record.IsLoaded());
            c.Release();
            Assert.IsFalse(one.IsLoaded() || item.record.IsLoaded());
            Assert.IsFalse(c.IsLoaded());
            Clean();
        }
    }
}
