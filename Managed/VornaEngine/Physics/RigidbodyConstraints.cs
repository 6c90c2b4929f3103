namespace VornaEngine
{
    /// <summary>Which motions of a rigidbody the physics holds still.</summary>
    public enum RigidbodyConstraints
    {
        /// <summary>None.</summary>
        None = 0,
        /// <summary>Moving along x.</summary>
        FreezePositionX = 2,
        /// <summary>Moving along y.</summary>
        FreezePositionY = 4,
        /// <summary>Moving along z.</summary>
        FreezePositionZ = 8,
        /// <summary>Turning about x.</summary>
        FreezeRotationX = 16,
        /// <summary>Turning about y.</summary>
        FreezeRotationY = 32,
        /// <summary>Turning about z.</summary>
        FreezeRotationZ = 64,
        /// <summary>Every move.</summary>
        FreezePosition = 14,
        /// <summary>Every turn.</summary>
        FreezeRotation = 112,
        /// <summary>Every move and turn.</summary>
        FreezeAll = 126,
    }
}
