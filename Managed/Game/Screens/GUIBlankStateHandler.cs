// A screen that shows the base's default page and passes every event to its child.
public class GUIBlankStateHandler : GUIStateHandler
{
}
