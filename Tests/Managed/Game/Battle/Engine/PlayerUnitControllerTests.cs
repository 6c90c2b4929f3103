using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The player's unit on side 0 steered through a test HUD, under a main camera a test turns.
[TestFixture]
public class PlayerUnitControllerTests
{
    const int UnitLayer = 10;

    readonly List<Component> made = new List<Component>();
    Camera camera;

    TestCharacter Fighter(string name, int side, Vector3 position, int attacks)
    {
        TestCharacter c = Battlers.Character(name, 1000, 0);
        c.gameObject.layer = UnitLayer;
        c.transform.position = position;
        c.gameObject.AddComponent<CharacterController>();
        c.gameObject.AddComponent<Rigidbody>().isKinematic = true;
        BattleDefinition def = new BattleDefinition();
        def.ReachValue = 1;
        ActionData[] list = new ActionData[attacks];
        for (int i = 0; i < attacks; i++)
        {
            list[i] = new GameObject("Combo " + i).AddComponent<ActionData>();
            list[i].Animation = "Attack";
            list[i].Events = new[] { new ActionEvent { Time = 0.375f, Type = (int)ActionEventType.HitNearest, Offset = new Vector3(1, 1, 2) } };
            made.Add(list[i]);
        }
        def.Set = new UnitAttackSet { Attacks = list };
        c.Definition = def;
        c.Base.MoveSpeed = 24;
        c.Unit.Side = side;
        made.Add(c);
        return c;
    }

    PlayerUnitController Steered(TestCharacter c, TestHud hud)
    {
        PlayerUnitController p = c.gameObject.AddComponent<PlayerUnitController>();
        c.Unit.tracker = p;
        c.Unit.Start();
        p.Hud = hud;
        p.MoveStick = hud.Stick;
        p.ComboButton = hud.Combo;
        p.SkillButton = hud.Skill;
        p.SpecialButton = hud.Special;
        return p;
    }

    void TurnCamera(float yaw)
    {
        if (camera == null)
        {
            camera = new GameObject("Player Test Camera").AddComponent<Camera>();
            camera.gameObject.tag = "MainCamera";
            made.Add(camera);
        }
        camera.transform.rotation = MathUtil.QuaternionFromAngle(yaw);
    }

    void Clear()
    {
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        Battlers.Destroy(made.ToArray());
        made.Clear();
        camera = null;
    }

    [Test]
    public void EightyPercentOfTheStickIsFullSpeedFortyIsHalf()
    {
        TurnCamera(0);
        TestCharacter c = Fighter("Runner", 0, new Vector3(0, 0, 20000), 1);
        PlayerUnitController p = Steered(c, new TestHud());
        float speed = c.Unit.MoveSpeed();
        Assert.AreEqual(6f, speed);
        Assert.IsTrue(Mathf.Abs(p.StickMove(0.8f, 0).magnitude - speed) < 1e-4f, "80 %");
        Assert.IsTrue(Mathf.Abs(p.StickMove(0, 1).magnitude - speed) < 1e-4f, "full travel");
        Assert.IsTrue(Mathf.Abs(p.StickMove(0.4f, 0).magnitude - speed * 0.5f) < 1e-4f, "40 %");
        Assert.AreEqual(Vector3.zero, p.StickMove(0, 0), "centred");
        Clear();
    }

    [Test]
    public void UnderACameraTurnedNinetyDegreesUpMovesAlongTheView()
    {
        TurnCamera(90);
        TestCharacter c = Fighter("Viewer", 0, new Vector3(0, 0, 21000), 1);
        TestHud hud = new TestHud();
        PlayerUnitController p = Steered(c, hud);
        hud.Stick.StickY = 1;
        p.Step();
        Vector3 m = c.Unit.moveInput;
        Assert.IsTrue(Mathf.Abs(m.x - 6f) < 1e-4f && Mathf.Abs(m.z) < 1e-4f && m.y == 0, "moveInput " + m);
        Assert.AreEqual(ActionEnum.MoveTo, c.Unit.CurrentAction);
        Assert.IsTrue(Mathf.Abs(Mathf.DeltaAngle(90, p.StickYaw(0, 1))) < 1e-3f, "the stick's world yaw");
        hud.Stick.StickY = 0;
        p.Step();
        Assert.AreEqual(ActionEnum.Idle, c.Unit.CurrentAction, "a centred stick stops a moving unit");
        Clear();
    }

