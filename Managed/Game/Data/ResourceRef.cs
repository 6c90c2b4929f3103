using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// A project path to a resource inside a definition, loaded on first use; one state per path.
[Serializable]
public abstract class ResourceRef
{
    public string path;

    static readonly Dictionary<string, ResourceLoadState> states = new Dictionary<string, ResourceLoadState>();

    protected abstract VornaEngine.Object GetHeldResource();
    public abstract void SetResource(VornaEngine.Object resource);
    public abstract Type GetResourceType();

    public ResourceLoadState GetState()
    {
        return ResourceRefLoading.StateOf(states, path);
    }

    public string GetResourcePath()
    {
        return ResourceRefLoading.ResourcePath(path);
    }

    public bool IsLoaded()
    {
        return GetState().loaded;
    }

    public bool IsRequested()
    {
        return GetHeldResource() != null || GetState().requested;
    }

    public bool IsPending()
    {
        return false;
    }

    // Completes in the step that starts it.
    public IEnumerator LoadRoutine()
    {
        ResourceLoadState state = GetState();
        if (state.requested)
            yield break;
        state.requested = true;
        if (GetHeldResource() != null)
        {
            state.loaded = true;
            yield break;
        }
        ResourceRefLoading.LoadOnce(state, path, GetResourceType());
    }
}
