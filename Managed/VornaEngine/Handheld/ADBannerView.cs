using System;
using System.Runtime.CompilerServices;

namespace VornaEngine
{
    public sealed partial class ADBannerView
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

        // Setting it lays the banner out again at once.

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

        public static Vector2 GetSizeFromSizeIdentifier(ADSizeIdentifier identifier)
        {
            Vector2 result;
            GetSizeFromSizeIdentifier(identifier, out result);
            return result;
        }
    }
}