    [Test]
    public void ComboPressesInsideTheWindowQueueTheNextStepAndWrap()
    {
        TurnCamera(0);
        TestCharacter c = Fighter("Comboer", 0, new Vector3(0, 0, 22000), 3);
        TestHud hud = new TestHud();
        PlayerUnitController p = Steered(c, hud);
        Unit u = c.Unit;
        ActionData[] attacks = u.attackSet.Attacks;
        hud.Combo.Pressed = true;
        p.Step();
        Assert.AreEqual(ActionEnum.Attack, u.CurrentAction, "the first press starts the first attack");
        u.Tick();
        Assert.AreEqual(0, u.CurrentIndex());
        p.Step();
        Assert.AreEqual(ActionEnum.None, u.QueuedAction, "nothing queued while the window is shut");
        int[] expected = { 1, 2, 0 };
        for (int k = 0; k < expected.Length; k++)
        {
            u.comboWindow = 1;
            p.Step();
            Assert.AreEqual(ActionEnum.Attack, u.QueuedAction, "queued in the window");
            Assert.AreEqual(expected[k], u.queuedState.GetIndex(), "step " + k);
            Assert.IsTrue(ReferenceEquals(attacks[expected[k]], ((UnitActionState)u.queuedState).data), "its attack");
            u.ApplyQueuedState();
            u.Tick();
            Assert.AreEqual(expected[k], u.CurrentIndex(), "now playing");
        }
        u.comboWindow = 1;
        p.Step();
        hud.Combo.Pressed = false;
        p.Step();
        Assert.AreEqual(ActionEnum.None, u.QueuedAction, "a queued attack is dropped without input");
        Clear();
    }

    [Test]
    public void TheAutoTargetFacesTheNearestHostileAndIsDroppedWithoutInput()
    {
        TurnCamera(0);
        TestCharacter c = Fighter("Aimer", 0, new Vector3(0, 0, 23000), 1);
        TestCharacter foe = Fighter("Aimed", 2, new Vector3(2, 0, 23000), 1);
        foe.Unit.tracker = foe.gameObject.AddComponent<TestTracker>();
        foe.Unit.Start();
        TestHud hud = new TestHud();
        PlayerUnitController p = Steered(c, hud);
        Assert.AreEqual(1f + 2f, p.AutoTargetRadius, "the definition's reach plus the weapon's");
        Assert.IsTrue(Mathf.Abs(Mathf.DeltaAngle(90, p.ComputeFacing(0, 1))) < 1e-3f, "faces the target");
        Assert.IsTrue(ReferenceEquals(foe.Unit, p.Target));
        Assert.IsTrue(foe.Unit.GetTrackers().Contains(p), "listed with the target");
        p.Step();
        Assert.IsNull(p.Target, "dropped on a frame without attack input");
        Assert.IsFalse(foe.Unit.GetTrackers().Contains(p));
        foe.Die(null);
        Assert.IsTrue(Mathf.Abs(Mathf.DeltaAngle(0, p.ComputeFacing(0, 1))) < 1e-3f, "no live hostile: the stick");
        Assert.IsNull(p.Target);
        foe.Revive(true);
        Assert.IsTrue(ReferenceEquals(foe.Unit, p.FindHostileAnywhere()), "anywhere");
        Clear();
    }

    [Test]
    public void TheItemSkillTakesTheSlotPastTheSkillsAndTheSkillFlashesItsIcon()
    {
        TurnCamera(0);
        TestCharacter c = Fighter("Item User", 0, new Vector3(0, 0, 25000), 1);
        ActionData skill = new GameObject("Player Skill").AddComponent<ActionData>();
        ActionData potion = new GameObject("Player Item Skill").AddComponent<ActionData>();
        made.Add(skill);
        made.Add(potion);
        c.Definition.SkillList = new[] { skill };
        TestHud hud = new TestHud();
        PlayerUnitController p = Steered(c, hud);
        hud.ItemAction = potion;
        hud.Item.Pressed = true;
        p.Step();
        Assert.AreEqual(0, hud.ItemUses, "not while the HUD refuses");
        hud.ItemAllowed = true;
        p.Step();
        Assert.AreEqual(1, hud.ItemUses, "used once");
        UnitSkillAState used = c.Unit.CurrentState as UnitSkillAState;
        Assert.IsTrue(used != null && ReferenceEquals(potion, used.data), "the item's skill");
        Assert.AreEqual(1, used.index, "the slot past the one skill");
        hud.Item.Pressed = false;
        hud.ItemAllowed = false;
        c.Unit.SetAction(ActionEnum.Idle);
        c.Unit.Tick();
        hud.Skill.Pressed = true;
        p.Step();
        used = c.Unit.CurrentState as UnitSkillAState;
        Assert.IsTrue(used != null && ReferenceEquals(skill, used.data) && used.index == 0, "the first skill in slot 0");
        Assert.AreEqual(1, hud.Flashes, "its icon flashes");
        Clear();
    }

    [Test]
    public void AHeldSpecialStartsSkillBUnlessBlocked()
    {
        TurnCamera(0);
        TestCharacter c = Fighter("Special", 0, new Vector3(0, 0, 24000), 1);
        TestHud hud = new TestHud();
        PlayerUnitController p = Steered(c, hud);
        p.AttackData = c.Unit.attackSet.Attacks[0];
        hud.Special.Held = true;
        hud.SpecialBlocked = true;
        p.Step();
        Assert.AreEqual(1, hud.Hints, "blocked: the hint");
        Assert.AreNotEqual(ActionEnum.SkillB, c.Unit.CurrentAction);
        hud.SpecialBlocked = false;
        p.Step();
        Assert.AreEqual(ActionEnum.SkillB, c.Unit.CurrentAction);
        p.OnActionCueB();
        Assert.AreEqual(10, hud.Cues, "cues go to the HUD");
        Clear();
    }
}
