using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class EquipmentEffectTests
{
    static ItemDataTable SlotDefinition(int baseGrade, int sort)
    {
        ItemDataTable d = Records.ItemDefinition(4100, 2, 0);
        d.baseGrade = baseGrade;
        d.sortValue = sort;
        return d;
    }

    [Test]
    public void SlotStrengthAndLevelColourFollowTheirRules()
    {
        using (Records.Scope())
        {
            var cases = new[] { new { grade = 3, sort = 2, strength = 4 }, new { grade = 1, sort = 2, strength = 6 },
                                new { grade = 0, sort = 1, strength = 1 }, new { grade = 2, sort = 2, strength = 7 } };
            InvItemData item = InvItemData.CreateCopy(Records.ItemDefinition(4001, 1, 1), 1, 0);
            Assert.AreEqual(0, EquipmentEffect.SlotStrength(item));
            foreach (var c in cases)
            {
                item.slots = new[] { SlotDefinition(c.grade, c.sort), null };
                Assert.AreEqual(c.strength, EquipmentEffect.SlotStrength(item), "grade " + c.grade + " sort " + c.sort);
            }
            Assert.AreEqual(0, EquipmentEffect.LevelColorIndex(8));
            Assert.AreEqual(2, EquipmentEffect.LevelColorIndex(25));
            Assert.AreEqual(7, EquipmentEffect.LevelColorIndex(75));
        }
    }

    static Transform Emitter(string name, float emission)
    {
        GameObject go = new GameObject(name);
        go.AddComponent("EllipsoidParticleEmitter");
        ParticleEmitter e = go.GetComponent<ParticleEmitter>();
        e.minEmission = emission;
        e.maxEmission = emission * 2;
        e.minEnergy = 1f;
        e.maxEnergy = 2f;
        return go.transform;
    }

    [Test]
    public void LevelAndSlotRulesScaleTheEmitter()
    {
        Transform t = Emitter("Glow", 10f);
        try
        {
            EquipmentEffect.ApplyLevelRules(t, 25, 10f, 20f, null);
            ParticleEmitter e = t.GetComponent<ParticleEmitter>();
            Assert.AreEqual(5f, e.minEmission);
            Assert.AreEqual(10f, e.maxEmission);
            Assert.IsTrue(e.enabled);
            EquipmentEffect.ApplyLevelRules(t, 3, 5f, 5f, null);
            Assert.IsFalse(e.enabled);
            Assert.AreEqual(1f, e.minEmission, "never below 1");
            using (Records.Scope())
            {
                InvItemData item = InvItemData.CreateCopy(Records.ItemDefinition(4001, 1, 1), 1, 0);
                item.slots = new[] { SlotDefinition(1, 2), null, null };
                EquipmentEffect.ApplySlotRules(t, item, 24f, 48f, 2f, 4f);
                Assert.IsTrue(e.enabled);
                Assert.AreEqual(6f, e.minEmission);
                Assert.AreEqual(12f, e.maxEmission);
                Assert.AreEqual(3f, e.minEnergy);
                Assert.AreEqual(6f, e.maxEnergy);
            }
        }
        finally
        {
            Object.DestroyImmediate(t.gameObject);
        }
    }

    [Test]
    public IEnumerator ALevelGlowWithoutASlotPrefabIsRemovedByTheNextAttachment()
    {
        Transform prefab = Emitter("Level Glow", 10f);
        GameObject unit = new GameObject("Unit");
        GameObject hand = new GameObject("Hand");
        hand.transform.parent = unit.transform;
        try
        {
            using (Records.Scope())
            {
                ItemDataTable d = Records.ItemDefinition(4001, 1, 1);
                d.effectSettings = Records.Component<EquipmentEffectSettings>("Settings");
                d.effectSettings.attachChildName = "Hand";
                d.effectSettings.levelGlowPrefab = prefab;
                InvItemData item = InvItemData.CreateCopy(d, 1, 0);
                item.level = 30;
                GlowHost host = new GlowHost();
                host.attachPoint = unit.transform;
                EquipmentEffect effect = new EquipmentEffect();
                effect.Attach(item, host);
                Assert.AreEqual(1, hand.transform.childCount);
                effect.Attach(item, host);
                yield return null;
                Assert.AreEqual(1, hand.transform.childCount);
                effect.Release();
                yield return null;
                Assert.AreEqual(0, hand.transform.childCount);
            }
        }
        finally
        {
            Object.DestroyImmediate(unit);
            Object.DestroyImmediate(prefab.gameObject);
        }
    }

    [Test]
    public IEnumerator TheSecondPlaceScalesFromTheSavedValuesAndReplacesItsGlows()
    {
        Transform levelPrefab = Emitter("Level Glow", 10f), slotPrefab = Emitter("Slot Glow", 24f);
        GameObject unit = new GameObject("Unit");
        GameObject hand = new GameObject("Hand");
        hand.transform.parent = unit.transform;
        try
        {
            using (Records.Scope())
            {
                ItemDataTable d = Records.ItemDefinition(4001, 1, 1);
                d.effectSettings = Records.Component<EquipmentEffectSettings>("Settings");
                d.effectSettings.attachChildName = "Hand";
                d.effectSettings.levelGlowPrefab = levelPrefab;
                d.effectSettings.slotGlowPrefab = slotPrefab;
                InvItemData item = InvItemData.CreateCopy(d, 1, 0);
                item.level = 25;
                item.slots = new[] { SlotDefinition(1, 2), null };
                GlowHost host = new GlowHost();
                host.attachPoint = unit.transform;
                EquipmentEffect effect = new EquipmentEffect();
                effect.Release();
                for (int round = 0; round < 2; round++)
                {
                    effect.AttachSecond(item, host);
                    yield return null;
                    Assert.AreEqual(2, hand.transform.childCount, "round " + round);
                    ParticleEmitter level = effect.levelGlow.GetComponent<ParticleEmitter>();
                    ParticleEmitter slot = effect.slotGlow.GetComponent<ParticleEmitter>();
                    Assert.AreEqual(5f, level.minEmission, "round " + round);
                    Assert.AreEqual(6f, slot.minEmission, "round " + round);
                    Assert.AreEqual(1.25f, slot.minEnergy, "round " + round);
                }
                effect.Release();
                yield return null;
                Assert.AreEqual(0, hand.transform.childCount);
                Assert.IsTrue(effect.settings == null && effect.levelGlow == null && effect.slotGlow == null);
            }
        }
        finally
        {
            Object.DestroyImmediate(unit);
            Object.DestroyImmediate(levelPrefab.gameObject);
            Object.DestroyImmediate(slotPrefab.gameObject);
        }
    }
}
