namespace VornaEngine
{
    [System.Flags]
    public enum HideFlags
    {
        // The low four bits of an object's hide flags.
        HideInHierarchy = 1,
        HideInInspector = 2,
        DontSave = 4,
        NotEditable = 8,
        HideAndDontSave = 13,
    }
}
