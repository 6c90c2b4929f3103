// A character definition with a skill list and a stagger value.
public class TestDefinition : ICharacterDefinition
{
    public ActionData[] SkillList = new ActionData[0];
    public int StaggerValue;

    public ActionData[] Skills { get { return SkillList; } }
    public int Stagger { get { return StaggerValue; } }
}
