using System;
using System.Collections;
using System.Collections.Generic;

// The resource operations of several loadable things taken as one, in order; absent members are skipped.
public static class LoadableGroup
{
    static IEnumerable<ILoadableResource> Present(IEnumerable<ILoadableResource> members)
    {
        if (members == null)
            yield break;
        foreach (ILoadableResource m in members)
            if (DataTableBase.IsPresent(m))
                yield return m;
    }

    public static IEnumerator Load(IEnumerable<ILoadableResource> members)
    {
        foreach (ILoadableResource m in new List<ILoadableResource>(Present(members)))
        {
            IEnumerator routine = m.LoadResources();
            while (routine.MoveNext())
                yield return routine.Current;
        }
    }

    public static void Each(IEnumerable<ILoadableResource> members, Action<ILoadableResource> action)
    {
        foreach (ILoadableResource m in Present(members))
            action(m);
    }

    public static bool All(IEnumerable<ILoadableResource> members, Predicate<ILoadableResource> test)
    {
        foreach (ILoadableResource m in Present(members))
            if (!test(m))
                return false;
        return true;
    }

    public static bool Any(IEnumerable<ILoadableResource> members, Predicate<ILoadableResource> test)
    {
        return !All(members, m => !test(m));
    }
}
