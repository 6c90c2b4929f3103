namespace VornaEngine
{
    /// <summary>How an object is hidden and whether it is saved; the low four bits of its hide flags.</summary>
    [System.Flags]
    public enum HideFlags
    {
        // The low four bits of an object's hide flags.
        /// <summary>Not shown in the hierarchy.</summary>
        HideInHierarchy = 1,
        /// <summary>Not shown in the inspector.</summary>
        HideInInspector = 2,
        /// <summary>Not saved with the scene.</summary>
        DontSave = 4,
        /// <summary>Not editable in the inspector.</summary>
        NotEditable = 8,
        /// <summary>Hidden in the hierarchy, not editable and not saved.</summary>
        HideAndDontSave = 13,
    }
}
