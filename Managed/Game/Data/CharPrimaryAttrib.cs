// A character's four primary attributes.
[System.Serializable]
public class CharPrimaryAttrib : ISaveRecord
{
    public int Attrib0;
    public int Attrib1;
    public int Attrib2;
    public int Attrib3;

    public int Get(int i)
    {
        switch (i)
        {
            case 0: return Attrib0;
            case 1: return Attrib1;
            case 2: return Attrib2;
            case 3: return Attrib3;
            default: return 0;
        }
    }

    public void Set(int i, int value)
    {
        switch (i)
        {
            case 0: Attrib0 = value; break;
            case 1: Attrib1 = value; break;
            case 2: Attrib2 = value; break;
            case 3: Attrib3 = value; break;
        }
    }

    public bool IsZero()
    {
        return Attrib0 == 0 && Attrib1 == 0 && Attrib2 == 0 && Attrib3 == 0;
    }

    public virtual void Save(SaveSerializer writer)
    {
        writer.WriteInt(Attrib0);
        writer.WriteInt(Attrib1);
        writer.WriteInt(Attrib2);
        writer.WriteInt(Attrib3);
    }

    void ISaveRecord.Serialize(SaveSerializer writer)
    {
        Save(writer);
    }

    public void Load(SaveDeserializer reader)
    {
        Attrib0 = reader.ReadInt();
        Attrib1 = reader.ReadInt();
        Attrib2 = reader.ReadInt();
        Attrib3 = reader.ReadInt();
    }

    public static CharPrimaryAttrib Read(SaveDeserializer reader)
    {
        CharPrimaryAttrib p = new CharPrimaryAttrib();
        p.Load(reader);
        return p;
    }
}
