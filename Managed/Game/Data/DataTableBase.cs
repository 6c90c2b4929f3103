using VornaEngine;

// An authored data record: an id, three numbers and six pictures loaded on first use.
public class DataTableBase : MonoBehaviour, IDataTableEntry
{
    public TextureRef resource0;
    public TextureRef resource1;
    public TextureRef resource2;
    public TextureRef resource3;
    public TextureRef resource4;
    public TextureRef resource5;
    public int id;
    public int value2;
    public int kind;
    public int value4;

    public virtual int GetId()
    {
        return id;
    }

    public virtual int GetRarity()
    {
        return 0;
    }

    public virtual int GetExtraValue()
    {
        return 0;
    }

    static Texture2D Resolve(TextureRef reference)
    {
        return reference != null ? reference.GetResource() : null;
    }

    public Texture2D GetResource0() { return Resolve(resource0); }
    public Texture2D GetResource1() { return Resolve(resource1); }
    public Texture2D GetResource2() { return Resolve(resource2); }
    public Texture2D GetResource3() { return Resolve(resource3); }
    // The name picture.
    public Texture2D GetResource4() { return Resolve(resource4); }
    public Texture2D GetResource5() { return Resolve(resource5); }

    // Places every record at id - base id. The base id only moves down, and nothing of the table
    // changes unless the whole index could be built.
    public static bool BuildIndex(IDataTableIndex table)
    {
        IDataTableEntry[] src = table.GetEntries();
        int min = int.MaxValue;
        int max = int.MinValue;
        if (src != null)
        {
            foreach (IDataTableEntry e in src)
            {
                if (!IsPresent(e))
                    continue;
                int id = e.GetId();
                if (id < min) min = id;
                if (id > max) max = id;
            }
        }
        if (max < min)
            return false;
        int baseId = System.Math.Min(min, table.GetBaseId());
        IDataTableEntry[] index = new IDataTableEntry[(long)max - baseId + 1];
        foreach (IDataTableEntry e in src)
        {
            if (!IsPresent(e))
                continue;
            int k = e.GetId() - baseId;
            if (index[k] != null && !ReferenceEquals(index[k], e))
            {
                Debug.LogError(string.Format(RecordTexts.DuplicateId, e.GetId()));
                return false;
            }
            index[k] = e;
        }
        table.SetBaseId(baseId);
        table.SetIndex(index);
        return true;
    }

    // Engine records count as present only while their object lives.
    public static bool IsPresent(object entry)
    {
        Object engineObject = entry as Object;
        if (ReferenceEquals(engineObject, null))
            return entry != null;
        return engineObject != null;
    }
}
