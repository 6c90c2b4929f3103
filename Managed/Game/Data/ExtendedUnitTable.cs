using VornaEngine;

// A unit definition with six fields of its own; the unit AI takes `aiParamsHolder` in place of the
// holder component on its own object.
public class ExtendedUnitTable : DataTable
{
    public Component aiParamsHolder;
    public int extra1;
    public int extra2;
    public int extra3;
    public int extra4;
    public int extra5;
}
