// The session layer's language setting; the event hub's logged-in event carries a value of it.
public static class Language
{
    // Values arrive as decimal numbers from the account flow; no member names are fixed yet.
    public enum LangType
    {
    }
}
