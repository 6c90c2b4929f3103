using System.Collections;
using VornaEngine;
using VornaTest;

// Weapon effects on a unit whose model has a right and a left hand bone.
[TestFixture]
public class WeaponEffectTests
{
    const string RightHand = "Bip01 R Hand";
    const string LeftHand = "Bip01 L Hand";

    static BoneAttachedEffect Part(string name, string bone, int kind)
    {
        GameObject go = new GameObject(name);
        BoneAttachedEffect part = go.AddComponent<BoneAttachedEffect>();
        part.BoneName = bone;
        part.WeaponKind = kind;
        GameObject look = new GameObject(name + " Look");
        look.AddComponent<MeshRenderer>();
        look.transform.parent = go.transform;
        return part;
    }

    static UnitWeaponEffect Twin(string name, int kind)
    {
        UnitWeaponEffect twin = new GameObject(name).AddComponent<UnitWeaponEffect>();
        twin.WeaponKind = kind;
        twin.FirstPrefab = Part(name + " First", RightHand, kind);
        twin.SecondPrefab = Part(name + " Second", LeftHand, 12);
        return twin;
    }

    static TestCharacter Wearer(string name, params UnitAttackSet[] sets)
    {
        TestCharacter c = Battlers.Character(name, 1000, 0);
        WeaponDefinition def = new WeaponDefinition();
        def.Sets = sets;
        c.Definition = def;
        GameObject model = new GameObject(name + " Model");
        model.AddComponent<Animation>();
        model.transform.parent = c.transform;
        Transform spine = new GameObject("Bip01 Spine").transform;
        spine.parent = model.transform;
        new GameObject(RightHand).transform.parent = spine;
        new GameObject(LeftHand).transform.parent = spine;
        c.Unit.animation = model.GetComponent<Animation>();
        return c;
    }

    static UnitAttackSet Set(int kind)
    {
        return new UnitAttackSet { Kind = kind };
    }

    static void Clear(params Component[] parts)
    {
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        Battlers.Destroy(parts);
    }

    [Test]
    public void TheSelectorReachesTheNamedPartsOnly()
    {
        UnitWeaponEffect twin = Twin("Blades", 13);
        BoneAttachedEffect first = twin.GetFirst();
        BoneAttachedEffect second = twin.GetSecond();
        Assert.IsTrue(first != null && second != null && !ReferenceEquals(first, twin.FirstPrefab), "parts made on first use");
        twin.Hide(0);
        Assert.IsTrue(first.IsHidden && second.IsHidden, "0 hides both");
        twin.Show(1);
        Assert.IsFalse(first.IsHidden, "1 shows the first");
        Assert.IsTrue(second.IsHidden, "but not the second");
        twin.Show(3);
        Assert.IsTrue(second.IsHidden, "3 reaches neither part");
        twin.HighlightOn(2);
        Assert.IsTrue(second.IsHighlighted && !first.IsHighlighted, "2 highlights the second only");
        Clear(twin, first, second, twin.FirstPrefab, twin.SecondPrefab);
    }

    [Test]
    public void HidingTwiceAndShowingAgainRestoresTheRenderers()
    {
        BoneAttachedEffect part = Part("Glow", RightHand, 1);
        Renderer look = part.GetComponentInChildren<MeshRenderer>();
        part.Hide(0);
        Assert.IsFalse(look.enabled, "hidden");
        look.enabled = true;
        part.Hide(0);
        Assert.IsTrue(look.enabled, "a second hide changes nothing");
        look.enabled = false;
        part.Show(0);
        Assert.IsTrue(look.enabled, "shown again");
        part.Stop();
        Assert.IsFalse(part.Playing, "stopping an idle effect does nothing");
        Clear(part);
    }

    [Test]
    public void LaunchPointsJoinThePartsFirstPartFirst()
    {
        UnitWeaponEffect twin = Twin("Bows", 13);
        Assert.IsNull(twin.GetLaunchPoints(), "no points give null");
        Transform a = new GameObject("A").transform;
        Transform b = new GameObject("B").transform;
        twin.GetSecond().LaunchPoint = b;
        Transform[] one = twin.GetLaunchPoints();
        Assert.IsTrue(one.Length == 1 && ReferenceEquals(one[0], b), "a part without a point counts as empty");
        twin.GetFirst().LaunchPoint = a;
        Transform[] points = twin.GetLaunchPoints();
        Assert.AreEqual(2, points.Length);
        Assert.IsTrue(ReferenceEquals(points[0], a) && ReferenceEquals(points[1], b), "the first part's point first");
        Clear(twin, twin.First, twin.Second, twin.FirstPrefab, twin.SecondPrefab, a, b);
    }

    [Test]
    public void AttachingToAHostWithoutTheBoneFailsAndLeavesTheEffect()
    {
        BoneAttachedEffect part = Part("Lost", "No Such Bone", 1);
        Transform host = new GameObject("Host").transform;
        Assert.IsFalse(part.Attach(host, null, 0, null, null));
        Assert.IsNull(part.transform.parent, "not re-parented");
        Clear(part, host);
    }

