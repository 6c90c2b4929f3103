namespace VornaEngine
{
    /// <summary>Where a character controller touched something during a move.</summary>
    public enum CollisionFlags
    {
        /// <summary>Nowhere.</summary>
        None = 0,
        /// <summary>At its sides.</summary>
        Sides = 1,
        /// <summary>Above.</summary>
        Above = 2,
        /// <summary>Below.</summary>
        Below = 4,
    }
}
