// Told just before the application quits.
public interface IQuitListener
{
    void OnQuit();
}
