using System.Collections.Generic;
using VornaEngine;

// The game objects there when made; Destroy removes every object that came after them.
internal sealed class SceneLeftovers
{
    readonly HashSet<GameObject> m_Before = new HashSet<GameObject>();

    internal SceneLeftovers()
    {
        foreach (GameObject o in VornaEngine.Object.FindObjectsOfType(typeof(GameObject)))
            m_Before.Add(o);
    }

    internal void Destroy()
    {
        foreach (GameObject o in VornaEngine.Object.FindObjectsOfType(typeof(GameObject)))
            if (o != null && !m_Before.Contains(o))
                VornaEngine.Object.DestroyImmediate(o);
    }
}
