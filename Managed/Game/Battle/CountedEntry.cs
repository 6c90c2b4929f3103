using System;
using VornaEngine;

// One entry of a counted entry table.
[Serializable]
public class CountedEntry
{
    public int id;
    public int count;
    public VornaEngine.Object value;
}
