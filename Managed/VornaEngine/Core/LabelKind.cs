namespace VornaEngine
{
    // Member names that serve as label texts.
    public enum LabelKind
    {
        None,
        Name,
        Title,
        Description,
    }
}
