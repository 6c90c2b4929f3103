namespace VornaEngine
{
    /// <summary>Kinds of off-mesh link.</summary>
    public enum OffMeshLinkType
    {
        /// <summary>A link placed by hand.</summary>
        LinkTypeManual = 0,
        /// <summary>A generated drop down a ledge.</summary>
        LinkTypeDropDown = 1,
        /// <summary>A generated jump across a gap.</summary>
        LinkTypeJumpAcross = 2,
    }
}
