// A character's four primary attributes.
public class CharPrimaryAttrib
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
}
