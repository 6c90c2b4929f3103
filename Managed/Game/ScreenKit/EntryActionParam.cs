// The entry selected on the opening screen and the name of the widget that opened the next.
public class EntryActionParam
{
    public object entry;
    public string action;
}
