// One reward or store bonus: what it raises and by how much.
public class AttributeBonus
{
    public int Kind;
    public int Amount;

    public AttributeBonus()
    {
    }
}
