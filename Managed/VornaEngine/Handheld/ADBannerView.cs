using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed class ADBannerView
    {
        private IntPtr bannerWrapper;

        public ADBannerView()
        {
            InitWrapper();
        }

        ~ADBannerView()
        {
            if (bannerWrapper != IntPtr.Zero)
                Destroy();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void InitWrapper();

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void Destroy();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Show();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Hide();

        public extern bool visible
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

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

        public extern bool autoSize
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        // Setting it lays the banner out again at once.
        public extern int autoPosition
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public Vector2 position
        {
            get
            {
                Vector2 value;
                INTERNAL_get_position(out value);
                return value;
            }
            set { INTERNAL_set_position(ref value); }
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void INTERNAL_get_position(out Vector2 value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void INTERNAL_set_position(ref Vector2 value);

        public extern ADSizeIdentifier currentSizeIdentifier
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern ADSizeIdentifier[] requiredSizeIdentifiers
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public static Vector2 GetSizeFromSizeIdentifier(ADSizeIdentifier identifier)
        {
            Vector2 result;
            GetSizeFromSizeIdentifier(identifier, out result);
            return result;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void GetSizeFromSizeIdentifier(ADSizeIdentifier identifier, out Vector2 result);
    }
}
