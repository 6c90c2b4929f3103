using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class ADInterstitialAd
    {
        private IntPtr interstitialWrapper;

        public ADInterstitialAd()
        {
            InitWrapper();
        }

        ~ADInterstitialAd()
        {
            if (interstitialWrapper != IntPtr.Zero)
                Destroy();
        }

        // Pauses the player while the advertisement is shown.
    }
}
