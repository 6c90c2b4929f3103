using System.Collections.Generic;
using VornaEngine;
using VornaTest;

[TestFixture]
public class UnitTests
{
    const int UnitLayer = 10;

    static TestCharacter Fighter(string name, int side, Vector3 position)
    {
        TestCharacter c = Battlers.Character(name, 1000, 0);
        c.gameObject.layer = UnitLayer;
        c.transform.position = position;
        c.gameObject.AddComponent<CharacterController>();
        c.gameObject.AddComponent<Rigidbody>().isKinematic = true;
        c.GetComponent<Rigidbody>().mass = 2;
        c.Definition = new TestUnitDefinition();
        c.Base.Attack = 100;
        c.Unit.Side = side;
        c.Unit.Start();
        return c;
    }

    static ActionData Attack(params ActionEvent[] events)
    {
        ActionData data = new GameObject("Attack").AddComponent<ActionData>();
        data.Animation = "Attack";
        data.Events = events;
        return data;
    }

    static ActionEvent Hit(float time, int kind)
    {
        ActionEvent e = new ActionEvent();
        e.Time = time;
        e.Type = (int)ActionEventType.HitNearest;
        e.DamageKind = kind;
        e.Offset = new Vector3(1, 1, 3);
        return e;
    }

    static void Clear(params Component[] parts)
    {
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        Battlers.Destroy(parts);
    }

    [Test]
    public void TheWindowWalkFiresInArrayOrderAndReturnsTheNextTime()
    {
        TestCharacter a = Fighter("Walker", 0, new Vector3(50, 0, 0));
        ActionEvent open = new ActionEvent { Time = 0.5f, Type = (int)ActionEventType.OpenCombo };
        ActionEvent close = new ActionEvent { Time = 0.25f, Type = (int)ActionEventType.CloseCombo };
        ActionEvent later = new ActionEvent { Time = 0.75f, Type = (int)ActionEventType.Marker };
        ActionData data = Attack(later, open, close);
        Unit u = a.Unit;
        Assert.AreEqual(0.25f, u.ProcessActionEvents(data, -1, 0.2f), "before both");
        u.comboWindow = 2;
        // Both fall into one window and fire in array order: the open, then the close.
        Assert.AreEqual(0.75f, u.ProcessActionEvents(data, 0.25f, 0.5f), "an event at the end fires");
        Assert.AreEqual(0, u.comboWindow, "close ran after open (array order)");
        Assert.AreEqual(3.4028235e38f, u.ProcessActionEvents(data, 0.75f, 0.75f), "nothing after the last");
        Clear(a, data);
    }

    [Test]
    public void AHitNearestLowersTheTargetAndRaisesDamageDealt()
    {
        TestCharacter a = Fighter("Attacker", 0, new Vector3(0, 0, 100));
        TestCharacter b = Fighter("Target", 2, new Vector3(0, 0, 102));
        CombatantRegistry.CombatLayers |= 1 << UnitLayer;
        int dealt = 0;
        a.Unit.DamageDealt += amount => dealt += amount;
        int damaged = 0;
        b.Unit.Damaged += attacker => { damaged++; throw new System.InvalidOperationException("faulty listener"); };
        ActionData data = Attack(Hit(0.375f, 1));
        int before = b.Hp;
        Assert.AreEqual(3.4028235e38f, a.Unit.ProcessActionEvents(data, 0.3f, 0.375f), "next");
        Assert.IsTrue(b.Hp < before, "the hit lowers the hit points");
        Assert.IsTrue(dealt > 0, "damage dealt");
        Assert.AreEqual(1, damaged, "damaged raised despite the throw");
        int second = b.Hp;
        a.Unit.ProcessActionEvents(data, 0.375f, 0.375f);
        Assert.IsTrue(b.Hp < second, "the next hit resolves after a throwing handler");
        Clear(a, b, data);
    }

