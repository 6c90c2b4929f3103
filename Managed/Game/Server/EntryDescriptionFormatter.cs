using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;

// One description line per entry of the player's record set: how long ago, then what was sent or
// received. Of a row it reads the sender id (cell 0) and name (1), the entry's name (3), its kind
// (4: 1 or 2), three counts (5-7) and the time in seconds (11).
public static class EntryDescriptionFormatter
{
    public const string Spacer = " ";
    public const string AmountSeparator = ", ";
    public const string LineBreak = "\n";

    // The player's identifier on the game server, from the game data; tests replace it.
    public static Func<string> AccountId = () => GameDataManager.Instance != null ? GameDataManager.Instance.accountId : "";

    public static List<string> Format(GameRecordSetData reply)
    {
        return Format(reply, GameRoot.GetText);
    }

    public static List<string> Format(GameRecordSetData reply, Func<int, int, string> text)
    {
        List<string> lines = new List<string>();
        if (reply == null || reply.list == null)
            return lines;
        foreach (GameRecordSetData.Data e in reply.list)
            if (e != null)
                lines.Add(Describe(e, text));
        return lines;
    }

    static string F(string format, params object[] values)
    {
        return string.Format(CultureInfo.CurrentCulture, format, values);
    }

    public static string Age(long seconds, Func<int, int, string> text)
    {
        long days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = Math.Max(1, seconds % 3600 / 60);
        StringBuilder age = new StringBuilder();
        if (days != 0)
            age.Append(F(text(15, 27), days));
        if (hours != 0)
            age.Append(F(text(15, 28), hours));
        age.Append(F(text(15, 29), minutes));
        return age.ToString();
    }

    static string Describe(GameRecordSetData.Data e, Func<int, int, string> text)
    {
        StringBuilder line = new StringBuilder(Age(e.SecondsAgo, text)).Append(Spacer);
        bool own = e.AttackerId == AccountId();
        if (e.Outcome == 1)
        {
            if (own)
                line.Append(F(text(15, 33), e.DefenderName)).Append(F(text(15, 34), e.DefenderName));
            else
                line.Append(F(text(15, 30), e.AttackerName));
            line.Append(F(text(15, 36), e.Amount1, e.Amount2, e.Amount3));
        }
        else
        {
            line.Append(own ? F(text(15, 32), e.DefenderName) : F(text(15, 30), e.AttackerName)).Append(text(15, 35));
            int[] amounts = { e.Amount1, e.Amount2, e.Amount3 };
            int[] labels = { 8, 4, 7 };
            List<string> parts = new List<string>();
            for (int i = 0; i < amounts.Length; i++)
                if (amounts[i] != 0)
                    parts.Add(amounts[i].ToString(CultureInfo.InvariantCulture) + text(0, labels[i]));
            line.Append(string.Join(AmountSeparator, parts.ToArray()));
        }
        return line.Append(LineBreak).ToString();
    }
}
