// The entry the receiving slot screen starts with.
public class SlotEntryParam
{
    public object entry;
}
