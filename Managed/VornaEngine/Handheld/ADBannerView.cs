using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>An advertising banner shown over the game.</summary>
    public sealed partial class ADBannerView
    {
        private IntPtr bannerWrapper;

        /// <summary>A banner, hidden until shown.</summary>
        public ADBannerView()
        {
            InitWrapper();
        }

        /// <summary>Frees the native banner.</summary>
        ~ADBannerView()
        {
            if (bannerWrapper != IntPtr.Zero)
                Destroy();
        }

        // Setting it lays the banner out again at once.

        /// <summary>The size in pixels of a banner of the given kind.</summary>
        /// <param name="identifier">portrait or landscape</param>
        public static Vector2 GetSizeFromSizeIdentifier(ADSizeIdentifier identifier)
        {
            Vector2 result;
            GetSizeFromSizeIdentifier(identifier, out result);
            return result;
        }
    }
}
