// The argument naming the screen a back button returns to.
public class ReturnScreenArg
{
    public GUIStateHandler screen;
}
