// A screen that shows the default page and does nothing else.
public class GUIBlankStateHandler : GUIStateHandler
{
    public override string GetPageName()
    {
        return DefaultPageName;
    }
}