    [Test]
    public void AKindZeroHitStillPushesAndRaisesDamaged()
    {
        TestCharacter a = Fighter("Pusher", 0, new Vector3(0, 0, 200));
        TestCharacter b = Fighter("Pushed", 2, new Vector3(0, 0, 202));
        CombatantRegistry.CombatLayers |= 1 << UnitLayer;
        int damaged = 0;
        b.Unit.Damaged += attacker => damaged++;
        ActionEvent e = Hit(0, 0);
        e.Push = new Vector3(0, 0, 4);
        int before = b.Hp;
        a.Unit.DealHit(b.Unit, null, null, e);
        Assert.AreEqual(before, b.Hp, "no damage");
        Assert.AreEqual(1, damaged, "damaged");
        Assert.AreEqual(new Vector3(0, 0, 2), b.Unit.pushVelocity, "mass 2");
        b.Unit.Push(new Vector3(0, 0, 2));
        Assert.AreEqual(new Vector3(0, 0, 2), b.Unit.pushVelocity, "a push along the motion keeps the speed");
        Clear(a, b);
    }

    [Test]
    public void MaskOneReturnsTheUnitItselfEvenDead()
    {
        TestCharacter a = Fighter("Self", 0, new Vector3(300, 0, 0));
        a.Die(null);
        Assert.IsTrue(ReferenceEquals(a.Unit, a.Unit.FindNearestTargetInArea(new Vector3(1, 1, 3), Vector3.zero, false, 1)), "itself");
        Assert.IsFalse(Unit.AllUnits.Contains(a.Unit), "out of the unit list");
        Assert.IsFalse(CombatantRegistry.Combatants.Contains(a.Unit), "out of the registry");
        Assert.AreEqual(ActionEnum.Dead, a.Unit.CurrentAction);
        a.Revive(true);
        Assert.IsTrue(Unit.AllUnits.Contains(a.Unit), "back in the unit list");
        Assert.IsTrue(CombatantRegistry.Combatants.Contains(a.Unit), "back in the registry");
        Clear(a);
    }

    [Test]
    public void AQueuedActionWaitsForWindowOneAndCutsInAtTwo()
    {
        TestCharacter a = Fighter("Queuer", 0, new Vector3(400, 0, 0));
        ActionData data = Attack();
        Unit u = a.Unit;
        u.comboWindow = 1;
        u.QueueAction(ActionEnum.Attack, data, 0, 0);
        Assert.AreEqual(ActionEnum.Attack, u.QueuedAction, "queued");
        Assert.AreEqual(ActionEnum.Idle, u.CurrentAction, "waits");
        u.ApplyQueuedState();
        Assert.AreEqual(ActionEnum.Attack, u.CurrentAction, "applied");
        u.SetAction(ActionEnum.Idle);
        u.Tick();
        u.comboWindow = 2;
        u.QueueAction(ActionEnum.Attack, data, 0, 1);
        Assert.AreEqual(ActionEnum.Attack, u.CurrentAction, "at once");
        Assert.AreEqual(ActionEnum.None, u.QueuedAction, "nothing queued");
        Clear(a, data);
    }

    [Test]
    public void ACutInWithNothingQueuedLeavesTheWindowAtTwo()
    {
        TestCharacter a = Fighter("Cutter", 0, new Vector3(500, 0, 0));
        ActionData data = Attack(new ActionEvent { Time = 0, Type = (int)ActionEventType.ComboCutIn });
        a.Unit.ProcessActionEvents(data, -1, 0);
        Assert.AreEqual(2, a.Unit.comboWindow);
        Clear(a, data);
    }

    [Test]
    public void SwitchingBetweenWarmStatesCreatesNoNewOnes()
    {
        TestCharacter a = Fighter("Switcher", 0, new Vector3(600, 0, 0));
        ActionData data = Attack();
        Unit u = a.Unit;
        u.Tick();
        UnitState idle = u.runningState;
        u.SetAction(ActionEnum.MoveTo, new Vector3(1, 0, 0));
        u.Tick();
        UnitState move = u.runningState;
        u.SetAction(ActionEnum.MoveTo, new Vector3(0, 0, 2));
        Assert.IsTrue(ReferenceEquals(move, u.CurrentState), "re-aimed, not replaced");
        Assert.AreEqual(new Vector3(0, 0, 2), u.MoveVelocity(), "new velocity");
        u.SetAction(ActionEnum.Attack, data, 0, 0);
        u.Tick();
        UnitState attack = u.runningState;
        for (int i = 0; i < 3; i++)
        {
            u.SetAction(ActionEnum.Idle);
            u.Tick();
            Assert.IsTrue(ReferenceEquals(idle, u.runningState), "idle");
            u.SetAction(ActionEnum.MoveTo, new Vector3(1, 0, 0));
            u.Tick();
            Assert.IsTrue(ReferenceEquals(move, u.runningState), "move");
            u.SetAction(ActionEnum.Attack, data, 0, 0);
            u.Tick();
            Assert.IsTrue(ReferenceEquals(attack, u.runningState), "attack");
        }
        Clear(a, data);
    }

