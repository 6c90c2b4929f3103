using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// AI units on side 0 and their hostiles on side 2, built in the running level; the decisions draw
// from the seeded shared random source.
[TestFixture]
public class UnitAITests
{
    const int UnitLayer = 10;

    readonly List<Component> made = new List<Component>();

    static ActionData Attack(float reach)
    {
        ActionData data = new GameObject("AI Attack").AddComponent<ActionData>();
        data.Animation = "Attack";
        ActionEvent hit = new ActionEvent { Time = 0.375f, Type = (int)ActionEventType.HitNearest, DamageKind = 1, Offset = new Vector3(1, 1, reach) };
        data.Events = new[] { hit };
        return data;
    }

    // The unit layers only grow as units start: those other fixtures' units started on are no
    // unit layers here (a default-layer wall must stay an obstacle).
    TestCharacter Fighter(string name, int side, Vector3 position, float yaw)
    {
        Unit.UnitLayers = 1 << UnitLayer;
        TestCharacter c = Battlers.Character(name, 1000, 0);
        c.gameObject.layer = UnitLayer;
        c.transform.position = position;
        c.transform.rotation = MathUtil.QuaternionFromAngle(yaw);
        c.gameObject.AddComponent<CharacterController>();
        c.gameObject.AddComponent<Rigidbody>().isKinematic = true;
        BattleDefinition def = new BattleDefinition();
        ActionData attack = Attack(3);
        made.Add(attack);
        def.Set = new UnitAttackSet { Attacks = new[] { attack } };
        c.Definition = def;
        c.Base.MoveSpeed = 24;
        c.Unit.Side = side;
        made.Add(c);
        return c;
    }

    UnitAI Thinker(TestCharacter c)
    {
        UnitAI ai = c.gameObject.AddComponent<UnitAI>();
        c.Unit.tracker = ai;
        c.Unit.Start();
        return ai;
    }

    TestCharacter Standing(string name, int side, Vector3 position, float yaw)
    {
        TestCharacter c = Fighter(name, side, position, yaw);
        c.Unit.tracker = c.gameObject.AddComponent<TestTracker>();
        c.Unit.Start();
        return c;
    }

    Unit Blocker(string name, Vector3 position)
    {
        GameObject go = new GameObject(name);
        go.layer = UnitLayer;
        go.transform.position = position;
        go.AddComponent<SphereCollider>();
        Unit u = go.AddComponent<Unit>();
        made.Add(u);
        return u;
    }

    void Clear()
    {
        Unit.UnitLayers = 0;
        Unit.AllUnits.Clear();
        CombatantRegistry.Combatants.Clear();
        Battlers.Destroy(made.ToArray());
        made.Clear();
    }

    static UnitAIParams Tuning()
    {
        return new UnitAIParams();
    }

    [Test]
    public void TheShortestSufficientSkillIsPlayedBeforeTheBasicAttack()
    {
        Random.seed = 5;
        TestCharacter a = Fighter("Skilled", 0, new Vector3(0, 0, 1500), 0);
        BattleDefinition def = (BattleDefinition)a.Definition;
        ActionData longSkill = Attack(5);
        ActionData shortSkill = Attack(3);
        ActionData sameSkill = Attack(3);
        made.Add(longSkill);
        made.Add(shortSkill);
        made.Add(sameSkill);
        def.SkillList = new[] { longSkill, shortSkill, sameSkill };
        UnitAI ai = Thinker(a);
        Assert.AreEqual(5.5f, ai.maxSkillReach, "body radius plus the longest reach");
        Standing("Skill Target", 2, new Vector3(0, 0, 1502.5f), 180);
        UnitAIParams tuning = Tuning();
        tuning.attackAtOnce = true;
        tuning.skillChance = 1;
        ai.aiParams = tuning;
        ai.AcquireTarget();
        ai.Engage();
        Assert.AreEqual(ActionEnum.SkillA, a.Unit.CurrentAction, "the skill first");
        UnitActionState played = (UnitActionState)a.Unit.CurrentState;
        Assert.IsTrue(ReferenceEquals(shortSkill, played.data), "the shortest reach that suffices, the earlier of two");
        Assert.AreEqual(1, ((UnitSkillAState)played).index);
        Assert.AreEqual(-1, ai.chosenSkill);
        Assert.IsTrue(Mathf.Abs(ai.nextSkillCheck - Time.time - 5f) < 1e-4f, "the next pick after 10 / (chance + 1)");
        def.SkillC = new[] { false, true, false };
        a.Unit.SetAction(ActionEnum.Idle);
        ai.nextSkillCheck = Time.time;
        a.Unit.ownSkill = longSkill;
        ai.Engage();
        Assert.AreEqual(ActionEnum.SkillC, a.Unit.CurrentAction, "a SkillC skill is played as SkillC");
        Clear();
    }

