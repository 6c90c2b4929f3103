using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class DefinitionSetTests
{
    [Test]
    public void EachSetResolvesOnlyItsRangeFromItsFirstId()
    {
        using (Records.Scope())
        {
            ItemTableSet items = Records.Component<ItemTableSet>("Items");
            Assert.AreEqual(4001, items.GetBaseId());
            Assert.AreEqual(3001, Records.Component<SupporterTableSet>("S").GetBaseId());
            Assert.AreEqual(2001, Records.Component<ExtendedUnitTableSet>("E").GetBaseId());
            Assert.AreEqual(401, Records.Component<AuxTableSet>("A").GetBaseId());
            ItemDataTable[] defs = new ItemDataTable[10];
            for (int i = 0; i < defs.Length; i++)
                defs[i] = Records.ItemDefinition(4010 - i, 2, 0);
            items.SetEntries(defs);
            defs[0] = null;
            Assert.IsTrue(items.GetEntryArray()[0] != null, "the set keeps a copy");
            Assert.IsTrue(items.BuildIndex());
            for (int id = 4001; id <= 4010; id++)
                Assert.AreEqual(id, items.LocateEntry(id).id);
            foreach (int outside in new[] { 4000, 4011, int.MinValue, int.MaxValue })
                Assert.IsTrue(items.LocateEntry(outside) == null && items.Find(outside) == null, "id " + outside);

            AuxTableSet stages = Records.Component<AuxTableSet>("Stages");
            StageDataTable s = Records.Component<StageDataTable>("Stage");
            s.stageId = 403;
            stages.SetEntries(new[] { s });
            Assert.IsTrue(stages.BuildIndex());
            Assert.IsTrue(stages.LocateEntry(403) == s && stages.LocateEntry(402) == null && stages.LocateEntry(404) == null);
        }
    }

    [Test]
    public void StartUpNamesTheDefinitionAndFieldOutsideItsTable()
    {
        using (Records.Scope())
        using (LogCapture errors = new LogCapture(LogType.Error))
        {
            ItemTableSet items = Records.Component<ItemTableSet>("Items");
            ItemDataTable badGrade = Records.ItemDefinition(4002, 1, 1);
            badGrade.baseGrade = 6;
            items.SetEntries(new[] { Records.ItemDefinition(4001, 1, 1, Records.Bonus(44, 1)), badGrade,
                                     Records.ItemDefinition(4003, 1, 1, Records.Bonus(43, 1)) });
            Assert.IsTrue(items.BuildIndex());
            SupporterTableSet supporters = Records.Component<SupporterTableSet>("Supporters");
            supporters.SetEntries(new[] { Records.Supporter(3001, 1, 0, GameDataConstants.SupporterPower.Length),
                                          Records.Supporter(3002, 1, -1), Records.Supporter(3003, 1, 5) });
            supporters.BuildIndex();
            Assert.AreEqual(4, errors.Messages.Count, string.Join("|", errors.Messages.ToArray()));
            string[] expected = { "4001", "4002", "3001", "3002" };
            for (int i = 0; i < expected.Length; i++)
                Assert.IsTrue(errors.Messages[i].Contains(expected[i]), errors.Messages[i]);
            Assert.IsTrue(errors.Messages[2].Contains("power class"));
        }
    }

    [Test]
    public void TheItemSetYieldsEveryLoaderElementInOrder()
    {
        using (Records.Scope())
        {
            ItemDataTable a = Records.ItemDefinition(4001, 1, 1), b = Records.ItemDefinition(4002, 1, 1);
            StepLoader la = Records.Component<StepLoader>("La"), lb = Records.Component<StepLoader>("Lb");
            la.label = "a";
            lb.label = "b";
            a.loader = la;
            b.loader = lb;
            ItemTableSet items = Records.Component<ItemTableSet>("Items");
            items.SetEntries(new[] { a, null, b });
            List<object> seen = new List<object>();
            IEnumerator routine = items.LoadResources();
            while (routine.MoveNext())
                seen.Add(routine.Current);
            Assert.AreEqual("a1,a2,b1,b2", string.Join(",", seen.ConvertAll(o => (string)o).ToArray()));
            ItemTableSet empty = Records.Component<ItemTableSet>("Empty");
            Assert.IsTrue(empty.IsFinished() && empty.IsLoaded() && !empty.IsLoading());
        }
    }
}
