using System;
using System.Collections.Generic;
using VornaTest;

[TestFixture]
public class EntryDescriptionFormatterTests
{
    static string Text(int section, int line)
    {
        if (section == 15 && line == 35)
            return "<35:>";
        if (section == 15 && line >= 27 && line <= 36)
            return "<" + line + ":{0}" + (line == 36 ? "{1}{2}" : "") + ">";
        return "[" + section + "." + line + "]";
    }

    static GameRecordSetData.Data Row(string sender, int kind, long seconds, int a, int b, int c)
    {
        GameRecordSetData.Data d = new GameRecordSetData.Data();
        d.AttackerId = sender;
        d.AttackerName = "Sender";
        d.DefenderName = "Gift";
        d.Outcome = kind;
        d.Amount1 = a;
        d.Amount2 = b;
        d.Amount3 = c;
        d.SecondsAgo = seconds;
        return d;
    }

    [Test]
    public void TimesShowDaysAndHoursWhenSetAndAtLeastOneMinute()
    {
        Func<int, int, string> text = Text;
        string[][] cases = {
            new[] { "0", "<29:1>" }, new[] { "59", "<29:1>" }, new[] { "3600", "<28:1><29:1>" },
            new[] { "90061", "<27:1><28:1><29:1>" }, new[] { "172800", "<27:2><29:1>" }, new[] { "7260", "<28:2><29:1>" } };
        foreach (string[] c in cases)
            Assert.AreEqual(c[1], EntryDescriptionFormatter.Age(long.Parse(c[0]), text), c[0]);
    }

    [Test]
    public void OwnEntriesNameTheThingAndOthersTheSender()
    {
        Func<string> saved = EntryDescriptionFormatter.AccountId;
        EntryDescriptionFormatter.AccountId = () => "77";
        try
        {
            GameRecordSetData reply = new GameRecordSetData();
            reply.list = new List<GameRecordSetData.Data> { Row("77", 1, 120, 1, 2, 3), Row("77", 2, 120, 5, 0, 6), Row("8", 2, 120, 0, 4, 0), null };
            List<string> lines = EntryDescriptionFormatter.Format(reply, Text);
            Assert.AreEqual(new[] {
                "<29:2> <33:Gift><34:Gift><36:123>\n",
                "<29:2> <32:Gift><35:>5[0.8], 6[0.7]\n",
                "<29:2> <30:Sender><35:>4[0.4]\n" }, lines.ToArray());
            Assert.AreEqual(0, EntryDescriptionFormatter.Format(null, Text).Count);
        }
        finally
        {
            EntryDescriptionFormatter.AccountId = saved;
        }
    }
}
