using VornaEngine;
using VornaTest;

[TestFixture]
public class TemplateCatalogTests
{
    static TemplateCatalogEntry Entry(DataTableBase key, ItemDataTable item, DataTableBase unit)
    {
        return new TemplateCatalogEntry { key = key, item = item, unit = unit };
    }

    [Test]
    public void LookupsMakeNewRecordsFromTheFirstMatchingEntry()
    {
        using (Records.Scope())
        {
            ItemDataTable key = Records.ItemDefinition(4007, 1, 1);
            ItemDataTable first = Records.ItemDefinition(4001, 1, 1), second = Records.ItemDefinition(4002, 1, 1);
            DataTable hero = Records.Character(1001);
            SupporterDataTable helper = Records.Supporter(3001, 0, 1);
            ItemDataTable other = Records.ItemDefinition(4008, 1, 1);
            TemplateCatalog catalog = Records.Component<TemplateCatalog>("Catalog");
            catalog.entries = new[] { null, Entry(key, first, hero), Entry(key, second, helper), Entry(other, null, helper) };

            InvItemData item = catalog.ItemById(4007);
            Assert.IsTrue(item.record == first, "the first entry with the id");
            Assert.AreEqual(1, item.count);
            Assert.IsFalse(ReferenceEquals(item, catalog.ItemById(4007)), "a new item per call");
            CharAttrib c = catalog.CharacterById(4007);
            Assert.IsTrue(c.record == hero);
            Assert.AreEqual(0, c.rank);
            Assert.IsNull(catalog.SupporterById(4007), "the first entry holds a character");
            SupporterAttrib s = catalog.SupporterById(4008);
            Assert.IsTrue(s.record == helper);
            Assert.AreEqual(0, s.grade);
            Assert.IsNull(catalog.CharacterById(4008), "a supporter is not a character");
            Assert.IsNull(catalog.ItemById(4008), "no item definition");
            Assert.IsNull(catalog.ItemById(9999));
            catalog.entries = null;
            Assert.IsNull(catalog.CharacterById(4007));
        }
    }

    [Test]
    public void ThePlayerStateLooksItsContentsUpInTheCatalog()
    {
        using (PlayerRig player = new PlayerRig())
        {
            TemplateCatalog catalog = Records.Component<TemplateCatalog>("Catalog");
            catalog.entries = new[] { Entry(player.Potion, player.Armor, player.Hero) };
            GameDataManager m = player.Start(s => s.contentsTable = catalog);
            Assert.IsTrue(m.GetContentItem(4002).record == player.Armor);
            Assert.IsTrue(m.GetContentCharacter(4002).record == player.Hero);
            Assert.IsNull(m.GetContentSupporter(4002));
        }
    }
}