    [Test]
    public void AnAttachKeepsTheLocalPoseAndPlacesTheExtraWithTheOffset()
    {
        TestCharacter c = Wearer("Holder");
        BoneAttachedEffect part = Part("Sword", RightHand, 1);
        part.transform.localPosition = new Vector3(0, 0.5f, 0);
        EffectTint tint = part.gameObject.AddComponent<EffectTint>();
        Transform extra = new GameObject("Gem").transform;
        extra.localPosition = new Vector3(1, 0, 0);
        EffectParams options = new EffectParams { Offset = new Vector3(0, 0, 2) };
        Assert.IsTrue(part.Attach(c.Unit.animation.transform, extra, 1, null, options));
        Assert.AreEqual(RightHand, part.transform.parent.name, "on the bone");
        Assert.AreEqual(new Vector3(0, 0.5f, 0), part.transform.localPosition, "local pose kept");
        Transform placed = part.transform.Find("Gem(Clone)");
        Assert.IsTrue(placed != null, "the extra sits under the effect");
        Assert.AreEqual(new Vector3(1, 0, 2), placed.localPosition, "prefab position plus offset");
        Color expected = Color.white * EffectTint.Palette[1] * 2f;
        Assert.AreEqual(expected, tint.ColorA, "tinted by the palette");
        tint.ApplyPalette(-1);
        tint.ApplyPalette(EffectTint.Palette.Length);
        Assert.AreEqual(expected, tint.ColorD, "an index outside the palette changes nothing");
        Clear(c, part, extra);
    }

    [Test]
    public IEnumerator AKind13WeaponWithoutAnAllowingSetIsWornAsItsSecondPart()
    {
        UnitAttackSet general = Set(1);
        TestCharacter c = Wearer("OneHanded", general);
        UnitWeaponEffect twin = Twin("Pair", 13);
        Transform firstExtra = new GameObject("FirstExtra").transform;
        Transform secondExtra = new GameObject("SecondExtra").transform;
        c.Unit.EquipWeapon(twin, firstExtra, 0, secondExtra, null);
        BoneAttachedEffect worn = c.Unit.weaponEffect as BoneAttachedEffect;
        Assert.IsTrue(worn != null, "a single part is worn");
        Assert.AreEqual(LeftHand, worn.transform.parent.name, "the second part on its bone");
        Assert.IsTrue(worn.transform.Find("SecondExtra(Clone)") != null, "the second extra in the first's place");
        Assert.IsTrue(ReferenceEquals(general, c.Unit.attackSet), "kind 12 falls back to the general class");
        Assert.AreEqual(12, worn.WeaponKind);
        GameObject wornObject = worn.gameObject;
        c.Unit.EquipWeapon(twin.FirstPrefab, null, 0, null, null);
        yield return null;
        Assert.IsTrue(wornObject == null, "the old weapon is destroyed");
        Assert.IsTrue(c.Unit.weaponEffect is BoneAttachedEffect && c.Unit.weaponEffect.transform.parent.name == RightHand, "the new one is worn");
        Clear(c, twin, twin.FirstPrefab, twin.SecondPrefab, firstExtra, secondExtra);
    }

    [Test]
    public IEnumerator AnAllowingSetWearsBothPartsAndReequippingDestroysThem()
    {
        UnitAttackSet pair = Set(13);
        TestCharacter c = Wearer("DualWielder", Set(1), Set(7), pair);
        UnitWeaponEffect twin = Twin("Pair", 13);
        GameObject quiverObject = new GameObject("Quiver");
        ProjectileSet quiver = quiverObject.AddComponent<ProjectileSet>();
        quiverObject.transform.parent = twin.SecondPrefab.transform;
        c.Unit.EquipWeapon(twin, null, 0, null, new EffectParams { HideFirst = true });
        UnitWeaponEffect worn = c.Unit.weaponEffect as UnitWeaponEffect;
        Assert.IsTrue(worn != null, "both parts are worn");
        Assert.IsTrue(ReferenceEquals(pair, c.Unit.attackSet), "the set of exactly the kind");
        Assert.AreEqual(RightHand, worn.First.transform.parent.name);
        Assert.AreEqual(LeftHand, worn.Second.transform.parent.name);
        Assert.AreEqual(LeftHand, worn.transform.parent.name, "the container follows the second part's bone");
        Assert.IsTrue(worn.First.Suppressed && !worn.First.gameObject.active, "the first part is hidden for good");
        Assert.IsTrue(worn.SecondProjectiles != null && worn.SecondProjectiles.gameObject.name.StartsWith("Quiver"), "projectiles found under the second part");
        Assert.IsNull(worn.FirstProjectiles, "none under the first");
        GameObject first = worn.First.gameObject;
        GameObject second = worn.Second.gameObject;
        c.Unit.EquipWeapon(twin, null, 0, null, null);
        yield return null;
        Assert.IsTrue(first == null && second == null, "re-equipping leaves no old part behind");
        Assert.IsTrue(c.Unit.weaponEffect != null && c.Unit.weaponEffect.gameObject != null, "the new weapon");
        Clear(c, twin, twin.FirstPrefab, twin.SecondPrefab, quiver);
    }

    [Test]
    public void AWeaponThatCannotAttachIsDroppedAndKindZeroWearsNothing()
    {
        UnitAttackSet bare = Set(0);
        TestCharacter c = Wearer("Bare", bare, Set(1));
        BoneAttachedEffect lost = Part("Lost", "No Such Bone", 1);
        c.Unit.EquipWeapon(lost, null, 0, null, null);
        Assert.IsNull(c.Unit.weaponEffect, "dropped");
        BoneAttachedEffect fists = Part("Fists", RightHand, 0);
        c.Unit.EquipWeapon(fists, null, 0, null, null);
        Assert.IsNull(c.Unit.weaponEffect, "kind 0 equips no effect");
        Assert.IsTrue(ReferenceEquals(bare, c.Unit.attackSet), "but takes the set of kind 0");
        Clear(c, lost, fists);
    }
}
