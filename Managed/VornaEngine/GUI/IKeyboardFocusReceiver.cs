namespace VornaEngine
{
    /// <summary>A state object that is told when its control gains or loses keyboard control.</summary>
    public interface IKeyboardFocusReceiver
    {
        /// <summary>Called when the control gains keyboard control.</summary>
        void KeyboardFocusGained();
        /// <summary>Called when the control loses keyboard control.</summary>
        void KeyboardFocusLost();
    }
}
