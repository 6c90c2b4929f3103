using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A full-screen advertisement shown between scenes.</summary>
    public sealed partial class ADInterstitialAd
    {
        private IntPtr interstitialWrapper;

        /// <summary>An advertisement, loading at once.</summary>
        public ADInterstitialAd()
        {
            InitWrapper();
        }

        /// <summary>Frees the native advertisement.</summary>
        ~ADInterstitialAd()
        {
            if (interstitialWrapper != IntPtr.Zero)
                Destroy();
        }

        // Pauses the player while the advertisement is shown.
    }
}
