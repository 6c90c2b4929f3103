// The bone-attached effect under the name some prefabs use.
public class BoneAttachedEffectVariant : BoneAttachedEffect
{
}
