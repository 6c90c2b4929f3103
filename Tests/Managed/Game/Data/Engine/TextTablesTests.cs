using System;
using VornaEngine;
using VornaTest;

[TestFixture]
public class TextTablesTests
{
    static TextTable Table(string text)
    {
        TextTable table = new TextTable();
        if (text != null)
            Assert.IsTrue(table.ParseText(text));
        return table;
    }

    static TextTable FromAsset()
    {
        TextTable table = new TextTable();
        table.source = (TextAsset)Resources.Load("texts/tests", typeof(TextAsset));
        Assert.IsTrue(table.source != null);
        return table;
    }

    [Test]
    public void TheFirstLookupParsesEveryTableOnce()
    {
        GameObject holder = new GameObject("Tables");
        try
        {
            TextTables tables = holder.AddComponent<TextTables>();
            tables.loadOnDemand = true;
            tables.AddTable(FromAsset());
            tables.AddTable(new TextTable());
            tables.AddTable(FromAsset());
            Assert.IsNull(tables.tables[0].sections, "adding does not parse");
            tables.currentIndex = 2;
            Assert.AreEqual("Text 0.5", tables.GetCurrentTable().GetSection(0).GetValue(5));
            Assert.IsNotNull(tables.tables[0].sections);
            Assert.IsNull(tables.tables[1].sections, "a table without source stays unparsed");
            // Later lookups never parse again.
            tables.tables[0].sections = new TextSection[0];
            Assert.AreEqual(0, tables.GetTable(0).sections.Length);
            Assert.IsTrue(tables.CurrentTable == tables.GetTable(2));
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }

    [Test]
    public void NameLookupsFindTheLast()
    {
        GameObject holder = new GameObject("Tables");
        try
        {
            TextTables tables = holder.AddComponent<TextTables>();
            tables.AddTable(null);
            Assert.AreEqual(-1, tables.IndexOfTable("A"));
            tables.AddTable(Table("A\n[s]\nfirst\n[s]\nsecond"));
            tables.AddTable(Table("B\n[s]\nother"));
            tables.AddTable(Table("A\n[s]\nthird\n[t]\nlast"));
            Assert.AreEqual(3, tables.tables.Length);
            Assert.AreEqual(2, tables.IndexOfTable("A"));
            Assert.AreEqual(1, tables.IndexOfTable("B"));
            Assert.IsTrue(tables.FindTable("A") == tables.tables[2]);
            Assert.IsNull(tables.FindTable("a"));
            Assert.AreEqual("other", tables.FindSection("B", "s").GetValue(0));
            Assert.IsNull(tables.FindSection("C", "s"));
            Assert.IsNull(tables.FindSection("B", "t"));
            Assert.AreEqual("second", tables.GetCurrentTable().FindSection("s").GetValue(0));
            Assert.AreEqual("second", tables.FindSection("s").GetValue(0));
            tables.currentIndex = 3;
            Assert.Throws<IndexOutOfRangeException>(() => tables.GetCurrentTable());
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }

    [Test]
    public void WithoutLoadOnDemandNothingParses()
    {
        GameObject holder = new GameObject("Tables");
        try
        {
            TextTables tables = holder.AddComponent<TextTables>();
            tables.AddTable(FromAsset());
            Assert.IsNull(tables.GetCurrentTable().sections);
            Assert.Throws<NullReferenceException>(() => tables.GetCurrentTable().GetSection(0));
            tables.Load();
            Assert.AreEqual("Tests", tables.GetCurrentTable().name);
        }
        finally
        {
            VornaEngine.Object.DestroyImmediate(holder);
        }
    }
}