    [Test]
    public void AnAnnouncedAttackIsSidesteppedAwayFromItsLineAndMayBecomeAnEvade()
    {
        Random.seed = 21;
        TestCharacter a = Fighter("Sidestepper", 0, new Vector3(0, 0, 1600), 0);
        UnitAI ai = Thinker(a);
        TestCharacter foe = Standing("Announcer", 2, new Vector3(-1, 0, 1590), 0);
        UnitAIParams tuning = Tuning();
        ai.aiParams = tuning;
        ai.OnIncomingAttack(foe.Unit, new Vector3(-1, 0, 1590), new Vector3(0, 0, 1), 20, true);
        Assert.IsFalse(ai.detouring, "only an alert unit sidesteps");
        tuning.alert = true;
        ai.OnIncomingAttack(a.Unit, a.transform.position, new Vector3(0, 0, 1), 20, true);
        Assert.IsFalse(ai.detouring, "not from its own side");
        int stepped = 0;
        for (int i = 0; i < 40; i++)
        {
            ai.detouring = false;
            ai.OnIncomingAttack(foe.Unit, new Vector3(-1, 0, 1590), new Vector3(0, 0, 1), 20, true);
            if (!ai.detouring)
                continue;
            stepped++;
            Assert.IsTrue(ai.detourPoint.x > a.transform.position.x, "away from the line: " + ai.detourPoint);
            Assert.IsTrue(ai.detourUntil > Time.time, "for the attack's travel time");
        }
        Assert.IsTrue(stepped > 0 && stepped < 40, "a chance, not a rule: " + stepped);
        tuning.breakOffChance = 1;
        ai.SetTarget(foe.Unit);
        ai.AttackData = Attack(1);
        made.Add(ai.AttackData);
        a.Unit.SetAction(ActionEnum.Attack, a.Unit.attackSet.Attacks[0], 0, 0);
        ai.detouring = false;
        for (int i = 0; i < 40 && !ai.detouring; i++)
            ai.OnIncomingAttack(foe.Unit, new Vector3(-1, 0, 1590), new Vector3(0, 0, 1), 20, true);
        Assert.IsTrue(ai.detouring && ai.evadeAfterDetour, "a break-off marks the sidestep for an evade");
        Assert.AreEqual(UnitAI.AttackPhase.HeldOff, ai.attackPhase);
        a.Unit.SetAction(ActionEnum.Idle);
        ai.attackPhaseUntil = Time.time + 10;
        ai.Engage();
        Assert.AreEqual(ActionEnum.SkillB, a.Unit.CurrentAction, "the evade move");
        Assert.IsFalse(ai.detouring, "the detour ends");
        Clear();
    }

