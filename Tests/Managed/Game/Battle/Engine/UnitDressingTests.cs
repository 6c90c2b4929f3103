using System.Collections;
using VornaEngine;
using VornaTest;

// A unit dressed through the two seams its character and the item glows use; its model carries a
// root bone with a spine and two hands.
[TestFixture]
public class UnitDressingTests
{
    static TestCharacter Dressed(string name)
    {
        TestCharacter c = Battlers.Character(name, 1000, 0);
        c.Definition = new TestUnitDefinition();
        GameObject model = new GameObject(name + " Model");
        model.AddComponent<Animation>();
        model.transform.parent = c.transform;
        Transform root = new GameObject("Bip01").transform;
        root.parent = model.transform;
        Transform spine = new GameObject("Bip01 Spine").transform;
        spine.parent = root;
        new GameObject("Bip01 R Hand").transform.parent = spine;
        new GameObject("Bip01 L Hand").transform.parent = spine;
        c.Unit.animation = model.GetComponent<Animation>();
        return c;
    }

    static void Clear(params Component[] parts)
    {
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        Battlers.Destroy(parts);
    }

    [Test]
    public void TheWeaponIsAttachedWithTheAnchorsOffsetOnItsExtra()
    {
        TestCharacter c = Dressed("Anchored");
        IUnitDressing dressing = c.Unit;
        BoneAttachedEffect sword = new GameObject("Sword").AddComponent<BoneAttachedEffect>();
        sword.WeaponKind = 1;
        Transform gem = new GameObject("Gem").transform;
        gem.localPosition = new Vector3(0, 1, 0);
        WeaponAttachment anchor = new WeaponAttachment();
        anchor.offset = new Vector3(0, 0, 0.5f);
        dressing.AttachWeapon(sword, gem, 0, null, anchor);
        Assert.IsTrue(c.Unit.weaponEffect != null, "worn");
        Transform placed = c.Unit.weaponEffect.transform.Find("Gem(Clone)");
        Assert.IsTrue(placed != null, "the extra");
        Assert.AreEqual(new Vector3(0, 1, 0.5f), placed.localPosition);
        Clear(c, sword, gem);
    }

    [Test]
    public IEnumerator ASlotPartGoesOnItsBoneAndReplacesTheOldOne()
    {
        TestCharacter c = Dressed("Slotted");
        IUnitDressing dressing = c.Unit;
        Transform helmet = new GameObject("Helmet").transform;
        helmet.localPosition = new Vector3(0, 0.25f, 0);
        dressing.AttachToSlot(helmet, 2, "Bip01 Spine");
        Transform worn = c.Unit.equipment[2];
        Assert.IsTrue(worn != null && worn.parent.name == "Bip01 Spine", "on the bone");
        Assert.AreEqual(new Vector3(0, 0.25f, 0), worn.localPosition, "the prefab's local pose");
        GameObject old = worn.gameObject;
        dressing.AttachToSlot(helmet, 2, "Bip01 Spine");
        yield return null;
        Assert.IsTrue(old == null, "the previous model is destroyed");
        Assert.IsTrue(c.Unit.equipment[2] != null);
        Clear(c, helmet);
    }

    [Test]
    public IEnumerator ASkinnedPartFollowsTheModelsBonesOfTheSameNames()
    {
        TestCharacter c = Dressed("Skinned");
        IUnitDressing dressing = c.Unit;
        GameObject template = new GameObject("Armour");
        SkinnedMeshRenderer armour = template.AddComponent<SkinnedMeshRenderer>();
        Transform templateSpine = new GameObject("Bip01 Spine").transform;
        armour.bones = new[] { templateSpine };
        dressing.AttachSkinnedPart(armour, 1);
        SkinnedMeshRenderer worn = c.Unit.skinnedParts[1];
        Assert.IsTrue(worn != null && !ReferenceEquals(worn, armour), "an instance");
        Assert.IsTrue(ReferenceEquals(c.Unit.animation.transform, worn.transform.parent), "under the model");
        Transform[] bones = worn.bones;
        Assert.IsTrue(bones.Length == 1 && bones[0] != null && bones[0].parent.name == "Bip01", "the model's own spine");
        GameObject old = worn.gameObject;
        dressing.AttachSkinnedPart(armour, 1);
        yield return null;
        Assert.IsTrue(old == null, "replaced");
        dressing.AttachSkinnedPart(armour, 7);
        Clear(c, armour, templateSpine);
    }

    [Test]
    public void TheGlowHostOffersTheAttachPointAndTheWeaponPartsObjects()
    {
        TestCharacter c = Dressed("Glowing");
        IEquipmentEffectHost host = c.Unit;
        Transform point = host.FindAttachPoint();
        Assert.IsTrue(point != null && point.name == "Bip01", "the grandchild of that name");
        Assert.IsTrue(ReferenceEquals(point, host.FindDescendant(point, "Bip01")), "the point itself");
        Assert.AreEqual("Bip01 L Hand", host.FindDescendant(point, "Bip01 L Hand").name);
        Assert.IsFalse(host.HasEquipmentPart(0), "no weapon");
        BoneAttachedEffect sword = new GameObject("Glow Sword").AddComponent<BoneAttachedEffect>();
        sword.WeaponKind = 1;
        EquipmentPartObjects objects = sword.gameObject.AddComponent<EquipmentPartObjects>();
        Transform level = new GameObject("Level Glow").transform;
        objects.levelObjects = new[] { level };
        c.Unit.EquipWeapon(sword, null, 0, null, null);
        Assert.IsTrue(host.HasEquipmentPart(0));
        Assert.IsFalse(host.HasEquipmentPart(1), "a one-part weapon has no second part");
        Transform[] levels = host.GetLevelObjects(0);
        Assert.IsTrue(levels != null && levels.Length == 1, "the part's level objects");
        Assert.IsNull(host.GetSlotObjects(1));
        IUnitDressing dressing = c.Unit;
        Assert.IsFalse(dressing.HasSlotEffect(0));
        dressing.CreateSlotEffect(0, null);
        Assert.IsTrue(dressing.HasSlotEffect(0), "one effect object per slot");
        dressing.StopSlotEffect(0);
        dressing.StartSlotEffect(9, null);
        Clear(c, sword, level);
    }
}
