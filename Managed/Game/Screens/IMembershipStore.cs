// The paid membership as the result screens use it: the player's level, the purchase of the next
// level, and the raise a confirmed store purchase grants.
public interface IMembershipStore
{
    int MembershipLevel { get; }
    void BuyMembership(object products, GUIStateHandler screen);
    void RaiseMaximum(int level, int flag);
}