    [Test]
    public void TheAttackDangerIsTheDistanceOutsideTheHitAreaAtTheHit()
    {
        TestCharacter a = Fighter("Measured", 0, new Vector3(0, 0, 1700), 0);
        UnitAI ai = Thinker(a);
        TestCharacter foe = Standing("Measurer", 2, new Vector3(0, 0, 1694), 0);
        ActionData swing = foe.Unit.attackSet.Attacks[0];
        Vector3 escape;
        float outside = ai.MeasureAttackDanger(foe.Unit, swing, out escape);
        Assert.IsTrue(Mathf.Abs(outside - 2f) < 1e-4f, "6 ahead of a 3-long box, both radii off: " + outside);
        Assert.IsTrue((escape - foe.transform.forward).magnitude < 1e-4f, "out along the attacker's forward: " + escape);
        a.transform.position = new Vector3(0, 0, 1696);
        outside = ai.MeasureAttackDanger(foe.Unit, swing, out escape);
        Assert.IsTrue(outside < 0, "inside the box: " + outside);
        ActionData noArea = Attack(1);
        made.Add(noArea);
        noArea.Events = new ActionEvent[0];
        Assert.AreEqual(float.MaxValue, ai.MeasureAttackDanger(foe.Unit, noArea, out escape), "no hit area");
        Clear();
    }

    [Test]
    public void AnEscortClosesOnItsLeaderAndSlowsToItsPace()
    {
        TestCharacter a = Fighter("Escort", 0, new Vector3(0, 0, 1800), 0);
        UnitAI ai = Thinker(a);
        TestCharacter boss = Standing("Leader", 0, new Vector3(0, 0, 1810), 0);
        ai.SetLeader(boss.Unit);
        Assert.AreEqual(0.5f, ai.leaderRadius);
        ai.Think();
        Assert.AreEqual(ActionEnum.MoveTo, a.Unit.CurrentAction, "far behind: it follows");
        Vector3 v = a.Unit.MoveVelocity();
        Assert.IsTrue(Mathf.Abs(v.magnitude - 6f) < 1e-3f && v.z > 0, "at full speed toward the leader: " + v);
        boss.transform.position = new Vector3(0, 0, 1801.8f);
        ai.Think();
        v = a.Unit.MoveVelocity();
        Assert.IsTrue(Mathf.Abs(v.magnitude - 1.8f) < 1e-2f, "a gap of 0.8 moves barely above a quarter of the speed: " + v.magnitude);
        boss.transform.position = new Vector3(0, 0, 1801.5f);
        a.Unit.SetAction(ActionEnum.Idle);
        ai.Think();
        Assert.AreEqual(ActionEnum.Idle, a.Unit.CurrentAction, "a standing escort waits within 1.5");
        TestCharacter foe = Standing("Raider", 2, new Vector3(3, 0, 1804), 180);
        ai.nextSearchTime = Time.time;
        ai.Think();
        Assert.IsTrue(ReferenceEquals(foe.Unit, ai.target), "a hostile near the leader is taken");
        boss.transform.position = new Vector3(0, 0, 1830);
        ai.nextSearchTime = Time.time;
        ai.Think();
        Assert.IsNull(ai.target, "away from the leader the target is released");
        Clear();
    }

    [Test]
    public void AComboStepIsQueuedByItsChanceOrHeldOff()
    {
        Random.seed = 9;
        TestCharacter a = Fighter("Chainer", 0, new Vector3(0, 0, 1900), 0);
        ActionData second = Attack(3);
        made.Add(second);
        ((BattleDefinition)a.Definition).Set.Attacks = new[] { ((BattleDefinition)a.Definition).Set.Attacks[0], second };
        UnitAI ai = Thinker(a);
        Standing("Chained", 2, new Vector3(0, 0, 1902), 180);
        UnitAIParams tuning = Tuning();
        tuning.comboChances = new float[] { 0, 1, 0, 0 };
        ai.aiParams = tuning;
        ai.AcquireTarget();
        a.Unit.SetAction(ActionEnum.Attack, a.Unit.attackSet.Attacks[0], 0, 0);
        a.Unit.Tick();
        a.Unit.comboWindow = 1;
        ai.Engage();
        Assert.AreEqual(ActionEnum.Attack, a.Unit.QueuedAction, "step 1 queued");
        Assert.AreEqual(1, a.Unit.queuedState.GetIndex());
        Assert.IsTrue(ReferenceEquals(second, ((UnitActionState)a.Unit.queuedState).data));
        a.Unit.DiscardQueuedState();
        tuning.comboChances = new float[] { 0, 0, 0, 0 };
        ai.Engage();
        Assert.AreEqual(ActionEnum.None, a.Unit.QueuedAction, "a chance of 0 declines");
        Assert.AreEqual(UnitAI.AttackPhase.HeldOff, ai.attackPhase);
        Assert.IsTrue(Mathf.Abs(ai.attackPhaseUntil - Time.time - 0.6f) < 1e-4f, "for 0.6 s");
        tuning.comboChances = new float[] { 0, 1, 0, 0 };
        ai.Engage();
        Assert.AreEqual(ActionEnum.None, a.Unit.QueuedAction, "nothing while held off");
        Clear();
    }

