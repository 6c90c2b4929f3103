using System;
using System.Reflection;
using VornaTest;

[TestFixture]
public class UnitAIParamsTests
{
    [Test]
    public void TheDefaultAttacksAndUsesSkillsRarelyAndDoesNothingElse()
    {
        UnitAIParams d = UnitAIParams.Default;
        Assert.IsTrue(ReferenceEquals(d, UnitAIParams.Default));
        Assert.AreEqual(0.1f, d.aggression);
        Assert.AreEqual(0.1f, d.skillChance);
        Assert.AreEqual(4, d.comboChances.Length);
        foreach (float c in d.comboChances)
            Assert.IsTrue(c >= 0f && c <= 1f, "chance " + c);
        Assert.IsFalse(d.directApproach || d.alert || d.attackAtOnce);
        Assert.AreEqual(0f, d.attackInterval + d.counterChance + d.attackTurnSpeed + d.breakOffChance);
    }

    [Test]
    public void EveryNewInstanceHasAnArrayOfItsOwn()
    {
        UnitAIParams a = new UnitAIParams(), b = new UnitAIParams();
        Assert.IsFalse(ReferenceEquals(a.comboChances, b.comboChances));
        Assert.IsFalse(ReferenceEquals(a.comboChances, UnitAIParams.Default.comboChances));
        a.comboChances[0] = 0.99f;
        Assert.AreEqual(b.comboChances[0], UnitAIParams.Default.comboChances[0]);
    }

    // Holders store the fields by name in this order.
    [Test]
    public void TheStoredFieldsKeepTheirNamesAndOrder()
    {
        string[] expected = { "directApproach", "aggression", "comboChances", "skillChance", "attackInterval",
            "counterChance", "alert", "attackTurnSpeed", "breakOffChance", "attackAtOnce" };
        FieldInfo[] fields = typeof(UnitAIParams).GetFields(BindingFlags.Public | BindingFlags.Instance);
        Assert.AreEqual(expected.Length, fields.Length);
        for (int i = 0; i < expected.Length; i++)
            Assert.AreEqual(expected[i], fields[i].Name);
        Assert.IsTrue(typeof(UnitAIParams).IsSerializable);
    }
}
