using System;
using System.Text;

// A text table with sections 0 to 21 of 200 lines each, "s.i", made current while it lives;
// section 21 has RollLines lines.
public sealed class ScreenTextTable : IDisposable
{
    public const int RollLines = 7;

    readonly TextTables m_Tables;
    readonly TextTable[] m_Saved;
    readonly int m_SavedIndex;

    public ScreenTextTable(string sectionTwenty = null)
    {
        m_Tables = GameRoot.GetInstance(null);
        m_Saved = m_Tables.tables;
        m_SavedIndex = m_Tables.currentIndex;
        StringBuilder text = new StringBuilder("Screens\n");
        for (int s = 0; s <= 21; ++s)
        {
            text.Append("[").Append(s).Append("]\n");
            int lines = s == 21 ? RollLines : 200;
            for (int i = 0; i < lines; ++i)
                text.Append(s == 16 && i == 20 && sectionTwenty != null ? sectionTwenty : s + "." + i).Append("\n");
        }
        TextTable table = new TextTable();
        table.ParseText(text.ToString());
        m_Tables.AddTable(table);
        m_Tables.currentIndex = m_Tables.tables.Length - 1;
    }

    public static string Text(int section, int index)
    {
        return section + "." + index;
    }

    public void Dispose()
    {
        m_Tables.tables = m_Saved;
        m_Tables.currentIndex = m_SavedIndex;
    }
}