    [Test]
    public void ARangedUnitNeedsAClearLineAndReusesItsAnswerAlongTheLine()
    {
        TestCharacter a = Fighter("Archer", 0, new Vector3(0, 0, 2200), 0);
        GameObject arrowObject = new GameObject("AI Arrow");
        Projectile arrow = arrowObject.AddComponent<Projectile>();
        arrow.LaunchVelocity = new Vector3(0, 0, 20);
        arrow.Lifetime = 1;
        made.Add(arrow);
        ActionData shot = ((BattleDefinition)a.Definition).Set.Attacks[0];
        shot.Events = new[] { new ActionEvent { Type = (int)ActionEventType.LaunchProjectile, Time = 0.25f, Effect = arrow.transform } };
        UnitAI ai = Thinker(a);
        Assert.IsTrue(ai.attackNeedsLine, "a ranged first attack");
        Assert.AreEqual(20.5f, ai.attackReach);
        TestCharacter foe = Standing("Mark", 2, new Vector3(0, 0, 2210), 180);
        GameObject wall = new GameObject("Line Wall");
        wall.transform.position = new Vector3(0, 1, 2205);
        wall.AddComponent<BoxCollider>().size = new Vector3(4, 4, 0.5f);
        ai.AcquireTarget();
        Assert.IsFalse(ai.HasClearLine(), "the wall is in the way");
        VornaEngine.Object.DestroyImmediate(wall);
        foe.transform.position = new Vector3(0, 0, 2209.5f);
        Assert.IsFalse(ai.HasClearLine(), "the cached answer holds while both ends stay on the line");
        a.transform.position = new Vector3(1, 0, 2200);
        Assert.IsTrue(ai.HasClearLine(), "off the line it asks again");
        foe.transform.position = new Vector3(1, 0, 2200.5f);
        Assert.IsTrue(ai.HasClearLine(), "touching is always clear");
        Clear();
    }

    [Test]
    public void WithNoHostileTheUnitStandsAndTheSearchesBackOff()
    {
        Random.seed = 7;
        TestCharacter a = Fighter("Lonely", 0, new Vector3(0, 0, 1000), 0);
        UnitAI ai = Thinker(a);
        Standing("Friend", 1, new Vector3(0, 0, 1003), 0);
        float longest = 0;
        for (int n = 1; n <= 24; n++)
        {
            ai.AcquireTarget();
            float wait = ai.nextSearchTime - Time.time;
            float grown = 0.2f * Mathf.Min(n, 16);
            Assert.AreEqual(n, ai.failedSearches);
            Assert.IsTrue(wait >= 0.2f + grown - 1e-4f && wait <= 0.3f + grown + 1e-4f, "search " + n + " waits " + wait);
            longest = Mathf.Max(longest, wait);
        }
        Assert.IsTrue(longest <= 3.5f + 1e-4f, "at most 3.5 s");
        Assert.IsNull(ai.target);
        Assert.AreEqual(ActionEnum.Idle, a.Unit.CurrentAction);
        Clear();
    }

