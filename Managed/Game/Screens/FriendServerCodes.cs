// The error codes the game server answers the friend, search and friend-point shop requests with.
public static class FriendServerCodes
{
    public const string ServerCodeC = "E_NOT_FOUND";
    public const string ServerCodeD = "E_SELF";
    public const string ServerCodeE = "E_ALREADY";
    public const string ServerCodeF = "E_LIST_FULL";
    public const string ServerCodeG = "E_PENDING";
    public const string ServerCodeH = "E_SOLD_OUT";
    public const string ServerCodeI = "E_NO_POINTS";
}
