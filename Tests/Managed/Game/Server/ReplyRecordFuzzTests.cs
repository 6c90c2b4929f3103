using System;
using System.Collections.Generic;
using System.Reflection;
using System.Text;
using VornaTest;

// Every reply record over mangled replies: it reads them or refuses them with a format or range
// error, nothing else.
[TestFixture]
public class ReplyRecordFuzzTests
{
    static List<Type> RecordTypes()
    {
        List<Type> types = new List<Type>();
        foreach (Type type in typeof(GameConnectionData).Assembly.GetTypes())
        {
            if (type.IsSubclassOf(typeof(GameConnectionData)) && !type.IsAbstract)
                types.Add(type);
        }
        return types;
    }

    static bool IsTable(Type type)
    {
        return type.BaseType.IsGenericType && type.BaseType.GetGenericTypeDefinition() == typeof(GameTableData<>);
    }

    // A reply the record reads: every label member "1" (nested under the status member where the
    // record reads it), or a table of a header and two rows of 33 cells.
    static string Seed(Type type)
    {
        if (IsTable(type) || type == typeof(GameRecordSetSummaryData) || (type.BaseType != typeof(GameConnectionData) && !type.BaseType.IsGenericType))
        {
            string row = "[" + string.Join(",", new List<string>(Cells()).ToArray()) + "]";
            return "[[\"h\"]," + row + "," + row + "]";
        }
        StringBuilder members = new StringBuilder();
        foreach (FieldInfo field in typeof(ServerTexts).GetFields())
        {
            if (field.Name[0] == 'M' && field.Name != "MessageMember" && field.Name != "M111")
                members.Append("\"" + field.GetValue(null) + "\":\"1\",");
        }
        string body = members.ToString().TrimEnd(',');
        return "{" + body + ",\"" + ServerTexts.M111 + "\":{" + body + "}}";
    }

    static IEnumerable<string> Cells()
    {
        for (int i = 0; i < 33; i++)
            yield return i % 3 == 0 ? "\"1\"" : i % 3 == 1 ? "1" : "null";
    }

    static readonly string[] Inserts = { "", "[", "]", "{", "}", ",", "\"", ":", "null", "-", "1e400", "\\u00", "99999999999999999999" };

    [Test]
    public void MangledRepliesAreReadOrRefusedWithAFormatError()
    {
        Random random = new Random(94);
        foreach (Type type in RecordTypes())
        {
            string seed = Seed(type);
            GameConnectionData clean = (GameConnectionData)Activator.CreateInstance(type);
            clean.Parse(new JsonNode(seed.Replace("null", "\"1\"")));
            for (int round = 0; round < 300; round++)
            {
                string text = seed;
                int at = random.Next(text.Length);
                int cut = random.Next(Math.Min(8, text.Length - at) + 1);
                text = text.Substring(0, at) + Inserts[random.Next(Inserts.Length)] + text.Substring(at + cut);
                if (round % 10 == 0)
                    text = text.Substring(0, random.Next(text.Length));
                GameConnectionData record = (GameConnectionData)Activator.CreateInstance(type);
                try
                {
                    record.Parse(new JsonNode(text));
                }
                catch (FormatException)
                {
                }
                catch (OverflowException)
                {
                }
                catch (Exception e)
                {
                    Assert.Fail(type.Name + " over " + text + ": " + e);
                }
            }
        }
    }
}
