using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>Movies and vibration under the platform's older names.</summary>
    public sealed partial class iPhoneUtils
    {
        /// <summary>Plays a movie file over the whole screen.</summary>
        /// <param name="path">the movie's path</param>
        /// <param name="bgColor">the colour around the picture</param>
        /// <param name="controlMode">the controls shown</param>
        /// <param name="scalingMode">how the picture fills the screen</param>
        public static void PlayMovie(string path, Color bgColor, iPhoneMovieControlMode controlMode, iPhoneMovieScalingMode scalingMode)
        {
            INTERNAL_CALL_PlayMovie(path, ref bgColor, controlMode, scalingMode);
        }

        /// <summary>Plays a movie file over the whole screen.</summary>
        /// <param name="path">the movie's path</param>
        /// <param name="bgColor">the colour around the picture</param>
        /// <param name="controlMode">the controls shown</param>
        /// <param name="scalingMode">how the picture fills the screen</param>
        public static void PlayMovie(string path, Color bgColor, FullScreenMovieControlMode controlMode, FullScreenMovieScalingMode scalingMode)
        {
            PlayMovie(path, bgColor, (iPhoneMovieControlMode)controlMode, (iPhoneMovieScalingMode)scalingMode);
        }

        /// <summary>Plays a movie file over the whole screen, fitted with its aspect kept.</summary>
        /// <param name="path">the movie's path</param>
        /// <param name="bgColor">the colour around the picture</param>
        /// <param name="controlMode">the controls shown</param>
        public static void PlayMovie(string path, Color bgColor, iPhoneMovieControlMode controlMode)
        {
            PlayMovie(path, bgColor, controlMode, iPhoneMovieScalingMode.AspectFit);
        }

        /// <summary>Plays a movie file over the whole screen with full controls.</summary>
        /// <param name="path">the movie's path</param>
        /// <param name="bgColor">the colour around the picture</param>
        public static void PlayMovie(string path, Color bgColor)
        {
            PlayMovie(path, bgColor, iPhoneMovieControlMode.Full, iPhoneMovieScalingMode.AspectFit);
        }

        /// <summary>Plays a movie from a URL over the whole screen.</summary>
        /// <param name="url">the movie's address</param>
        /// <param name="bgColor">the colour around the picture</param>
        /// <param name="controlMode">the controls shown</param>
        /// <param name="scalingMode">how the picture fills the screen</param>
        public static void PlayMovieURL(string url, Color bgColor, iPhoneMovieControlMode controlMode, iPhoneMovieScalingMode scalingMode)
        {
            INTERNAL_CALL_PlayMovieURL(url, ref bgColor, controlMode, scalingMode);
        }

        /// <summary>Plays a movie from a URL over the whole screen.</summary>
        /// <param name="url">the movie's address</param>
        /// <param name="bgColor">the colour around the picture</param>
        /// <param name="controlMode">the controls shown</param>
        /// <param name="scalingMode">how the picture fills the screen</param>
        public static void PlayMovieURL(string url, Color bgColor, FullScreenMovieControlMode controlMode, FullScreenMovieScalingMode scalingMode)
        {
            PlayMovieURL(url, bgColor, (iPhoneMovieControlMode)controlMode, (iPhoneMovieScalingMode)scalingMode);
        }

        /// <summary>Plays a movie from a URL over the whole screen, fitted with its aspect kept.</summary>
        /// <param name="url">the movie's address</param>
        /// <param name="bgColor">the colour around the picture</param>
        /// <param name="controlMode">the controls shown</param>
        public static void PlayMovieURL(string url, Color bgColor, iPhoneMovieControlMode controlMode)
        {
            PlayMovieURL(url, bgColor, controlMode, iPhoneMovieScalingMode.AspectFit);
        }

        /// <summary>Plays a movie from a URL over the whole screen with full controls.</summary>
        /// <param name="url">the movie's address</param>
        /// <param name="bgColor">the colour around the picture</param>
        public static void PlayMovieURL(string url, Color bgColor)
        {
            PlayMovieURL(url, bgColor, iPhoneMovieControlMode.Full, iPhoneMovieScalingMode.AspectFit);
        }
    }
}
