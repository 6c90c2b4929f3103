namespace VornaEngine
{
    /// <summary>Which controls a full-screen movie shows, under the platform's older name.</summary>
    public enum iPhoneMovieControlMode
    {
        /// <summary>Play, pause, seek and volume.</summary>
        Full = 0,
        /// <summary>Seek and volume only.</summary>
        Minimal = 1,
        /// <summary>None; a touch stops the movie.</summary>
        CancelOnTouch = 2,
        /// <summary>None; the movie cannot be stopped.</summary>
        Hidden = 3,
    }
}
