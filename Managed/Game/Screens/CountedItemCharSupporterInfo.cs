// An entry of an egg pool or a box, with how many of it the box gives.
public class CountedItemCharSupporterInfo : ItemCharSupporterInfo
{
    public int count;
}
