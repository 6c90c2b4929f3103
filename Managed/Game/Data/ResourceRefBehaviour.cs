using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// The component form of ResourceRef, with its own state per path.
public abstract class ResourceRefBehaviour : MonoBehaviour
{
    public string path;

    static readonly Dictionary<string, BehaviourLoadState> states = new Dictionary<string, BehaviourLoadState>();

    protected abstract VornaEngine.Object GetHeldResource();
    public abstract void SetResource(VornaEngine.Object resource);
    public abstract Type GetResourceType();

    public BehaviourLoadState GetState()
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

    // Completes in the step that starts it; unlike the record form it does not look at a held resource.
    public IEnumerator LoadRoutine()
    {
        BehaviourLoadState state = GetState();
        if (state.requested)
            yield break;
        state.requested = true;
        ResourceRefLoading.LoadOnce(state, path, GetResourceType());
    }
}
