using VornaEngine;

// A spawned effect that keeps the number it was given.
public class ValueEffect : MonoBehaviour, IEffectValueReceiver
{
    public int Value = -1;

    public void SetEffectValue(int value)
    {
        Value = value;
    }
}
