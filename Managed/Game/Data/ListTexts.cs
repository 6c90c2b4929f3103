// The fixed texts of list entries, their statistic lines and the notice overlay.
public static class ListTexts
{
    // Joins the notice lines; the screens replace it in statistic texts by a one-character text.
    public const string NoticeSeparator = "\n";
    public const string GroupSeparator = "/";
    public const string SkillNumberSeparator = " ";
    public const string CountSuffix = ": ";
    public const string NoticeObjectName = "GUINotice";
    public const int NoticeLineCount = 4;
    public const int NoticeLineLength = 90;
    public const float NoticeSeconds = 10f;
}
