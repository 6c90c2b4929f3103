// A unit definition with a body radius, a reach and skills, some of them SkillC skills.
public class BattleDefinition : TestUnitDefinition, IUnitBattleData
{
    public float Radius = 0.5f;
    public float ReachValue;
    public bool[] SkillC = new bool[0];

    public float BodyRadius { get { return Radius; } }
    public float Reach { get { return ReachValue; } }

    public bool IsSkillC(int skill)
    {
        return skill >= 0 && skill < SkillC.Length && SkillC[skill];
    }
}
