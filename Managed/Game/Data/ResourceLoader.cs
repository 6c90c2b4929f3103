using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// Loads one asset on demand, from the resources or from a bundle stored as a binary resource, after
// its dependencies; shared by reference counts. One state per loader component for the process.
public abstract class ResourceLoader : MonoBehaviour, ILoadableResource
{
    public string assetPath;
    public ResourceLoader[] dependencies;
    public ResourceLoadMode mode;
    public int stateMirror;

    static readonly Dictionary<int, ResourceLoaderState> states = new Dictionary<int, ResourceLoaderState>();

    // Engine calls, replaceable by tests.
    public static Func<string, Type, VornaEngine.Object> LoadResource = (path, type) => Resources.Load(path, type);

    public abstract void SetLoadedAsset(VornaEngine.Object loaded);
    public abstract Type GetAssetType();
    public abstract void SetDirectAsset(VornaEngine.Object direct);
    public abstract VornaEngine.Object GetDirectAsset();

    public virtual ResourceLoaderState GetState()
    {
        ResourceLoaderState st;
        int key = GetInstanceID();
        if (!states.TryGetValue(key, out st))
        {
            st = new ResourceLoaderState();
            states.Add(key, st);
        }
        return st;
    }

    public virtual void OnLoaded()
    {
    }

    public virtual string GetLoadPath()
    {
        switch (mode)
        {
            case ResourceLoadMode.Resource:
                return StripPath(assetPath, GameTexts.ProjectResourcePrefix);
            case ResourceLoadMode.PackedBundle:
                return RecordTexts.BundlePathFolder + Application.vornaVersion + RecordTexts.BundlePathSeparator
                    + StripPath(assetPath, RecordTexts.ProjectAssetPrefix);
            default:
                return assetPath;
        }
    }

    // The path without the folder prefix (in any letter case) and without the extension.
    public static string StripPath(string path, string prefix)
    {
        if (path == null)
            return null;
        int start = 0;
        if (path.Length >= prefix.Length
            && string.Compare(path, 0, prefix, 0, prefix.Length, true, CultureInfo.InvariantCulture) == 0)
            start = prefix.Length;
        int end = path.LastIndexOf('.');
        if (end < start)
            end = path.Length;
        return path.Substring(start, end - start);
    }

    public virtual string GetUrl()
    {
        return WWW.EscapeURL(string.Format(CultureInfo.InvariantCulture, RecordTexts.UrlFormat,
            RecordTexts.UrlHost, RecordTexts.UrlFolder, Application.vornaVersion, assetPath));
    }

    public VornaEngine.Object GetAsset()
    {
        VornaEngine.Object direct = GetDirectAsset();
        if (direct != null)
            return direct;
        return GetState().asset;
    }

    public virtual bool IsLoaded()
    {
        int s = GetState().state;
        return s == ResourceLoaderState.Direct || s == ResourceLoaderState.Loaded;
    }

    public virtual bool IsFinished()
    {
        return GetState().state < 0;
    }

    public virtual bool IsLoading()
    {
        return GetState().state > 0;
    }

    public virtual void Retain()
    {
        if (IsLoaded())
            GetState().refCount++;
    }

    void SetState(ResourceLoaderState st, int value)
    {
        st.state = value;
        stateMirror = value;
    }

    // A loader made usable by its direct asset took no references on its dependencies and gives none back.
    public virtual void Release()
    {
        if (!IsLoaded())
            return;
        ResourceLoaderState st = GetState();
        if (st.refCount > 0)
            st.refCount--;
        if (st.refCount > 0 || st.state != ResourceLoaderState.Loaded)
            return;
        SetLoadedAsset(null);
        if (mode == ResourceLoadMode.PackedBundle && st.bundle != null)
            st.bundle.Unload(true);
        st.bundle = null;
        SetState(st, ResourceLoaderState.Idle);
        if (dependencies != null)
            foreach (ResourceLoader d in dependencies)
                if (d != null)
                    d.Release();
    }

