// A unit effect with nothing beyond the base behaviour's hooks.
public class PlainUnitEffect : EffectBehaviour
{
    public PlainUnitEffect() : base()
    {
    }
}
