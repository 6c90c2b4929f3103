// A virtual stick of the HUD: its position, each axis in [-1, 1].
public interface IHudStick
{
    float X { get; }
    float Y { get; }
}
