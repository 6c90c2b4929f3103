using VornaEngine;

// The numbers a supporter skill effect links to: a value shown through a numeric format text
// (section 2, `formatIndex`) and an amount.
public class SkillEffectNumbers : MonoBehaviour
{
    public int formatIndex;
    public int value;
    public float amount;
}