    // A load that finds another load of the same loader under way waits for its outcome, and takes a
    // reference when it succeeded.
    public virtual IEnumerator LoadResources()
    {
        ResourceLoaderState st = GetState();
        while (st.state > 0)
            yield return null;
        if (st.state != ResourceLoaderState.Idle)
        {
            if (IsLoaded())
            {
                Retain();
                OnLoaded();
            }
            yield break;
        }
        if (GetDirectAsset() != null)
        {
            st.refCount = 1;
            SetState(st, ResourceLoaderState.Direct);
            OnLoaded();
            yield break;
        }
        SetState(st, ResourceLoaderState.LoadingDependencies);
        st.depIndex = 0;
        bool failed = false;
        if (dependencies != null)
        {
            for (; st.depIndex < dependencies.Length; st.depIndex++)
            {
                ResourceLoader d = dependencies[st.depIndex];
                if (d == null)
                    continue;
                if (d.IsLoaded())
                {
                    d.Retain();
                    continue;
                }
                if (Reaches(d, this, new HashSet<int>()))
                {
                    Debug.LogError(RecordTexts.DependencyCycle + d.name);
                    failed = true;
                    break;
                }
                IEnumerator routine = d.LoadResources();
                while (routine.MoveNext())
                    yield return routine.Current;
                if (d == null || !d.IsLoaded())
                {
                    Debug.LogError(RecordTexts.DependencyFailed + (d != null ? d.name : "null"));
                    failed = true;
                    break;
                }
            }
        }
        if (!failed)
        {
            SetState(st, ResourceLoaderState.LoadingAsset);
            st.depIndex = 0;
            IEnumerator asset = LoadAsset(st);
            while (asset.MoveNext())
                yield return asset.Current;
            failed = st.state == ResourceLoaderState.Failed;
        }
        if (failed)
        {
            Fail(st);
            yield break;
        }
        st.refCount = 1;
        SetState(st, ResourceLoaderState.Loaded);
        OnLoaded();
    }

    // Whether target is among the loaders that from needs, directly or through others.
    static bool Reaches(ResourceLoader from, ResourceLoader target, HashSet<int> seen)
    {
        if (from == null)
            return false;
        if (from == target)
            return true;
        if (!seen.Add(from.GetInstanceID()) || from.dependencies == null)
            return false;
        foreach (ResourceLoader d in from.dependencies)
            if (Reaches(d, target, seen))
                return true;
        return false;
    }

    // Leaves the state at Failed when the asset cannot be had.
    IEnumerator LoadAsset(ResourceLoaderState st)
    {
        string path = GetLoadPath();
        if (mode != ResourceLoadMode.PackedBundle)
        {
            VornaEngine.Object found = path != null ? LoadResource(path, typeof(VornaEngine.Object)) : null;
            if (found == null)
            {
                Debug.LogError(string.Format(RecordTexts.ResourceMissing, path));
                SetState(st, ResourceLoaderState.Failed);
                yield break;
            }
            SetLoadedAsset(found);
            yield break;
        }
        TextAsset packed = path != null ? LoadResource(path, typeof(TextAsset)) as TextAsset : null;
        byte[] bytes = packed != null ? packed.bytes : null;
        if (bytes == null)
        {
            Debug.LogError(string.Format(RecordTexts.ResourceMissing, path));
            SetState(st, ResourceLoaderState.Failed);
            yield break;
        }
        AssetBundleCreateRequest request = AssetBundle.CreateFromMemory(bytes);
        while (request != null && !request.isDone)
            yield return request;
        st.bundle = request != null ? request.assetBundle : null;
        if (st.bundle == null)
        {
            Debug.LogError(string.Format(RecordTexts.BundleNotCreated, path));
            SetState(st, ResourceLoaderState.Failed);
            yield break;
        }
        VornaEngine.Object main = st.bundle.mainAsset;
        if (main == null)
        {
            Debug.LogError(string.Format(RecordTexts.BundleNoMainAsset, path));
            SetState(st, ResourceLoaderState.Failed);
            yield break;
        }
        SetLoadedAsset(main);
    }

    // A failure while taking the dependencies gives back those already taken.
    void Fail(ResourceLoaderState st)
    {
        if (st.bundle != null)
            st.bundle.Unload(false);
        st.bundle = null;
        if (st.state == ResourceLoaderState.LoadingDependencies && dependencies != null)
        {
            for (int i = st.depIndex - 1; i >= 0; i--)
                if (dependencies[i] != null)
                    dependencies[i].Release();
        }
        SetState(st, ResourceLoaderState.Failed);
    }
}
