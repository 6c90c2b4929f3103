namespace VornaEngine
{
    /// <summary>What an animation does past its end.</summary>
    public enum WrapMode
    {
        /// <summary>The clip's own setting.</summary>
        Default = 0,
        /// <summary>Stops at the end.</summary>
        Once = 1,
        /// <summary>Holds the last frame (the same as Once).</summary>
        Clamp = 1,
        /// <summary>Starts again from the beginning.</summary>
        Loop = 2,
        /// <summary>Plays forward and back in turn.</summary>
        PingPong = 4,
        /// <summary>Plays once and holds the last frame for ever.</summary>
        ClampForever = 8
    }
}
