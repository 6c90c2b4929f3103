using System.Collections;
using System.Collections.Generic;
using VornaEngine;

// A definition set whose resource operations go to every present definition in array order.
public abstract class LoadableDefinitionSet<T> : DefinitionSet<T>, ILoadableResource
    where T : MonoBehaviour, IDataTableEntry, ILoadableResource
{
    protected LoadableDefinitionSet(int firstId) : base(firstId)
    {
    }

    IEnumerable<ILoadableResource> Members()
    {
        return entries;
    }

    public IEnumerator LoadResources() { return LoadableGroup.Load(Members()); }
    public void Release() { LoadableGroup.Each(Members(), m => m.Release()); }
    public void Retain() { LoadableGroup.Each(Members(), m => m.Retain()); }
    public bool IsLoaded() { return LoadableGroup.All(Members(), m => m.IsLoaded()); }
    public bool IsFinished() { return LoadableGroup.All(Members(), m => m.IsFinished()); }
    public bool IsLoading() { return LoadableGroup.Any(Members(), m => m.IsLoading()); }
}
