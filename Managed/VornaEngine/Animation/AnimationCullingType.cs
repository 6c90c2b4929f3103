namespace VornaEngine
{
    /// <summary>When an Animation stops animating objects that cannot be seen.</summary>
    public enum AnimationCullingType
    {
        /// <summary>Animates always, seen or not.</summary>
        AlwaysAnimate = 0,
        /// <summary>Stops while none of the object's renderers is seen.</summary>
        BasedOnRenderers = 1,
        /// <summary>Stops while the clip's bounds are not seen.</summary>
        BasedOnClipBounds = 2,
        /// <summary>Stops while the user's local bounds are not seen.</summary>
        BasedOnUserBounds = 3
    }
}
