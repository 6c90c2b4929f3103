using System;
using System.Collections.Generic;
using System.Globalization;
using VornaEngine;

// The loading steps that the record and the component references share.
static class ResourceRefLoading
{
    // Resources.Load; tests count the calls through it.
    internal static Func<string, Type, VornaEngine.Object> Load = Resources.Load;

    internal static TState StateOf<TState>(Dictionary<string, TState> states, string path) where TState : ResourceLoadState, new()
    {
        string key = path ?? "";
        TState state;
        if (!states.TryGetValue(key, out state))
        {
            state = new TState();
            states.Add(key, state);
        }
        return state;
    }

    // The text after the project-resource prefix up to the last ".", or null outside the prefix.
    internal static string ResourcePath(string path)
    {
        string prefix = GameTexts.ProjectResourcePrefix;
        if (path == null || path.Length < prefix.Length ||
            string.Compare(path.Substring(0, prefix.Length), prefix, StringComparison.InvariantCultureIgnoreCase) != 0)
            return null;
        int dot = path.LastIndexOf('.');
        int end = dot >= prefix.Length ? dot : path.Length;
        return path.Substring(prefix.Length, end - prefix.Length);
    }

    internal static T GetResource<T>(ResourceLoadState state, string path) where T : VornaEngine.Object
    {
        if (state.requested)
        {
            if (!state.loaded)
                return null;
            return Load(state.resourcePath, typeof(T)) as T;
        }
        state.requested = true;
        state.loaded = false;
        state.resourcePath = ResourcePath(path);
        if (state.resourcePath == null)
            return null;
        T resource = Load(state.resourcePath, typeof(T)) as T;
        if (resource != null)
            state.loaded = true;
        return resource;
    }

    // The coroutine's first load, after its check of an already held resource.
    internal static void LoadOnce(ResourceLoadState state, string path, Type type)
    {
        state.loaded = false;
        state.resourcePath = ResourcePath(path);
        if (state.resourcePath == null)
        {
            Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameTexts.ResourceOutsidePrefix, path));
            return;
        }
        if (Load(state.resourcePath, type) == null)
        {
            Debug.LogError(string.Format(CultureInfo.InvariantCulture, GameTexts.ResourceMissing, state.resourcePath));
            return;
        }
        state.loaded = true;
    }
}