    [Test]
    public void EveryFourthSearchHasNoRadiusLimit()
    {
        Random.seed = 8;
        TestCharacter a = Fighter("Seeker", 0, new Vector3(0, 0, 2000), 0);
        UnitAI ai = Thinker(a);
        TestCharacter far = Standing("FarFoe", 2, new Vector3(0, 0, 2100), 0);
        for (int n = 1; n <= 3; n++)
        {
            ai.AcquireTarget();
            Assert.IsNull(ai.target, "not found on search " + n);
        }
        ai.AcquireTarget();
        Assert.IsTrue(ReferenceEquals(far.Unit, ai.target), "found on search 4");
        Assert.AreEqual(0, ai.failedSearches);
        Assert.IsTrue(far.Unit.GetTrackers().Contains(ai), "listed among the foe's trackers");
        Clear();
    }

    [Test]
    public void ThePlayersUnitIsChosenOnlyByAnAIItAttacked()
    {
        TestCharacter a = Fighter("Guard", 0, new Vector3(0, 0, 2500), 0);
        UnitAI ai = Thinker(a);
        TestCharacter player = Standing("Hero", 2, new Vector3(0, 0, 2505), 180);
        player.gameObject.tag = UnitTexts.PlayerTag;
        ai.AcquireTarget();
        Assert.IsNull(ai.target, "not provoked yet");
        ai.OnAttacked(player.Unit);
        Assert.AreEqual(player.Unit.GetInstanceID(), ai.provokerId);
        ai.AcquireTarget();
        Assert.IsTrue(ReferenceEquals(player.Unit, ai.target), "provoked");
        Clear();
    }

    [Test]
    public void ATargetStraightBehindIsNotAttackedBeforeTheUnitHasTurned()
    {
        TestCharacter a = Fighter("Turner", 0, new Vector3(0, 0, 3000), 0);
        UnitAI ai = Thinker(a);
        TestCharacter foe = Standing("Behind", 2, new Vector3(0, 0, 2998.5f), 0);
        UnitAIParams tuning = Tuning();
        tuning.attackAtOnce = true;
        ai.aiParams = tuning;
        ai.AcquireTarget();
        Assert.IsTrue(ReferenceEquals(foe.Unit, ai.target));
        ai.Engage();
        Assert.AreNotEqual(ActionEnum.Attack, a.Unit.CurrentAction, "behind");
        a.transform.rotation = MathUtil.QuaternionFromAngle(180);
        ai.Engage();
        Assert.AreEqual(ActionEnum.Attack, a.Unit.CurrentAction, "turned");
        Clear();
    }

    [Test]
    public void AMeleeUnitStartsNoAttackOnAUnitInHit()
    {
        TestCharacter a = Fighter("Fair", 0, new Vector3(0, 0, 3500), 0);
        UnitAI ai = Thinker(a);
        TestCharacter foe = Standing("Staggered", 2, new Vector3(0, 0, 3501.5f), 180);
        UnitAIParams tuning = Tuning();
        tuning.attackAtOnce = true;
        ai.aiParams = tuning;
        ai.AcquireTarget();
        foe.Unit.SetAction(ActionEnum.Hit, a.Unit, new HitReaction { FirstAnimation = "Hit", MinTime = 1 });
        ai.Engage();
        Assert.AreNotEqual(ActionEnum.Attack, a.Unit.CurrentAction, "in Hit");
        foe.Unit.SetAction(ActionEnum.Idle);
        ai.Engage();
        Assert.AreEqual(ActionEnum.Attack, a.Unit.CurrentAction, "out of Hit");
        Clear();
    }

