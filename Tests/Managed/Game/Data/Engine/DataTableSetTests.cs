using System;
using VornaEngine;
using VornaTest;

[TestFixture]
public class DataTableSetTests
{
    [Test]
    public void RecordsArePlacedAtTheirIdLessTheBaseId()
    {
        using (Records.Scope())
        {
            DataTable a = Records.Character(1003), b = Records.Character(1001), c = Records.Character(1005);
            DataTableSet set = Records.Set(a, b, c);
            Assert.IsTrue(set.BuildIndex());
            Assert.AreEqual(1001, set.baseId);
            Assert.AreEqual(5, set.entries.Length);
            Assert.IsTrue(set.entries[0] == b && set.entries[2] == a && set.entries[4] == c);
            Assert.IsTrue(set.entries[1] == null && set.entries[3] == null);
            Assert.IsTrue(set.LocateEntry(1005) == c && (DataTable)set.Find(1001) == b);
            foreach (int outside in new[] { 1000, 1006, int.MinValue, int.MaxValue, 1002 })
                Assert.IsTrue(set.LocateEntry(outside) == null, "id " + outside);
        }
    }

    [Test]
    public void TheBaseIdOnlyMovesDown()
    {
        using (Records.Scope())
        {
            DataTableSet high = Records.Set(Records.Character(2004), Records.Character(2000));
            high.BuildIndex();
            Assert.AreEqual(1001, high.baseId);
            Assert.AreEqual(2004 - 1001 + 1, high.entries.Length);
            Assert.AreEqual(2000, high.LocateEntry(2000).id);
            DataTableSet low = Records.Set(Records.Character(1002), Records.Character(7));
            low.BuildIndex();
            Assert.AreEqual(7, low.baseId);
            Assert.AreEqual(1002 - 7 + 1, low.entries.Length);
            Assert.AreEqual(1002, low.LocateEntry(1002).id);
        }
    }

    [Test]
    public void AnEmptyListLeavesTheSetUntouched()
    {
        using (Records.Scope())
        {
            foreach (DataTable[] authored in new[] { null, new DataTable[0], new DataTable[2] })
            {
                DataTableSet set = Records.Set(authored);
                Assert.IsFalse(set.BuildIndex());
                Assert.IsTrue(ReferenceEquals(authored, set.entries));
                Assert.AreEqual(1001, set.baseId);
                Assert.IsTrue(set.LocateEntry(1001) == null);
            }
        }
    }

    [Test]
    public void ADuplicateIdIsLoggedAndChangesNothing()
    {
        using (Records.Scope())
        {
            DataTable a = Records.Character(1001), b = Records.Character(1002), b2 = Records.Character(1002);
            DataTable[] authored = { a, b, b2 };
            DataTableSet set = Records.Set(authored);
            using (LogCapture errors = new LogCapture(LogType.Error))
            {
                Assert.IsFalse(set.BuildIndex());
                Assert.AreEqual(1, errors.Messages.Count);
                Assert.IsTrue(errors.Messages[0].Contains("duplicate id 1002"), errors.Messages[0]);
            }
            Assert.IsTrue(ReferenceEquals(authored, set.entries) && set.entries[2] == b2);
            Assert.AreEqual(1001, set.baseId);
            Assert.IsTrue(set.LocateEntry(1001) == a && set.LocateEntry(1002) == b);
        }
    }

    // A duplicate below the base id must not move the base id of an index that was never built.
    [Test]
    public void AFailedBuildKeepsTheBaseId()
    {
        using (Records.Scope())
        {
            DataTable a = Records.Character(1001), b = Records.Character(1002);
            DataTableSet set = Records.Set(a, b, Records.Character(990), Records.Character(990));
            using (new LogCapture(LogType.Error))
                Assert.IsFalse(set.BuildIndex());
            Assert.AreEqual(1001, set.baseId);
            Assert.IsTrue(set.LocateEntry(1001) == a && set.LocateEntry(1002) == b);
        }
    }

