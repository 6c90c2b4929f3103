using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Full-screen movies and vibration.</summary>
    public sealed partial class Handheld
    {
        /// <summary>Plays a movie over the whole screen; false when it cannot be played.</summary>
        /// <param name="path">the movie's path or URL</param>
        /// <param name="bgColor">the colour around the picture</param>
        /// <param name="controlMode">the controls shown</param>
        /// <param name="scalingMode">how the picture fills the screen</param>
        public static bool PlayFullScreenMovie(string path, Color bgColor, FullScreenMovieControlMode controlMode, FullScreenMovieScalingMode scalingMode)
        {
            return INTERNAL_CALL_PlayFullScreenMovie(path, ref bgColor, controlMode, scalingMode);
        }

        /// <summary>Plays a movie over the whole screen, fitted with its aspect kept.</summary>
        /// <param name="path">the movie's path or URL</param>
        /// <param name="bgColor">the colour around the picture</param>
        /// <param name="controlMode">the controls shown</param>
        public static bool PlayFullScreenMovie(string path, Color bgColor, FullScreenMovieControlMode controlMode)
        {
            return PlayFullScreenMovie(path, bgColor, controlMode, FullScreenMovieScalingMode.AspectFit);
        }

        /// <summary>Plays a movie over the whole screen with full controls.</summary>
        /// <param name="path">the movie's path or URL</param>
        /// <param name="bgColor">the colour around the picture</param>
        public static bool PlayFullScreenMovie(string path, Color bgColor)
        {
            return PlayFullScreenMovie(path, bgColor, FullScreenMovieControlMode.Full, FullScreenMovieScalingMode.AspectFit);
        }

        /// <summary>Plays a movie over the whole screen on black with full controls.</summary>
        /// <param name="path">the movie's path or URL</param>
        public static bool PlayFullScreenMovie(string path)
        {
            return PlayFullScreenMovie(path, Color.black, FullScreenMovieControlMode.Full, FullScreenMovieScalingMode.AspectFit);
        }
    }
}
