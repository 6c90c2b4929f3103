// A HUD stick a test sets.
public class TestStick : IHudStick
{
    public float StickX;
    public float StickY;

    public float X { get { return StickX; } }
    public float Y { get { return StickY; } }
}
