namespace VornaEngine
{
    // How a control takes part in keyboard focus: Keyboard joins the tab order.
    /// <summary>How a control takes part in keyboard focus.</summary>
    public enum FocusType
    {
        /// <summary>As the platform's native controls do.</summary>
        Native = 0,
        /// <summary>It joins the tab order.</summary>
        Keyboard = 1,
        /// <summary>It never takes the keyboard.</summary>
        Passive = 2
    }
}
