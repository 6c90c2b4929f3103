// One row of the material selection: copies counts the spare copies a stacked target row stands for.
public class SelectableInfo : ItemCharSupporterInfo
{
    public int copies;
    public bool selected;
}
