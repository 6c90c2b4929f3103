namespace VornaEngine
{
    // How a control takes part in keyboard focus: Keyboard joins the tab order.
    public enum FocusType
    {
        Native = 0,
        Keyboard = 1,
        Passive = 2
    }
}
