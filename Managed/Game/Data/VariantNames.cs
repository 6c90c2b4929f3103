using System;

// Variant numbers to and from their enumeration names.
public static class VariantNames
{
    public static string ToName(int variant)
    {
        return ((VariantKind)variant).ToString();
    }

    // An unknown name raises the runtime's argument error.
    public static int FromName(string name)
    {
        return (int)(VariantKind)Enum.Parse(typeof(VariantKind), name);
    }
}
