namespace VornaEngine
{
    /// <summary>Which controls a full-screen movie shows.</summary>
    public enum FullScreenMovieControlMode
    {
        /// <summary>Play, pause, seek and volume.</summary>
        Full = 0,
        /// <summary>Seek and volume only.</summary>
        Minimal = 1,
        /// <summary>None; a touch stops the movie.</summary>
        CancelOnInput = 2,
        /// <summary>None; the movie cannot be stopped.</summary>
        Hidden = 3,
    }
}