    [Test]
    public void ANonPlayerGetsNoWindowButInvulnerabilityRefusesEveryone()
    {
        TestCharacter p = Fighter("Guarded", 0, new Vector3(700, 0, 0));
        TestCharacter x = Fighter("First", 2, new Vector3(700, 0, 2));
        HitReaction r = new HitReaction { FirstAnimation = "Hit", SameAttackerTime = 1.0f, OtherAttackerTime = 0.5f };
        p.Unit.ReceiveHit(x.Unit, 0, r);
        Assert.IsFalse(p.Unit.protectionActive, "a non-player unit gets no window");
        Assert.AreEqual(ActionEnum.Hit, p.Unit.CurrentAction, "the reaction runs");
        p.Unit.SetInvulnerable(0.5f);
        Assert.IsFalse(p.Unit.CanBeHitBy(x.Unit, 2), "refused while invulnerable");
        Clear(p, x);
    }

    [Test]
    public void ABlockedWordDealsNothingButItsStatusWhileAZeroWordStillReacts()
    {
        TestCharacter a = Fighter("Blocked", 0, new Vector3(800, 0, 0));
        GameObject spot = new GameObject("Blocker");
        spot.transform.position = new Vector3(800, 0, 2);
        int dealt = 0;
        int killed = 0;
        a.Unit.DamageDealt += amount => dealt++;
        a.Unit.TargetKilled += target => killed++;
        ActionEvent e = Hit(0, 1);
        e.Push = new Vector3(0, 0, 4);
        e.StatusEffect = Battlers.Effect(5, 10, 1);
        object[][] cases =
        {
            new object[] { CharacterBase.CriticalBit, 0, 0, 0, "blocked" },
            new object[] { CharacterBase.CriticalBit | 7, 1, 1, 1, "critical" },
            new object[] { 0, 1, 1, 0, "zero" },
        };
        foreach (object[] c in cases)
        {
            BlockingTarget t = new BlockingTarget { Owner = spot, Result = (int)c[0] };
            dealt = 0;
            a.Unit.DealHit(t, null, null, e);
            Assert.AreEqual(1, t.Effects, (string)c[4] + ": the status is given");
            Assert.AreEqual((int)c[1], t.Hits, (string)c[4] + ": received");
            Assert.AreEqual((int)c[2], t.Pushes, (string)c[4] + ": pushed");
            Assert.AreEqual((int)c[3], dealt, (string)c[4] + ": damage dealt");
        }
        Assert.AreEqual(0, killed, "nobody killed");
        Battlers.Destroy(spot.transform, e.StatusEffect);
        Clear(a);
    }

    [Test]
    public void APushIsGivenInTheFrameOfTheHit()
    {
        TestCharacter a = Fighter("Framer", 0, new Vector3(900, 0, 0));
        Vector3 push = new Vector3(1, 2, 3);
        Vector3 east = a.Unit.PushVector(push, new Vector3(5, 7, 0));
        Assert.IsTrue((east - new Vector3(3, 2, -1)).magnitude < 1e-5f, "away along +x: " + east);
        Vector3 still = a.Unit.PushVector(push, new Vector3(0, 4, 0));
        Assert.IsTrue((still - new Vector3(1, 2, 3)).magnitude < 1e-5f, "no horizontal direction: the unit's facing: " + still);
        Clear(a);
    }

    [Test]
    public void RequestingTheRunningAttackReplaysItAndIdleDoesNot()
    {
        TestCharacter a = Fighter("Replayer", 0, new Vector3(1000, 0, 0));
        ActionData data = Attack(Hit(0.375f, 0));
        Unit u = a.Unit;
        u.Tick();
        u.stateElapsed = 0.5f;
        u.SetAction(ActionEnum.Idle);
        u.Tick();
        Assert.IsTrue(u.stateElapsed > 0.5f, "idle goes on");
        u.SetAction(ActionEnum.Attack, data, 0, 0);
        u.Tick();
        UnitAttackState attack = (UnitAttackState)u.runningState;
        u.stateElapsed = 0.5f;
        u.SetAction(ActionEnum.Attack, data, 90, 1);
        Assert.IsTrue(ReferenceEquals(attack, u.CurrentState), "re-aimed");
        u.Tick();
        Assert.IsTrue(ReferenceEquals(attack, u.runningState), "the same state");
        Assert.AreEqual(1, u.CurrentIndex(), "the new index");
        Assert.IsTrue(u.stateElapsed < 0.1f, "started again: " + u.stateElapsed);
        Assert.AreEqual(0.375f, attack.eventCursor, "its events wait again");
        Clear(a, data);
    }

