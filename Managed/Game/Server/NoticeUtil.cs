using System.Collections.Generic;

// Turns the login reply's session part and the server's notice reply into texts for the screens.
public static class NoticeUtil
{
    // The session part's rows carry the document's text (cell 2); rows may hold several lines.
    public static List<string> DocumentLines(GameConnectionData sessionPart)
    {
        List<string> lines = new List<string>();
        GameLoginPlayerFriendData session = sessionPart as GameLoginPlayerFriendData;
        if (session == null || session.list == null)
            return lines;
        foreach (GameLoginPlayerFriendData.Data row in session.list)
        {
            if (row == null || row.Name == null)
                continue;
            foreach (string line in row.Name.Replace("\r\n", "\n").Split('\n'))
                lines.Add(line);
        }
        return lines;
    }

    // One text per entry of the notice reply.
    public static List<string> NoticeTexts(GameConnectionData reply)
    {
        return EntryDescriptionFormatter.Format(reply as GameRecordSetData);
    }
}
