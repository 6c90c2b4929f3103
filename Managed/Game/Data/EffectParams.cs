using System;
using VornaEngine;

// What the caller of a weapon's attach hands through: which part to hide and the extra part's offset.
[Serializable]
public class EffectParams
{
    public bool HideSecond;
    public bool HideFirst;
    public Vector3 Offset;

    public EffectParams()
    {
    }

    public EffectParams Clone()
    {
        return (EffectParams)MemberwiseClone();
    }
}
