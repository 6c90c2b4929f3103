using System.Collections;
using VornaEngine;
using VornaTest;

[TestFixture]
public class MonsterTests
{
    static MonsterCharacter Monster(MonsterDefinition definition)
    {
        GameObject go = new GameObject("Monster");
        TestUnit unit = go.AddComponent<TestUnit>();
        MonsterCharacter m = go.AddComponent<MonsterCharacter>();
        unit.character = m;
        m.Definition = definition;
        return m;
    }

    static Renderer Plate(string name, Transform parent)
    {
        GameObject go = new GameObject(name);
        go.transform.parent = parent;
        Renderer r = go.AddComponent<MeshRenderer>();
        r.enabled = false;
        return r;
    }

    [Test]
    public void AMonsterWithoutADefinitionHasOneHitPointAndNoPlates()
    {
        MonsterCharacter m = Monster(null);
        Transform plate = new GameObject("Plate").transform;
        plate.parent = m.transform;
        Plate(MonsterCharacter.PortraitChild, plate);
        m.Start();
        Assert.AreEqual(1, m.BaseAttrib.MaxHp);
        Assert.AreEqual(0, m.BaseAttrib.Attack);
        Assert.AreEqual(0, m.BaseAttrib.MoveSpeed);
        Assert.IsTrue(m.BaseLoaded);
        VornaEngine.Object.DestroyImmediate(m.gameObject);
    }

    [Test]
    public void ACopyOfAStartedMonsterStartsWithItsFullHitPoints()
    {
        MonsterDefinition d = new GameObject("Definition").AddComponent<MonsterDefinition>();
        d.baseAttributes = new UnitAttrib { MaxHp = 60 };
        MonsterCharacter m = Monster(d);
        m.Start();
        Assert.AreEqual(60, m.HitPoints, "the original");
        MonsterCharacter copy = ((GameObject)VornaEngine.Object.Instantiate(m.gameObject)).GetComponent<MonsterCharacter>();
        copy.Start();
        Assert.AreEqual(60, copy.HitPoints, "the copy is not left at the one point of its fresh attributes");
        Assert.AreEqual(60, copy.GetAttrib().MaxHp);
        VornaEngine.Object.DestroyImmediate(copy.gameObject);
        VornaEngine.Object.DestroyImmediate(m.gameObject);
        VornaEngine.Object.DestroyImmediate(d.gameObject);
    }

    [Test]
    public void TheNameLabelShowsTheMonstersNameRaisedByThePlateHeight()
    {
        MonsterDefinition d = new GameObject("Definition").AddComponent<MonsterDefinition>();
        d.baseAttributes = new UnitAttrib { MaxHp = 40, Attack = 7 };
        d.nameIndex = 1;
        d.plateHeight = 3.4f;
        MonsterCharacter m = Monster(d);
        Renderer labelRenderer = Plate("Label", m.transform);
        TextMesh label = labelRenderer.gameObject.AddComponent<TextMesh>();
        Transform plate = new GameObject("Plate").transform;
        plate.parent = m.transform;
        Plate(MonsterCharacter.PortraitChild, plate);
        m.Start();
        Assert.AreEqual(40, m.BaseAttrib.MaxHp);
        Assert.AreEqual(7, m.BaseAttrib.Attack);
        Assert.AreEqual("Monster 7.1", label.text);
        Assert.IsTrue(labelRenderer.enabled);
        Assert.IsTrue(Mathf.Abs(label.transform.localPosition.y - 1) < 1e-5f, "raised by the height over 2.4");
        VornaEngine.Object.DestroyImmediate(m.gameObject);
        VornaEngine.Object.DestroyImmediate(d.gameObject);
    }

    [Test]
    public IEnumerator APortraitWinsOverTheLabelAndUnusedPlatesGo()
    {
        MonsterDefinition d = new GameObject("Definition").AddComponent<MonsterDefinition>();
        Texture2D picture = new Texture2D(4, 2);
        d.resource1 = new TextureRef { texture = picture };
        d.nameIndex = 1;
        d.plateHeight = 2.9f;
        MonsterCharacter m = Monster(d);
        Renderer labelRenderer = Plate("Label", m.transform);
        labelRenderer.gameObject.AddComponent<TextMesh>();
        Transform plate = new GameObject("Plate").transform;
        plate.parent = m.transform;
        Renderer portrait = Plate(MonsterCharacter.PortraitChild, plate);
        portrait.transform.localScale = new Vector3(1, 0.5f, 1);
        portrait.sharedMaterial = new Material("Shader \"Tests/Portrait\" { Properties { _MainTex (\"Picture\", 2D) = \"white\" {} } SubShader { Pass { SetTexture [_MainTex] { combine texture } } } }");
        m.Start();
        Assert.IsTrue(portrait.enabled);
        Assert.IsTrue(portrait.sharedMaterial.mainTexture == picture, "the portrait shows the picture");
        Assert.AreEqual(1f, portrait.transform.localScale.x, "as wide as the picture's shape");
        Assert.IsTrue(Mathf.Abs(plate.localPosition.y - 0.5f) < 1e-5f, "the plate is raised");
        yield return null;
        Assert.IsTrue(labelRenderer == null, "the unused label went");
        Assert.IsTrue(portrait != null);

        MonsterDefinition bare = new GameObject("Bare").AddComponent<MonsterDefinition>();
        MonsterCharacter plain = Monster(bare);
        Renderer plainLabel = Plate("Label", plain.transform);
        plainLabel.gameObject.AddComponent<TextMesh>();
        Transform plainPlate = new GameObject("Plate").transform;
        plainPlate.parent = plain.transform;
        Plate(MonsterCharacter.PortraitChild, plainPlate);
        plain.Start();
        yield return null;
        Assert.IsTrue(plainLabel == null && plainPlate == null, "neither picture nor name: both plates go");
        foreach (Component c in new Component[] { m, d, plain, bare })
            VornaEngine.Object.DestroyImmediate(c.gameObject);
        VornaEngine.Object.DestroyImmediate(picture);
    }