    [Test]
    public void TheSameRecordTwiceIsAccepted()
    {
        using (Records.Scope())
        {
            DataTable a = Records.Character(1002);
            DataTableSet set = Records.Set(a, a);
            Assert.IsTrue(set.BuildIndex());
            Assert.AreEqual(2, set.entries.Length);
            Assert.IsTrue(set.entries[0] == null && set.entries[1] == a);
        }
    }

    [Test]
    public void TheSetIndexesItselfWhenItWakes()
    {
        using (Records.Scope())
        {
            GameObject go = new GameObject("Sleeping set");
            go.active = false;
            DataTableSet set = go.AddComponent<DataTableSet>();
            DataTable a = Records.Character(1004);
            set.entries = new[] { a };
            go.active = true;
            Assert.IsTrue(set.LocateEntry(1004) == a);
            Assert.AreEqual(4, set.entries.Length);
            UnityDestroy(go);
        }
    }

    static void UnityDestroy(GameObject go)
    {
        VornaEngine.Object.DestroyImmediate(go);
    }

    [Test]
    public void WeaponKindsMapToTheirClass()
    {
        using (Records.Scope())
        {
            int[,] cases = { { 3, 2 }, { 10, 2 }, { 11, 2 }, { 0, 1 }, { 1, 1 }, { 12, 1 }, { 15, 1 }, { 16, 0 }, { -1, 0 }, { int.MinValue, 0 } };
            for (int i = 0; i < cases.GetLength(0); i++)
                Assert.AreEqual(cases[i, 1], DataTable.KindToIndex(cases[i, 0]), "kind " + cases[i, 0]);
            Assert.AreEqual(2, CharacterBase.WeaponKindToIndex(3), "the units use the same mapping");
            Assert.IsTrue(DataTable.IsWeaponClass(1) && DataTable.IsWeaponClass(2) && !DataTable.IsWeaponClass(0) && !DataTable.IsWeaponClass(3));
            for (int kind = -1; kind <= 16; kind++)
                Assert.AreEqual(kind == 7 || kind == 9 || kind == 11 || kind == 13 || kind == 15, DataTable.IsSecondaryKind(kind), "kind " + kind);
        }
    }

    [Test]
    public void WeaponModelsAreFoundByKindAndKinds12And13TakeAnyFirstClassModel()
    {
        using (Records.Scope())
        {
            DataTable r = Records.Character(1001);
            EffectBehaviour one = Records.Weapon(1), three = Records.Weapon(3);
            r.weaponModels = new[] { three, null, one };
            Assert.IsTrue(r.FindWeaponModel(13) == one);
            Assert.IsTrue(r.FindWeaponModel(12) == one);
            Assert.IsTrue(r.FindWeaponModel(3) == three);
            Assert.IsTrue(r.FindWeaponModel(4) == null);
            Assert.IsTrue(r.FindSecondaryModel() == null);
            EffectBehaviour nine = Records.Weapon(9);
            r.weaponModels = new[] { three, nine, Records.Weapon(11) };
            Assert.IsTrue(r.FindSecondaryModel() == nine);
            Assert.IsTrue(r.FindWeaponModel(13) == nine, "a kind-9 model is of class 1");
            r.weaponModels = null;
            Assert.IsTrue(r.FindWeaponModel(1) == null && r.FindSecondaryModel() == null);
        }
    }

    [Test]
    public void RecordsReportTheirRarityAndExtraValue()
    {
        using (Records.Scope())
        {
            DataTable r = Records.Character(1001);
            r.extraValue = 17;
            Assert.AreEqual(4, r.GetRarity());
            Assert.AreEqual(17, r.GetExtraValue());
            Assert.AreEqual(1001, r.GetId());
            DataTableBase plain = r;
            Assert.AreEqual(4, plain.GetRarity());
            Assert.IsTrue(r.GetResource4() == null, "no reference, no picture");
            TextureRef picture = new TextureRef();
            picture.texture = new Texture2D(1, 1);
            r.resource4 = picture;
            Assert.IsTrue(r.GetResource4() == picture.texture);
            VornaEngine.Object.DestroyImmediate(picture.texture);
            Assert.IsTrue(r.GetResource0() == null && r.GetResource5() == null);
        }
    }
}