    [Test]
    public void AnUnhandledActionIsLoggedAndChangesNothing()
    {
        TestCharacter a = Fighter("Strict", 0, new Vector3(1100, 0, 0));
        a.Unit.Tick();
        LogCapture logs = new LogCapture(LogType.Error);
        try
        {
            a.Unit.SetAction(ActionEnum.Attack);
            a.Unit.SetAction(ActionEnum.None, Vector3.one);
        }
        finally
        {
            logs.Dispose();
        }
        Assert.AreEqual(2, logs.Messages.Count, "two errors");
        Assert.AreEqual(ActionEnum.Idle, a.Unit.CurrentAction);
        Clear(a);
    }

    [Test]
    public void HostileSidesFindOnlyTheOtherCampAndHealsReachTheirOwn()
    {
        TestCharacter a = Fighter("Caller", 0, new Vector3(1200, 0, 0));
        TestCharacter ally = Fighter("Ally", 1, new Vector3(1200, 0, 1.5f));
        TestCharacter enemy = Fighter("Foe", 2, new Vector3(1200, 0, 2.5f));
        CombatantRegistry.CombatLayers |= 1 << UnitLayer;
        Vector3 box = new Vector3(1, 1, 3);
        Assert.IsTrue(ReferenceEquals(enemy.Unit, a.Unit.FindNearestTargetInArea(box, Vector3.zero, false, 0x20)), "the other camp");
        Assert.IsTrue(ReferenceEquals(ally.Unit, a.Unit.FindNearestTargetInArea(box, Vector3.zero, false, 0x08)), "the allied side");
        int found = 0;
        foreach (IAttacked t in a.Unit.FindTargetsInArea(box, Vector3.zero, false, 0x01 | 0x08))
            found += ReferenceEquals(t, a.Unit) ? 10 : 1;
        Assert.AreEqual(11, found, "itself once and the ally");
        ally.SetVitals(400, 0);
        ActionData data = Attack(new ActionEvent { Time = 0, Type = (int)ActionEventType.HealAll, ParamA = 50, Offset = box });
        data.TargetRelation = 0x08;
        a.Unit.ProcessActionEvents(data, -1, 0);
        Assert.AreEqual(450, ally.CurrentHitPoints, "the ally healed");
        Assert.AreEqual(1000, enemy.CurrentHitPoints, "the foe not");
        Clear(a, ally, enemy, data);
    }

    [Test]
    public void AFighterWithoutABodyShapeHitsAFoeAheadAndNotOneBehind()
    {
        TestCharacter a = Fighter("Bare", 0, new Vector3(1300, 0, 0));
        a.Definition = new TestDefinition();
        TestCharacter ahead = Fighter("Ahead", 2, new Vector3(1300, 0, 2));
        TestCharacter behind = Fighter("Behind", 2, new Vector3(1300, 0, -1));
        CombatantRegistry.CombatLayers |= 1 << UnitLayer;
        List<IAttacked> found = new List<IAttacked>(a.Unit.FindTargetsInArea(new Vector3(1, 1, 3), Vector3.zero, false, 0x20));
        Assert.AreEqual(1, found.Count, "one foe in reach");
        Assert.IsTrue(ReferenceEquals(ahead.Unit, found[0]), "the one ahead");
        Clear(a, ahead, behind);
    }

    [Test]
    public void ACopyOfAStartedUnitStartsAndJoinsTheUnits()
    {
        TestCharacter a = Fighter("Original", 2, new Vector3(1400, 0, 0));
        Assert.IsTrue(a.Unit.IsStarted());
        GameObject copy = (GameObject)VornaEngine.Object.Instantiate(a.gameObject);
        Unit u = copy.GetComponent<Unit>();
        Assert.IsFalse(u.IsStarted(), "the copy has not started yet");
        u.Start();
        Assert.IsTrue(u.IsStarted() && Unit.AllUnits.Contains(u), "the copy started and joined the units");
        Clear(a, u);
    }
}
