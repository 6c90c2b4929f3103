// The second team level-up lesson: the steps of lesson 17, ending on the exit button home.
public class GUITutorLesson19StateHandler : GUITutorLesson17StateHandler
{
    public new const string ScreenName = "Lesson19";

    public override string GetPageName()
    {
        return ScreenName;
    }

    protected override int Lesson { get { return 19; } }

    protected override string FinalWidgetName { get { return GUITeamLevelUpStateHandler.HomeWidget; } }
}
