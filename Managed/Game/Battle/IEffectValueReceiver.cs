// A spawned effect that takes a number from whatever spawned it.
public interface IEffectValueReceiver
{
    void SetEffectValue(int value);
}
