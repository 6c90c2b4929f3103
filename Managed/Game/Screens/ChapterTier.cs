// One entry of the chapter screen's tier strip: the tier number and the material it comes from.
public class ChapterTier
{
    public int tier;
    public ItemDataTable record;
}
