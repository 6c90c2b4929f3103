// A reaction table that gives one reaction whatever the stagger resist.
public class FixedReactions : HitReactionTable
{
    public HitReaction Reaction;

    public FixedReactions(HitReaction reaction)
    {
        Reaction = reaction;
    }

    public override HitReaction Lookup(int staggerResist)
    {
        return Reaction;
    }
}
