using System;

// A named section of a text table: its value lines in file order.
[Serializable]
public class TextSection
{
    public string name;
    public string[] values;

    public string GetValue(int index)
    {
        return values[index];
    }
}