    [Test]
    public void ASecondAttackerMostlyWaitsWhileTheFirstAttacks()
    {
        Random.seed = 11;
        TestCharacter foe = Standing("Crowded", 2, new Vector3(0, 0, 4001.5f), 180);
        TestCharacter first = Fighter("FirstIn", 0, new Vector3(0, 0, 4003), 180);
        UnitAI other = Thinker(first);
        other.SetTarget(foe.Unit);
        TestCharacter a = Fighter("SecondIn", 0, new Vector3(0, 0, 4000), 0);
        UnitAI ai = Thinker(a);
        ai.AcquireTarget();
        Assert.IsTrue(ReferenceEquals(foe.Unit, ai.target));
        int waited = 0;
        for (int trial = 0; trial < 100; trial++)
        {
            first.Unit.SetAction(ActionEnum.Attack, first.Unit.attackSet.Attacks[0], 0, 0);
            a.Unit.SetAction(ActionEnum.Idle);
            float now = Time.time;
            ai.attackPhase = UnitAI.AttackPhase.Waiting;
            ai.attackPhaseUntil = now - 1;
            ai.nextAttackTime = now - 1;
            ai.Engage();
            float wait = ai.attackPhaseUntil - now;
            if (a.Unit.CurrentAction != ActionEnum.Attack && ai.attackPhase == UnitAI.AttackPhase.Waiting && wait >= 0.5f && wait <= 1.0f)
                waited++;
        }
        Assert.IsTrue(waited >= 80 && waited < 100, "waited in " + waited + " of 100");
        Clear();
    }

    [Test]
    public void WithNobodyNearTheGoalIsTheApproachPoint()
    {
        TestCharacter a = Fighter("Walker", 0, new Vector3(0, 0, 5000), 0);
        UnitAI ai = Thinker(a);
        TestCharacter foe = Standing("Goal", 2, new Vector3(0, 0, 5020), 180);
        ai.AcquireTarget();
        UnitAI.ApproachMode mode;
        Vector3 p = ai.ComputeApproachPoint(foe.Unit, out mode);
        Assert.AreEqual(UnitAI.ApproachMode.Direct, mode);
        Assert.AreEqual(foe.transform.position, p);
        Assert.AreEqual(Time.time, ai.detourComputedAt, "the recomputation time still advances");
        Clear();
    }

    [Test]
    public void BlockersAheadAreWalkedAroundOnTheShorterSideRightOnATie()
    {
        TestCharacter a = Fighter("Weaver", 0, new Vector3(0, 0, 6000), 0);
        UnitAI ai = Thinker(a);
        TestCharacter foe = Standing("Far Goal", 2, new Vector3(0, 0, 6020), 180);
        ai.AcquireTarget();
        Unit near = Blocker("Ahead", new Vector3(0, 0, 6003));
        Blocker("Further", new Vector3(0, 0, 6006));
        UnitAI.ApproachMode mode;
        ai.ComputeApproachPoint(foe.Unit, out mode);
        Assert.IsTrue(ai.detouring, "a detour");
        Assert.AreEqual(UnitAI.ApproachMode.ToDetour, mode);
        Assert.IsTrue(ai.detourPoint.x > 0.5f, "equal ways go right: " + ai.detourPoint);
        ai.detouring = false;
        ai.detourComputedAt = -1000;
        near.transform.position = new Vector3(0.2f, 0, 6003);
        ai.ComputeApproachPoint(foe.Unit, out mode);
        Assert.IsTrue(ai.detouring && ai.detourPoint.x < -0.3f, "a strictly shorter left way: " + ai.detourPoint);
        Clear();
    }

    [Test]
    public void ABlockerBehindCausesNoDetour()
    {
        TestCharacter a = Fighter("Leaver", 0, new Vector3(0, 0, 7000), 0);
        UnitAI ai = Thinker(a);
        TestCharacter foe = Standing("Front Goal", 2, new Vector3(0, 0, 7020), 180);
        ai.AcquireTarget();
        Blocker("Behind", new Vector3(0, 0, 6998));
        UnitAI.ApproachMode mode;
        Vector3 p = ai.ComputeApproachPoint(foe.Unit, out mode);
        Assert.IsFalse(ai.detouring);
        Assert.AreEqual(foe.transform.position, p);
        Clear();
    }

