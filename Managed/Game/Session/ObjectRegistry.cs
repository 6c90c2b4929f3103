using System.Collections.Generic;
using VornaEngine;

// A persistent list of engine objects.
public class ObjectRegistry : MonoBehaviour
{
    public List<VornaEngine.Object> objects;

    static ObjectRegistry instance;

    public static ObjectRegistry GetOrCreate()
    {
        if (instance == null)
        {
            GameObject go = new GameObject(RecordTexts.ObjectRegistryName);
            ObjectRegistry created = go.AddComponent<ObjectRegistry>();
            if (instance == null)
                instance = created;
            DontDestroyOnLoad(go);
        }
        return instance;
    }

    public static ObjectRegistry GetInstance()
    {
        return instance;
    }

    void Awake()
    {
        if (instance == null)
            instance = this;
        objects = new List<VornaEngine.Object>(new VornaEngine.Object[6]);
    }

    void OnDestroy()
    {
        if (instance == this)
            instance = null;
    }

    void Update()
    {
        if (objects.Count <= 3)
            enabled = false;
    }

    public void Add(VornaEngine.Object o)
    {
        if (o == null)
            return;
        foreach (VornaEngine.Object listed in objects)
            if (o.Equals(listed))
                return;
        objects.Add(o);
        enabled = true;
    }

    public bool Remove(VornaEngine.Object o)
    {
        if (o == null)
            return false;
        for (int i = 0; i < objects.Count; i++)
        {
            if (o.Equals(objects[i]))
            {
                objects.RemoveAt(i);
                return true;
            }
        }
        return false;
    }
}
