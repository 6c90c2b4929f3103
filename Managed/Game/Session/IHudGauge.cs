using VornaEngine;

// What the battle HUD uses of a gauge: its value (0 to 1) and its colours for the blink.
public interface IHudGauge
{
    float Value { get; set; }
    Color NormalColor { get; }
    Color DisabledColor { get; }
    Color CurrentColor { get; set; }
}
