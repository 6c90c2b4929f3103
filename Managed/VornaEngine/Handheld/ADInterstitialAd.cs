using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed class ADInterstitialAd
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

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void InitWrapper();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Destroy();

        public extern bool loaded
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool actionInProgress
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void CancelAction();

        public extern ADError error
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern bool visible
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // Pauses the player while the advertisement is shown.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern bool Present();
    }
}
