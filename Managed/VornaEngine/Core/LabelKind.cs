namespace VornaEngine
{
    /// <summary>Member names that serve as label texts.</summary>
    public enum LabelKind
    {
        /// <summary>No label.</summary>
        None,
        /// <summary>The name.</summary>
        Name,
        /// <summary>The title.</summary>
        Title,
        /// <summary>The description.</summary>
        Description,
    }
}