    [Test]
    public void TheDefinitionsWeaponIsEquipped()
    {
        MonsterDefinition d = new GameObject("Definition").AddComponent<MonsterDefinition>();
        BoneAttachedEffect club = new GameObject("Club").AddComponent<BoneAttachedEffect>();
        club.WeaponKind = 1;
        d.weaponPrefab = club;
        MonsterCharacter m = Monster(d);
        Transform model = new GameObject("Model").transform;
        model.parent = m.transform;
        m.Unit.animation = model.gameObject.AddComponent<Animation>();
        Transform hand = new GameObject(UnitTexts.WeaponBone).transform;
        hand.parent = model;
        m.Start();
        Assert.IsNotNull(m.Unit.weaponEffect, "the unit wears the weapon");
        Assert.IsFalse(ReferenceEquals(club, m.Unit.weaponEffect), "an instance of the prefab");
        VornaEngine.Object.DestroyImmediate(m.gameObject);
        VornaEngine.Object.DestroyImmediate(club.gameObject);
        VornaEngine.Object.DestroyImmediate(d.gameObject);
    }

    [Test]
    public void TheKillerReceivesTheKillRewardOnce()
    {
        MonsterDefinition d = new GameObject("Definition").AddComponent<MonsterDefinition>();
        d.killReward = d;
        MonsterCharacter m = Monster(d);
        GameObject hunter = new GameObject("Hunter");
        TestUnit hunterUnit = hunter.AddComponent<TestUnit>();
        RewardTaker taker = hunter.AddComponent<RewardTaker>();
        hunterUnit.character = taker;
        m.Die(hunterUnit);
        m.Die(hunterUnit);
        Assert.AreEqual(1, taker.Rewards);
        Assert.IsTrue(ReferenceEquals(d, taker.Reward));
        Assert.AreEqual(1, taker.Kills);
        VornaEngine.Object.DestroyImmediate(m.gameObject);
        VornaEngine.Object.DestroyImmediate(hunter);
        VornaEngine.Object.DestroyImmediate(d.gameObject);
    }

    [Test]
    public void PartsAreSwappedFollowingTheModelsBonesAndCleared()
    {
        GameObject unitObject = new GameObject("Unit");
        TestUnit unit = unitObject.AddComponent<TestUnit>();
        Transform model = new GameObject("Model").transform;
        model.parent = unitObject.transform;
        unit.animation = model.gameObject.AddComponent<Animation>();
        Transform hip = new GameObject("Hip").transform;
        hip.parent = model;
        SkinnedMeshRenderer body = new GameObject(ModelPartSwapper.PartNames[1]).AddComponent<SkinnedMeshRenderer>();
        body.transform.parent = model;
        body.gameObject.layer = 9;
        ModelPartSwapper swapper = unitObject.AddComponent<ModelPartSwapper>();
        GameObject templateHip = new GameObject("Hip");
        SkinnedMeshRenderer armour = new GameObject("Armour").AddComponent<SkinnedMeshRenderer>();
        armour.bones = new[] { templateHip.transform };
        Assert.IsTrue(swapper.GetPart(1) == body, "the built-in part by name");
        Assert.IsTrue(swapper.ModelRoot == model);
        swapper.SetPart(1, armour);
        SkinnedMeshRenderer made = swapper.GetPart(1);
        Assert.IsTrue(made != body && made != null);
        Assert.IsFalse(body.enabled, "the built-in part is hidden");
        Assert.IsTrue(made.transform.parent == model);
        Assert.AreEqual(9, made.gameObject.layer);
        Assert.IsTrue(made.bones[0] == hip, "bones mapped onto the model");
        swapper.SetPart(0, armour);
        Assert.IsTrue(swapper.GetPart(0).transform.parent == model, "a missing slot adds under the root");
        swapper.ClearPart(2);
        swapper.ClearPart(1);
        Assert.IsTrue(swapper.GetPart(1) == body);
        Assert.IsTrue(body.enabled);
        VornaEngine.Object.DestroyImmediate(unitObject);
        VornaEngine.Object.DestroyImmediate(templateHip);
        VornaEngine.Object.DestroyImmediate(armour.gameObject);
    }
}
