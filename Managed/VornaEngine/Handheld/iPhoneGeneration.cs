namespace VornaEngine
{
    /// <summary>The models of phone, player and tablet.</summary>
    public enum iPhoneGeneration
    {
        /// <summary>Not known.</summary>
        Unknown = 0,
        /// <summary>The first iPhone.</summary>
        iPhone = 1,
        /// <summary>iPhone 3G.</summary>
        iPhone3G = 2,
        /// <summary>iPhone 3GS.</summary>
        iPhone3GS = 3,
        /// <summary>The first iPod touch.</summary>
        iPodTouch1Gen = 4,
        /// <summary>The second iPod touch.</summary>
        iPodTouch2Gen = 5,
        /// <summary>The third iPod touch.</summary>
        iPodTouch3Gen = 6,
        /// <summary>The first iPad.</summary>
        iPad1Gen = 7,
        /// <summary>iPhone 4.</summary>
        iPhone4 = 8,
        /// <summary>The fourth iPod touch.</summary>
        iPodTouch4Gen = 9,
        /// <summary>The second iPad.</summary>
        iPad2Gen = 10,
        /// <summary>iPhone 4S.</summary>
        iPhone4S = 11,
        /// <summary>The third iPad.</summary>
        iPad3Gen = 12,
        /// <summary>iPhone 5.</summary>
        iPhone5 = 13,
        /// <summary>The fifth iPod touch.</summary>
        iPodTouch5Gen = 14,
        /// <summary>The first iPad mini.</summary>
        iPadMini1Gen = 15,
        /// <summary>The fourth iPad.</summary>
        iPad4Gen = 16,
        /// <summary>A later iPhone.</summary>
        iPhoneUnknown = 10001,
        /// <summary>A later iPad.</summary>
        iPadUnknown = 10002,
        /// <summary>A later iPod touch.</summary>
        iPodTouchUnknown = 10003,
    }
}
