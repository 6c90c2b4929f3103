using System;

// Tuning values of the battle unit AI. Holders store instances, so the field names and their order stay.
[Serializable]
public class UnitAIParams
{
    public bool directApproach;
    public float aggression;
    public float[] comboChances;
    public float skillChance;
    public float attackInterval;
    public float counterChance;
    public bool alert;
    public float attackTurnSpeed;
    public float breakOffChance;
    public bool attackAtOnce;

    public static readonly UnitAIParams Default = new UnitAIParams();

    public UnitAIParams()
    {
        aggression = 0.1f;
        comboChances = (float[])GameDataConstants.ComboChances.Clone();
        skillChance = 0.1f;
    }
}
