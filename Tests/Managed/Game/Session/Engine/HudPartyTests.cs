using System.Collections;
using VornaEngine;
using VornaTest;

// Member switching, the units' events and the revive of a party the set-up built.
[TestFixture]
public class HudPartyTests
{
    static Unit Enemy(int experience, int gold, int points)
    {
        GameObject go = new GameObject("Enemy");
        go.active = false;
        Unit u = go.AddComponent<Unit>();
        MonsterCharacter m = go.AddComponent<MonsterCharacter>();
        m.Definition = Records.Component<MonsterDefinition>("Enemy definition");
        m.Definition.extra1 = experience;
        m.Definition.extra2 = gold;
        m.Definition.extra3 = points;
        u.character = m;
        return u;
    }

    [Test]
    public IEnumerator SwitchingHandsOverPlaceFollowersAndAlliesAndNeverPicksTheDead()
    {
        using (PartyRig rig = new PartyRig(5))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            rig.Member("b", 1002);
            rig.Data.allies = new[] { rig.Character("x", 1010, 1) };
            hud.swapEffectPrefab = rig.Hud.Part("Swap effect");
            foreach (object step in rig.SetUp())
                yield return step;
            Unit first = hud.partyUnits[0];
            Unit second = hud.partyUnits[1];
            RecordingTracker ally = (RecordingTracker)hud.allyUnits[0].tracker;
            ally.Leader = null;
            GameObject followerObject = new GameObject("Follower", typeof(RecordingTracker));
            RecordingTracker follower = followerObject.GetComponent<RecordingTracker>();
            first.trackers.Add(follower);
            first.transform.position = new Vector3(3, 0, -2);
            first.transform.eulerAngles = new Vector3(0, 75, 0);

            second.character.IsDead = true;
            Assert.IsFalse(hud.CycleMember(1), "the only other member is dead");
            Assert.IsFalse(hud.CycleMember(-1));
            Assert.IsFalse(hud.SelectMember(1));
            Assert.IsFalse(hud.SelectMember(0), "already selected");
            Assert.IsFalse(hud.SelectMember(2), "out of range");
            Assert.IsTrue(hud.selectedUnit == first, "nothing changed");
            Assert.AreEqual(0, follower.Calls.Count);

            second.character.IsDead = false;
            Assert.IsTrue(hud.CycleMember(-1), "wrapping round");
            Assert.IsTrue(hud.selectedUnit == second);
            Assert.IsTrue(ReferenceEquals(rig.Data.Owned[1], hud.selectedBody));
            Assert.IsTrue(second.gameObject.active);
            Assert.IsFalse(first.gameObject.active);
            Assert.IsTrue((second.transform.position - new Vector3(3, 0, -2)).magnitude < 1e-3f, "the place");
            Assert.IsTrue(Mathf.Abs(second.transform.eulerAngles.y - 75) < 1e-2f, "the facing");
            Assert.IsTrue(follower.Target == (IAttacked)second, "followers turn to the new member");
            Assert.IsTrue(ally.Leader == second, "allies follow the new member");
            Assert.AreEqual(1, second.transform.childCount, "the swap effect rides on the new member");
            FakeHudButton b0 = HudRig.Fake(hud.memberButtons[0]);
            FakeHudButton b1 = HudRig.Fake(hud.memberButtons[1]);
            Assert.IsTrue(b1.IsSelected() && b1.Normal == Color.white && !b1.Enabled);
            Assert.IsTrue(!b0.IsSelected() && b0.Normal == Color.gray && b0.Enabled, "the one waiting can be tapped back");

            hud.allyUnits[0].character.IsDead = true;
            hud.Members.RefreshMemberButtons();
            Assert.AreEqual(Color.gray, HudRig.Fake(hud.memberButtons[3]).Normal, "a dead ally greys");
            Assert.AreEqual(0, hud.Members.CountFallen());
            first.character.IsDead = true;
            Assert.AreEqual(1, hud.Members.CountFallen());
            VornaEngine.Object.DestroyImmediate(followerObject);
        }
    }

    [Test]
    public IEnumerator KillsPayTheSelectedMembersExperienceBonusAndCombosShowFromThree()
    {
        using (PartyRig rig = new PartyRig(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            rig.Data.levelBonuses = new[] { Records.Bonus(38, -50) };
            hud.killText = rig.Hud.Part<GUIText>("Kills");
            hud.killDisplay = rig.Hud.Part("Kill display");
            hud.comboText = rig.Hud.Part<GUIText>("Combo");
            hud.comboDisplay = rig.Hud.Part("Combo display");
            hud.firstHint = rig.Hud.Part("First hint");
            foreach (object step in rig.SetUp())
                yield return step;
            hud.state = 2;
            Unit enemy = Enemy(100, 7, 3);
            hud.selectedUnit.RaiseTargetKilled(enemy);
            Assert.AreEqual(50, hud.rewardA, "100 at -50 %");
            Assert.AreEqual(7, hud.rewardB);
            Assert.AreEqual(3, hud.rewardC);
            Assert.AreEqual(1, hud.kills);
            Assert.AreEqual("1", hud.killText.text);
            Assert.IsTrue(hud.killDisplay.active);
            Assert.AreEqual(1, rig.Data.Count("kill"));
            hud.OnUnitDied(null);
            Assert.AreEqual(2, hud.kills, "a kill of no enemy counts without rewards");
            Assert.AreEqual(50, hud.rewardA);
            Assert.AreEqual(0, HudParty.KillExperience(100, -150), "never below nothing");

            hud.selectedUnit.RaiseDamageDealt(50);
            hud.selectedUnit.RaiseDamageDealt(40);
            Assert.IsFalse(hud.comboDisplay.active, "a combo of two is not shown");
            Assert.IsFalse(hud.firstHint.active, "no hit of 30 or less yet");
            hud.selectedUnit.RaiseDamageDealt(30);
            Assert.IsTrue(hud.comboDisplay.active, "the third hit shows it");
            Assert.AreEqual("3", hud.comboText.text);
            Assert.AreEqual(3, hud.bestCombo);
            Assert.IsTrue(hud.firstHint.active, "the first small hit shows the hint");
            Assert.IsTrue(rig.Data.Calls.Contains("best combo 3") && rig.Data.Calls.Contains("highest 30"));
            hud.firstHint.active = false;
            hud.selectedUnit.RaiseDamageDealt(10);
            Assert.IsFalse(hud.firstHint.active, "only the first time");
            hud.OnSelectedHurt(null);
            Assert.AreEqual(0, hud.combo);
            Assert.AreEqual(4, hud.bestCombo, "the best stays");
            VornaEngine.Object.DestroyImmediate(enemy.gameObject);
        }
    }

    [Test]
    public IEnumerator TheFirstReviveDoublesEachMembersPoolAndTheSecondDoesNot()
    {
        using (LogCapture log = new LogCapture(LogType.Log))
        using (PartyRig rig = new PartyRig(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001).record.statTemplate.MaxSp = 300;
            rig.Member("b", 1002).record.statTemplate.MaxSp = 200;
            hud.continuePanel = rig.Hud.Part("Continue panel");
            foreach (object step in rig.SetUp())
                yield return step;
            CharacterBase a = hud.partyUnits[0].character;
            CharacterBase b = hud.partyUnits[1].character;
            int maxA = a.GetAttrib().MaxSp, maxB = b.GetAttrib().MaxSp;
            Assert.IsTrue(maxA > 0 && maxB > 0 && maxA != maxB, maxA + " " + maxB);
            a.IsDead = true;
            b.IsDead = true;
            hud.ReviveParty();
            Assert.IsFalse(a.IsDead || b.IsDead, "both revived");
            Assert.AreEqual(2 * maxA, a.GetAttrib().MaxSp);
            Assert.AreEqual(2 * maxB, b.GetAttrib().MaxSp, "the waiting member too");
            Assert.IsTrue(hud.reviveUsed);
            Assert.IsTrue(hud.selectedUnit.protectionActive, "the selected member is protected");
            Assert.IsTrue(log.Messages.Contains(HudTexts.NoReviveItem), "no revive item in the tables");
            b.IsDead = true;
            hud.ReviveParty();
            Assert.AreEqual(2 * maxA, a.GetAttrib().MaxSp, "the second revive keeps the maximum");
            Assert.AreEqual(2 * maxB, b.GetAttrib().MaxSp);
            Assert.IsFalse(b.IsDead);

            rig.Data.premium = 30;
            hud.continuePanel.SetActiveRecursively(true);
            hud.modalDialogOpen = true;
            hud.SetState(3);
            Time.timeScale = 0;
            hud.Members.PayContinue();
            Assert.AreEqual(10, rig.Data.premium);
            Assert.AreEqual(new[] { "premium -20", "save" }, rig.Data.Calls.ToArray());
            Assert.IsFalse(hud.continuePanel.active);
            Assert.AreEqual(2, hud.state);
            Assert.AreEqual(1f, Time.timeScale);
            Assert.IsFalse(hud.modalDialogOpen);
        }
    }

    [Test]
    public IEnumerator ReviveItemsAreOfferedBoughtInSixesAndUsedBehindTheirCutIn()
    {
        using (PartyRig rig = new PartyRig(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            hud.reviveOfferPanel = rig.Hud.Part("Revive offer");
            hud.storePanel = rig.Hud.Part("Store");
            hud.supporterFrame = rig.Hud.Part("Supporter frame");
            hud.reviveItemCountText = rig.Hud.Part<GUIText>("Revive count");
            GameObject cutIn = new GameObject("Revive cut-in", typeof(Animation));
            AnimationClip clip = new AnimationClip();
            clip.SetCurve("", typeof(Transform), "localPosition.x", AnimationCurve.Linear(0, 0, 0.3f, 1));
            cutIn.animation.AddClip(clip, "CutIn");
            cutIn.animation.clip = clip;
            hud.reviveItemCutIn = cutIn.animation;
            foreach (object step in rig.SetUp())
                yield return step;
            hud.SetState(2);
            hud.reviveOfferPanel.SetActiveRecursively(false);
            hud.storePanel.SetActiveRecursively(false);

            rig.Data.premium = 100;
            hud.Members.OnReviveItemButton();
            Assert.AreEqual(3, hud.state);
            Assert.AreEqual(0f, Time.timeScale);
            Assert.IsTrue(hud.storePanel.active && !hud.reviveOfferPanel.active, "short of 150: the store");
            hud.Members.BuyReviveItems();
            Assert.AreEqual(0, rig.Data.reviveItems, "nothing bought");
            Assert.AreEqual(2, hud.state);
            Assert.AreEqual(1f, Time.timeScale);

            rig.Data.premium = 200;
            hud.storePanel.SetActiveRecursively(false);
            hud.Members.OnReviveItemButton();
            Assert.IsTrue(hud.reviveOfferPanel.active, "the offer");
            Assert.IsTrue(hud.modalDialogOpen);
            hud.Members.BuyReviveItems();
            Assert.AreEqual(50, rig.Data.premium);
            Assert.AreEqual(6, rig.Data.reviveItems);
            Assert.AreEqual(new[] { "premium -150", "save" }, rig.Data.Calls.ToArray());
            Assert.AreEqual("6", hud.reviveItemCountText.text);
            Assert.IsFalse(hud.reviveOfferPanel.active);
            Assert.IsFalse(hud.modalDialogOpen);
            hud.Members.OnReviveItemButton();
            Assert.AreEqual(2, hud.state, "with items owned the button offers nothing");

            hud.UseReviveItem();
            Assert.AreEqual(5, rig.Data.reviveItems);
            Assert.AreEqual("5", hud.reviveItemCountText.text);
            Assert.AreEqual(3, hud.state);
            Assert.AreEqual(0f, Time.timeScale);
            float until = Time.realtimeSinceStartup + 10f;
            for (int i = 0; i < 10000 && hud.state == 3 && Time.realtimeSinceStartup < until; i++)
                yield return null;
            Assert.AreEqual(2, hud.state, "the cut-in ended by real time");
            Assert.AreEqual(1f, Time.timeScale);
            Assert.IsFalse(hud.supporterFrame.active, "the skill cut-in shows without the supporter's frame");
            VornaEngine.Object.DestroyImmediate(cutIn);
        }
    }

    [Test]
    public IEnumerator TheSelectedUnitsPanelShowsHealthInWholePointsAndThePips()
    {
        using (PartyRig rig = new PartyRig(3))
        {
            GameHUD hud = rig.Hud.Hud;
            ScriptedCharacter a = rig.Member("a", 1001);
            a.record.statTemplate.MaxHp = 80;
            a.record.statTemplate.MaxSp = 300;
            hud.healthGauge = rig.Hud.Part<GUIGauge>("Health");
            hud.pipGauge = rig.Hud.Part<GUIGauge>("Pip progress");
            hud.pips = new GUITexture[4];
            for (int i = 0; i < hud.pips.Length; i++)
                hud.pips[i] = rig.Hud.Part<GUITexture>("Pip " + i);
            hud.pipFull = new Texture2D(2, 2);
            hud.pipEmpty = new Texture2D(2, 2);
            hud.pipUnavailable = new Texture2D(2, 2);
            hud.levelText = rig.Hud.Part<GUIText>("Level");
            foreach (object step in rig.SetUp())
                yield return step;
            CharacterBase c = hud.selectedUnit.character;
            int max = c.GetAttrib().MaxHp;
            c.Hp = max * 100 / 4 + 99;
            c.Sp = 150;
            a.level = 7;
            hud.Members.StepPanel();
            Assert.AreEqual((float)(max / 4) / max, hud.healthGauge.GetValue(), "whole points of both");
            int capacity = c.GetAttrib().MaxSp / 100;
            Assert.IsTrue(hud.pips[0].texture == hud.pipFull, "one whole pip");
            Assert.IsTrue(hud.pips[1].texture == (capacity > 1 ? hud.pipEmpty : hud.pipUnavailable));
            Assert.IsTrue(hud.pips[3].texture == (capacity > 3 ? hud.pipEmpty : hud.pipUnavailable), "capacity " + capacity);
            Assert.AreEqual(0.5f, hud.pipGauge.GetValue(), "half way to the next");
            Assert.AreEqual("7", hud.levelText.text);
        }
    }

    // Every member down, the selected one lying still: the unit stops so its fall stays settled.
    static void FellAll(GameHUD hud)
    {
        foreach (Unit u in hud.partyUnits)
            u.character.IsDead = true;
        Unit selected = hud.selectedUnit;
        selected.Die(null);
        selected.Tick();
        selected.enabled = false;
        ((UnitDeadState)selected.runningState).groundTime = 5;
    }

    // The test table ends before the offer texts: which one was asked shows in its error line.
    static bool Asked(LogCapture errors, int text)
    {
        foreach (string m in errors.Messages)
            if (m.StartsWith(HudTexts.MissingText + text + ":"))
                return true;
        return false;
    }

    [Test]
    public IEnumerator WhenAllHaveFallenTheContinueIsOfferedOnlyForItsPrice()
    {
        using (LogCapture errors = new LogCapture(LogType.Error))
        using (PartyRig rig = new PartyRig(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            rig.Member("b", 1002);
            hud.continuePanel = rig.Hud.Part("Continue panel");
            hud.continuePriceText = rig.Hud.Part<GUIText>("Continue text");
            foreach (object step in rig.SetUp())
                yield return step;
            hud.SetState(2);
            rig.Data.premium = 20;
            FellAll(hud);
            yield return null;
            Assert.AreEqual(3, hud.state, "the offer pauses");
            Assert.AreEqual(0f, Time.timeScale);
            Assert.IsTrue(hud.continuePanel.active);
            Assert.IsTrue(Asked(errors, 114) && !Asked(errors, 115), "the first offer's text");

            hud.continuePanel.SetActiveRecursively(false);
            hud.reviveUsed = true;
            hud.SetState(2);
            Time.timeScale = 1;
            yield return null;
            Assert.IsTrue(Asked(errors, 115), "after a revive the other text");

            hud.continuePanel.SetActiveRecursively(false);
            rig.Data.premium = 19;
            hud.SetState(2);
            Time.timeScale = 1;
            yield return null;
            Assert.IsTrue(hud.state == 11 || hud.state == 12, "given up: " + hud.state);
            Assert.IsTrue(hud.battleFinished);
            Assert.IsFalse(hud.continuePanel.active, "no offer below its price");
        }
    }
    // The extra button follows whether the selected character can pay for its unit's own skill.
    [Test]
    public IEnumerator TheExtraButtonWaitsUntilTheUnitsOwnSkillIsAffordable()
    {
        using (PartyRig rig = new PartyRig(3))
        {
            GameHUD hud = rig.Hud.Hud;
            ScriptedCharacter a = rig.Member("a", 1001);
            a.record.statTemplate.MaxSp = 500;
            a.record.statTemplate.MaxHp = 50;
            foreach (object step in rig.SetUp())
                yield return step;
            Unit u = hud.selectedUnit;
            u.character.Hp = 5000;
            ActionData own = new GameObject("Own skill").AddComponent<ActionData>();
            own.CostB = 200;
            u.ownSkill = own;
            hud.SetState(2);
            hud.SetLockMask(0xffff);
            u.character.Sp = 150;
            hud.Members.StepPanel();
            Assert.IsFalse(hud.CanUseExtra(), "too few points");
            Assert.IsFalse(hud.extraButton.enabled);
            u.character.Sp = 250;
            hud.Members.StepPanel();
            Assert.IsTrue(hud.CanUseExtra(), "state " + (u.CurrentState != null ? u.CurrentState.action.ToString() : "none"));
            Assert.IsTrue(hud.extraButton.enabled);
            hud.SetLockMask(0xffff & ~GameHUD.LockExtra);
            hud.Members.StepPanel();
            Assert.IsFalse(hud.extraButton.enabled, "locked");
            hud.selectedUnit = null;
            Assert.IsFalse(hud.CanUseExtra(), "no selected unit");
            hud.selectedUnit = u;
            VornaEngine.Object.DestroyImmediate(own.gameObject);
        }
    }
    [Test]
    public void ASkillCutInShowsTheNamedPortraitWithoutTheSupportersFrame()
    {
        using (HudRig rig = new HudRig())
        {
            GameHUD hud = rig.Hud;
            Texture2D first = new Texture2D(2, 2), second = new Texture2D(2, 2);
            hud.portraitPictures = new Texture[] { first, second };
            hud.supporterPortrait = rig.Part<GUITexture>("Supporter portrait");
            hud.supporterPortrait.gameObject.active = false;
            hud.supporterFrame = rig.Part("Supporter frame");
            hud.ShowSkillCutIn(1);
            Assert.IsTrue(hud.supporterPortrait.texture == second, "the second picture");
            Assert.IsTrue(hud.supporterPortrait.gameObject.active);
            Assert.IsFalse(hud.supporterFrame.active);
            hud.ShowSkillCutIn(2);
            Assert.IsTrue(hud.supporterPortrait.texture == second, "outside the list the portrait stays");
            hud.ShowSkillCutIn(-1);
            Assert.IsTrue(hud.supporterPortrait.texture == second);
            foreach (Texture2D t in new[] { first, second })
                VornaEngine.Object.DestroyImmediate(t);
        }
    }

    // The supporter's first skill from its record: its icon on the button; a tap in battle has the
    // selected unit play its action, the skill runs for its duration and the supporter then waits
    // out the cooldown, shown in whole seconds; no second use meanwhile, nor one the unit cannot pay.
    [Test]
    public IEnumerator TheSupporterSkillRunsItsDurationThenWaitsItsCooldown()
    {
        using (PartyRig rig = PartyRig.Offline(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            ActionData action = new GameObject("Supporter action").AddComponent<ActionData>();
            action.Animation = "Skill";
            Texture2D icon = new Texture2D(2, 2);
            SupporterDataTable d = Records.Supporter(3001, 5, 1);
            SupporterLevelRecord level = new SupporterLevelRecord();
            SupporterSkill skill = new SupporterSkill { nameIndex = 1, duration = 2, cooldown = 8.5f, action = action, icon = icon };
            level.skills = new[] { skill };
            d.lowLevel = level;
            d.highLevel = level;
            rig.Data.OwnedSupporters.Add(new SupporterAttrib { uid = "s1", record = d, grade = 1 });
            rig.Data.supporterSelection = "s1";
            GUIText cooldown = new GameObject("Supporter cooldown", typeof(GUIText)).GetComponent<GUIText>();
            hud.supporterCooldownText = cooldown;
            try
            {
                foreach (object step in rig.SetUp())
                    yield return step;
                Assert.IsTrue(hud.supporterButton.normalTexture == icon, "the skill's own icon");
                hud.Members.OnSupporterSkillButton();
                Assert.IsNull(hud.runningSupporterSkill, "not before the battle");

                hud.SetState(2);
                Assert.IsTrue(hud.CanUseSupporterSkill());
                hud.Members.OnSupporterSkillButton();
                Assert.IsTrue(ReferenceEquals(skill, hud.runningSupporterSkill));
                Assert.IsTrue(Mathf.Abs(hud.supporterReadyAt - (Time.time + 8.5f)) < 0.01f, "ready after the cooldown");
                Assert.IsFalse(hud.CanUseSupporterSkill(), "running");
                hud.Members.StepPanel();
                Assert.AreEqual("8", cooldown.text);
                Assert.IsTrue(cooldown.enabled);
                yield return null;
                Assert.IsTrue(hud.selectedUnit.CurrentActionData() == action, "the unit plays the skill's action");

                hud.supporterSkillStarted = Time.time - 1;
                hud.Members.StepTimedSkills();
                Assert.IsTrue(ReferenceEquals(skill, hud.runningSupporterSkill), "within its duration");
                hud.supporterSkillStarted = Time.time - 2.5f;
                hud.Members.StepTimedSkills();
                Assert.IsNull(hud.runningSupporterSkill, "ended after its duration");
                Assert.IsFalse(hud.CanUseSupporterSkill(), "still cooling down");

                hud.supporterReadyAt = Time.time - 0.01f;
                Assert.IsTrue(hud.CanUseSupporterSkill());
                hud.Members.StepPanel();
                Assert.IsFalse(cooldown.enabled, "ready: the text goes");
                action.CostB = 1000000;
                Assert.IsFalse(hud.CanUseSupporterSkill(), "an action the unit cannot pay");
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(cooldown.gameObject);
                VornaEngine.Object.DestroyImmediate(action.gameObject);
                VornaEngine.Object.DestroyImmediate(icon);
            }
        }
    }

    // The item button's skill uses a revive item (no cut-in: no pause), then runs while the unit
    // plays it and ends once the unit has moved on.
    [Test]
    public IEnumerator TheItemSkillUsesAReviveItemAndRunsWhileTheUnitPlaysIt()
    {
        using (PartyRig rig = new PartyRig(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            ActionData skill = new GameObject("Item skill").AddComponent<ActionData>();
            skill.Animation = "Skill";
            hud.itemSkill = skill;
            try
            {
                foreach (object step in rig.SetUp())
                    yield return step;
                hud.SetState(2);
                rig.Data.reviveItems = 2;
                Assert.IsTrue(hud.CanUseItemSkill(true));
                hud.UseItemSkill();
                Unit u = hud.selectedUnit;
                u.SetAction(ActionEnum.SkillA, skill, u.transform.eulerAngles.y, 1);
                Assert.AreEqual(1, rig.Data.reviveItems, "one revive item used");
                Assert.AreEqual(2, hud.state, "without a cut-in play goes on at once");
                Assert.AreEqual(1f, Time.timeScale);
                Assert.IsFalse(hud.modalDialogOpen);
                Assert.IsTrue(hud.itemSkillRunning);
                hud.Members.StepTimedSkills();
                Assert.IsTrue(hud.itemSkillRunning, "held until the unit has taken the skill up");
                yield return null;
                Assert.IsTrue(u.CurrentActionData() == skill, "the unit plays the item skill");
                hud.itemSkillStarted = Time.time - 0.5f;
                hud.Members.StepTimedSkills();
                Assert.IsTrue(hud.itemSkillRunning, "running while the unit plays it");

                u.SetAction(ActionEnum.Idle);
                yield return null;
                hud.Members.StepTimedSkills();
                Assert.IsFalse(hud.itemSkillRunning, "ended once the unit moved on");
            }
            finally
            {
                Time.timeScale = 1;
                VornaEngine.Object.DestroyImmediate(skill.gameObject);
            }
        }
    }

    // While the supporter skill runs the selected character holds its statistic effects, also a
    // member switched in meanwhile; other effect kinds add nothing; at the end every member drops them.
    [Test]
    public IEnumerator TheSupporterSkillsStatisticEffectsHoldWhileItRuns()
    {
        using (PartyRig rig = PartyRig.Offline(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            rig.Member("b", 1002);
            GameObject numbers = new GameObject("Skill numbers");
            SkillEffectNumbers boost = numbers.AddComponent<SkillEffectNumbers>();
            boost.formatIndex = 38;
            boost.value = 25;
            boost.amount = 3;
            SkillEffectNumbers other = numbers.AddComponent<SkillEffectNumbers>();
            other.formatIndex = 38;
            other.value = 1000;
            SupporterDataTable d = Records.Supporter(3001, 5, 1);
            SupporterLevelRecord level = new SupporterLevelRecord();
            SupporterSkill skill = new SupporterSkill
            {
                nameIndex = 1, duration = 2, cooldown = 10,
                effects = new[]
                {
                    new SupporterSkillEffect { kind = 1, linked = boost },
                    new SupporterSkillEffect { kind = 14, value1 = 5, linked = other },
                    null,
                },
            };
            level.skills = new[] { skill };
            d.lowLevel = level;
            d.highLevel = level;
            rig.Data.OwnedSupporters.Add(new SupporterAttrib { uid = "s1", record = d, grade = 1 });
            rig.Data.supporterSelection = "s1";
            try
            {
                foreach (object step in rig.SetUp())
                    yield return step;
                hud.SetState(2);
                HeroCharacter a = (HeroCharacter)hud.partyUnits[0].character;
                HeroCharacter b = (HeroCharacter)hud.partyUnits[1].character;
                int before = a.GetModifier(38), beforeB = b.GetModifier(38);

                hud.Members.OnSupporterSkillButton();
                hud.Members.StepTimedSkills();
                Assert.AreEqual(before + 25, a.GetModifier(38), "the statistic effect alone");
                Assert.AreEqual(beforeB, b.GetModifier(38), "not on a waiting member");

                Assert.IsTrue(hud.SelectMember(1));
                hud.supporterSkillStarted = Time.time - 1.2f;
                hud.Members.StepTimedSkills();
                Assert.IsTrue(ReferenceEquals(skill, hud.runningSupporterSkill));
                Assert.AreEqual(beforeB + 25, b.GetModifier(38), "the member switched in takes it");

                hud.supporterSkillStarted = Time.time - 2.5f;
                hud.Members.StepTimedSkills();
                Assert.IsNull(hud.runningSupporterSkill);
                Assert.AreEqual(before, a.GetModifier(38), "gone from the member switched out");
                Assert.AreEqual(beforeB, b.GetModifier(38), "gone at the end");
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(numbers);
            }
        }
    }

    // Members waiting off the field keep their one-second ticks through the HUD, and recover as
    // characters off the field do; the selected one is left to its own update.
    [Test]
    public IEnumerator WaitingMembersKeepTheirTicksOffTheField()
    {
        using (PartyRig rig = PartyRig.Offline(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            ScriptedCharacter waiting = rig.Member("b", 1002);
            waiting.record.statTemplate.MaxHp = 80;
            foreach (object step in rig.SetUp())
                yield return step;
            hud.SetState(2);
            CharacterBase a = hud.partyUnits[0].character;
            CharacterBase b = hud.partyUnits[1].character;
            Assert.IsFalse(b.gameObject.active, "b waits");
            int max = b.GetAttrib().MaxHp * 100;
            Assert.IsTrue(max > 200);
            b.Hp = 100;
            b.Charge = 0;
            b.NextTick = Time.time - 0.01f;
            a.Charge = 0;
            a.NextTick = Time.time + 100f;
            hud.Members.StepTimedSkills();
            Assert.AreEqual(1, b.Charge, "one tick");
            Assert.IsTrue(b.Hp > 100, "recovers while waiting");
            int hp = b.Hp;
            hud.Members.StepTimedSkills();
            Assert.AreEqual(1, b.Charge, "not again within the second");
            Assert.AreEqual(hp, b.Hp);
            Assert.AreEqual(0, a.Charge, "the selected member is not ticked by the HUD");
        }
    }

    // The extra indicator shows while the selected character's extra counter is below 5.
    [Test]
    public IEnumerator TheExtraIndicatorFollowsTheExtraCounter()
    {
        using (PartyRig rig = PartyRig.Offline(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            GameObject indicator = new GameObject("Extra indicator");
            hud.extraIndicator = indicator;
            try
            {
                foreach (object step in rig.SetUp())
                    yield return step;
                hud.SetState(2);
                hud.selectedBody.extraCounter = 4;
                hud.Members.StepPanel();
                Assert.IsTrue(hud.IsExtraReady());
                Assert.IsTrue(indicator.active);
                hud.selectedBody.extraCounter = 5;
                hud.Members.StepPanel();
                Assert.IsFalse(hud.IsExtraReady());
                Assert.IsFalse(indicator.active);
                hud.selectedUnit = null;
                Assert.IsFalse(hud.IsExtraReady(), "no selected unit");
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(indicator);
            }
        }
    }

    // A character with special portraits shows the first one's item picture when selected; one
    // without, or whose special item is unknown, its own portrait.
    [Test]
    public IEnumerator TheFirstSpecialPortraitStandsForTheCharacter()
    {
        using (PartyRig rig = PartyRig.Offline(3))
        {
            GameHUD hud = rig.Hud.Hud;
            ScriptedCharacter a = rig.Member("a", 1001);
            ScriptedCharacter b = rig.Member("b", 1002);
            Texture2D own = new Texture2D(2, 2), special = new Texture2D(2, 2), second = new Texture2D(2, 2);
            try
            {
                a.record.resource0 = new TextureRef { texture = own };
                b.record.resource0 = new TextureRef { texture = own };
                ItemDataTable first = Records.ItemDefinition(4050, 5, 0);
                first.resource0 = new TextureRef { texture = special };
                ItemDataTable other = Records.ItemDefinition(4051, 5, 0);
                other.resource0 = new TextureRef { texture = second };
                rig.Data.Definitions[4050] = first;
                rig.Data.Definitions[4051] = other;
                a.specialPortraits = new[] { 4050, 4051 };
                b.specialPortraits = new[] { 4099 };
                foreach (object step in rig.SetUp())
                    yield return step;
                Assert.IsTrue(hud.portrait.texture == special, "the first special portrait at the start");
                hud.SetState(2);
                Assert.IsTrue(hud.SelectMember(1));
                Assert.IsTrue(hud.portrait.texture == own, "an unknown special item: the own portrait");
            }
            finally
            {
                foreach (Texture2D t in new[] { own, special, second })
                    VornaEngine.Object.DestroyImmediate(t);
            }
        }
    }
}