    [Test]
    public void ACounterEvadeWithoutATargetMovesAlongTheAttackersDirection()
    {
        Random.seed = 3;
        TestCharacter a = Fighter("Dodger", 0, new Vector3(0, 0, 8000), 0);
        UnitAI ai = Thinker(a);
        TestCharacter foe = Standing("Striker", 2, new Vector3(20, 0, 8000), 270);
        UnitAIParams tuning = Tuning();
        tuning.counterChance = 1;
        ai.aiParams = tuning;
        ai.AttackData = Attack(1);
        made.Add(ai.AttackData);
        ai.lastReadyTime = Time.time;
        using (LogCapture errors = new LogCapture(LogType.Exception))
        {
            ai.OnAttacked(foe.Unit);
            Assert.AreEqual(0, errors.Messages.Count, "nothing thrown");
        }
        Assert.AreEqual(ActionEnum.SkillB, a.Unit.CurrentAction);
        UnitActionState evade = (UnitActionState)a.Unit.CurrentState;
        Assert.IsTrue(Mathf.Abs(Mathf.DeltaAngle(90, evade.heading)) < 1e-3f, "toward the attacker: " + evade.heading);
        Assert.IsFalse(a.Unit.CanBeHitBy(foe.Unit, 2), "hits refused for a while");
        Clear();
    }

    [Test]
    public void WithoutAHolderTheSharedDefaultTuningServes()
    {
        TestCharacter a = Fighter("Untuned", 0, new Vector3(0, 0, 9000), 0);
        UnitAI ai = Thinker(a);
        Assert.IsTrue(ReferenceEquals(UnitAIParams.Default, ai.aiParams));
        Assert.AreEqual(-1f, ai.maxSkillReach, "no skills");
        Assert.IsNull(ai.skillReach);
        TestCharacter b = Fighter("Tuned", 0, new Vector3(0, 0, 9010), 0);
        UnitAIParamsHolder holder = b.gameObject.AddComponent<UnitAIParamsHolder>();
        holder.aiParams = Tuning();
        UnitAI tuned = Thinker(b);
        Assert.IsTrue(ReferenceEquals(holder.aiParams, tuned.aiParams), "the holder on the object");
        Assert.AreEqual(3.5f, tuned.attackReach, "body radius plus the first attack's reach");
        Clear();
    }

    [Test]
    public void AnObstructedUnitPlansARouteThroughTheNetwork()
    {
        GameObject root = new GameObject("AI Network");
        PathwayPoint start = new GameObject("Start").AddComponent<PathwayPoint>();
        PathwayPoint side = new GameObject("Side").AddComponent<PathwayPoint>();
        PathwayPoint end = new GameObject("End").AddComponent<PathwayPoint>();
        start.transform.position = new Vector3(0, 0, 10000);
        side.transform.position = new Vector3(5, 0, 10005);
        end.transform.position = new Vector3(0, 0, 10010);
        start.links = new[] { side };
        side.links = new[] { start, end };
        end.links = new[] { side };
        foreach (PathwayPoint q in new[] { start, side, end })
        {
            q.transform.parent = root.transform;
            q.MeasureLinks();
        }
        PathwayNetwork network = root.AddComponent<PathwayNetwork>();
        TestCharacter a = Fighter("Stuck", 0, new Vector3(0, 0, 10000), 0);
        UnitAI ai = Thinker(a);
        TestCharacter foe = Standing("Beyond", 2, new Vector3(0, 0, 10011), 180);
        ai.AcquireTarget();
        ai.RecordMove(a.transform.position - new Vector3(0, 0, 0.2f), new Vector3(0, 0, 0.2f));
        ai.CommitMoveRecord();
        Assert.IsFalse(ai.WasObstructed(), "the whole step was made");
        ai.RecordMove(a.transform.position - new Vector3(0, 0, 0.1f), new Vector3(0, 0, 0.2f));
        ai.CommitMoveRecord();
        Assert.IsTrue(ai.WasObstructed(), "half the step");
        Vector3 point;
        ai.ApproachStep(foe.Unit, foe.Unit, out point);
        Assert.IsTrue(ai.onPath, "following a route");
        Assert.IsTrue(ai.pathPoints.Count >= 3 && ai.pathPoints.Contains(side.transform.position), "through the side point");
        Assert.AreEqual(ActionEnum.MoveTo, a.Unit.CurrentAction);
        Battlers.Destroy(network);
        Clear();
    }
}
