using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class iPhoneUtils
    {
        public static void PlayMovie(string path, Color bgColor, iPhoneMovieControlMode controlMode, iPhoneMovieScalingMode scalingMode)
        {
            INTERNAL_CALL_PlayMovie(path, ref bgColor, controlMode, scalingMode);
        }

        public static void PlayMovie(string path, Color bgColor, FullScreenMovieControlMode controlMode, FullScreenMovieScalingMode scalingMode)
        {
            PlayMovie(path, bgColor, (iPhoneMovieControlMode)controlMode, (iPhoneMovieScalingMode)scalingMode);
        }

        public static void PlayMovie(string path, Color bgColor, iPhoneMovieControlMode controlMode)
        {
            PlayMovie(path, bgColor, controlMode, iPhoneMovieScalingMode.AspectFit);
        }

        public static void PlayMovie(string path, Color bgColor)
        {
            PlayMovie(path, bgColor, iPhoneMovieControlMode.Full, iPhoneMovieScalingMode.AspectFit);
        }

        public static void PlayMovieURL(string url, Color bgColor, iPhoneMovieControlMode controlMode, iPhoneMovieScalingMode scalingMode)
        {
            INTERNAL_CALL_PlayMovieURL(url, ref bgColor, controlMode, scalingMode);
        }

        public static void PlayMovieURL(string url, Color bgColor, FullScreenMovieControlMode controlMode, FullScreenMovieScalingMode scalingMode)
        {
            PlayMovieURL(url, bgColor, (iPhoneMovieControlMode)controlMode, (iPhoneMovieScalingMode)scalingMode);
        }

        public static void PlayMovieURL(string url, Color bgColor, iPhoneMovieControlMode controlMode)
        {
            PlayMovieURL(url, bgColor, controlMode, iPhoneMovieScalingMode.AspectFit);
        }

        public static void PlayMovieURL(string url, Color bgColor)
        {
            PlayMovieURL(url, bgColor, iPhoneMovieControlMode.Full, iPhoneMovieScalingMode.AspectFit);
        }
    }
}
