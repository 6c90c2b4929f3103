using VornaEngine;

// An authored reward definition: what it grants as a list entry, and its kind.
public class EffectBase : MonoBehaviour
{
    public virtual ItemCharSupporterInfo CreateInfo()
    {
        return null;
    }

    public virtual int GetRewardKind()
    {
        return (int)RewardKind.None;
    }
}
