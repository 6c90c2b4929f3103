// The short codes the game server answers failed requests with, the message line each code of the
// common error notice shows, and the tag the screens give their plain message pop-ups.
public static class ServerErrorCodes
{
    public const string CodeA = "E_REPLY";
    public const string CodeB = "E_REJECTED";
    public const string CodeUpdate = "E_UPDATE";
    public const string CodeC = "E_MAINTENANCE";
    public const string CodeD = "E_SESSION";
    public const string CodeE = "E_LIMIT";
    public const string CodeF = "E_CLOSED";
    // The friend, search and friend-point shop requests' codes.
    public const string ServerCodeC = "E_NOT_FOUND";
    public const string ServerCodeD = "E_SELF";
    public const string ServerCodeE = "E_ALREADY";
    public const string ServerCodeF = "E_LIST_FULL";
    public const string ServerCodeG = "E_PENDING";
    public const string ServerCodeH = "E_SOLD_OUT";
    public const string ServerCodeI = "E_NO_POINTS";
    public const string TagMessage = "Message";
    public const int MessageSection = 16;

    // Line of message section 16 for a code; any other code shows the generic line.
    public static int MessageLine(string code)
    {
        switch (code)
        {
            case CodeA:
                return 60;
            case CodeB:
                return 5;
            case CodeUpdate:
                return 4;
            case CodeC:
                return 56;
            case CodeD:
                return 57;
            default:
                return 3;
        }
    }
}
