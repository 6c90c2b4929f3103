// A screen with the base behaviour only.
public class GUIPlainStateHandler : GUIStateHandler
{
}
