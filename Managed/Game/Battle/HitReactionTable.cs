// The hit reactions of an action event, chosen by the target's stagger resist.
public class HitReactionTable
{
    public virtual HitReaction Lookup(int staggerResist)
    {
        return null;
    }
}
