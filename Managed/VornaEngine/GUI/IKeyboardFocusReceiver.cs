namespace VornaEngine
{
    // A state object that is told when its control gains or loses keyboard control.
    public interface IKeyboardFocusReceiver
    {
        void KeyboardFocusGained();
        void KeyboardFocusLost();
    }
}
