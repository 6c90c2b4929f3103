using System.Collections;
using VornaEngine;
using VornaTest;

// The battle's set-up as the HUD runs it during the intro, against fake player data.
[TestFixture]
public class HudSetupRoutineTests
{
    static void Near(Vector3 expected, Vector3 actual, string what)
    {
        Assert.IsTrue((expected - actual).magnitude < 1e-3f, what + ": expected " + expected + ", got " + actual);
    }

    static void Near(float expected, float actual, string what)
    {
        Assert.IsTrue(Mathf.Abs(expected - actual) < 1e-3f, what + ": expected " + expected + ", got " + actual);
    }

    [Test]
    public IEnumerator ATeamOfThreeSpawnsAtTheStageFacingAwayFromTheRigWithTheFirstSelected()
    {
        using (PartyRig rig = new PartyRig(5))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            rig.Member("b", 1002);
            rig.Member("c", 1003);
            SupporterAttrib other = new SupporterAttrib { uid = "s1" };
            SupporterAttrib chosen = new SupporterAttrib { uid = "s2" };
            rig.Data.OwnedSupporters.Add(other);
            rig.Data.OwnedSupporters.Add(chosen);
            rig.Data.supporterSelection = "s2";
            rig.Data.levelBonuses = new[] { Records.Bonus(6, 25), Records.Bonus(8, 10) };
            foreach (object step in rig.SetUp())
                yield return step;

            Assert.AreEqual(3, hud.partyUnits.Count);
            Assert.AreEqual(3, hud.partyRecords.Count);
            Assert.AreEqual(3, hud.ownedRecords.Count);
            Near(new Vector3(5, 0, 7), rig.Hud.Rig.transform.position, "the rig moves to the stage");
            for (int i = 0; i < 3; i++)
            {
                Unit u = hud.partyUnits[i];
                Near(new Vector3(5, 0, 7), u.transform.position, "unit " + i);
                Near(210, u.transform.eulerAngles.y, "unit " + i + " faces the rig's yaw turned half round");
                HeroCharacter hero = (HeroCharacter)u.character;
                Assert.IsTrue(ReferenceEquals(rig.Data.Owned[i], hero.character), "record " + i);
                Assert.IsTrue(ReferenceEquals(chosen, hero.supporter), "the chosen supporter");
                Assert.IsTrue(ReferenceEquals(rig.Data.levelBonuses, hero.extraBonuses), "the party's bonuses");
                Assert.IsTrue(ReferenceEquals(hud.partyUnits, u.Group), "the party list");
                Assert.IsTrue(u.IsStarted(), "started before the routine ended");
            }
            Assert.IsTrue(ReferenceEquals(chosen, hud.Supporter));
            Assert.IsTrue(hud.selectedUnit == hud.partyUnits[0]);
            Assert.IsTrue(ReferenceEquals(rig.Data.Owned[0], hud.selectedBody));
            Assert.IsFalse(hud.partyUnits[0].tracker.enabled, "control off until the battle runs");
            Assert.IsTrue(hud.partyUnits[0].gameObject.active);
            Assert.IsFalse(hud.partyUnits[1].gameObject.active, "waiting off the field " + hud.partyUnits[1].startState + " " + hud.partyUnits[1].deactivateAfterStart + " " + hud.partyUnits[1].IsAlive);
            Assert.IsFalse(hud.partyUnits[2].gameObject.active, "waiting off the field");

            FakeHudButton b0 = HudRig.Fake(hud.memberButtons[0]);
            FakeHudButton b1 = HudRig.Fake(hud.memberButtons[1]);
            Assert.AreEqual(Color.white, b0.Normal);
            Assert.IsTrue(b0.IsSelected());
            Assert.IsFalse(b0.Enabled, "the selected member cannot be tapped");
            Assert.AreEqual(Color.gray, b1.Normal);
            Assert.IsFalse(b1.IsSelected());
            Assert.IsTrue(b1.Enabled);
            Assert.IsTrue(HudRig.Fake(hud.memberButtons[2]).Enabled);
            Assert.AreEqual(Color.gray, hud.memberPictures[1].color, "the picture takes its button's colour");

            // Three of five slots between P0 (x 0) and P2 (x 8): at 1/8, 1/2 and 7/8.
            Near(1, hud.memberSlots[0].localPosition.x, "slot 0");
            Near(4, hud.memberSlots[1].localPosition.x, "slot 1");
            Near(7, hud.memberSlots[2].localPosition.x, "slot 2");
            Near(10, hud.memberButtons[0].hitRect.x, "button 0 x");
            Near(12.5f, hud.memberButtons[0].hitRect.y, "button 0 y");
            Near(70, hud.memberButtons[2].hitRect.x, "button 2 x");
            Near(27.5f, hud.memberButtons[2].hitRect.y, "button 2 y");
            Near(50, hud.memberButtons[2].hitRect.width, "the size stays");
            Near(40, hud.memberButtons[2].hitRect.height, "the size stays");

            hud.partyUnits[1].RaiseTargetKilled(null);
            Assert.AreEqual(1, hud.kills, "the units' events reach the HUD");
        }
    }

    [Test]
    public IEnumerator SkippedCharactersTakeNoIndexAndAtMostThreeLoad()
    {
        using (LogCapture errors = new LogCapture(LogType.Error))
        using (PartyRig rig = new PartyRig(3))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001).loadingElsewhere = true;
            ScriptedCharacter b = rig.Member("b", 1002);
            ScriptedCharacter c = rig.Member("c", 1003);
            c.finished = false;
            c.usable = false;
            c.loadFrames = 2;
            ScriptedCharacter d = rig.Member("d", 1004);
            d.finished = false;
            d.loadFrames = 3;
            rig.Member("e", 1005);
            rig.Member("f", 1006);
            hud.memberSlots[1].localPosition = new Vector3(4, 0, 0);
            foreach (object step in rig.SetUp())
                yield return step;

            Assert.AreEqual(3, hud.partyUnits.Count);
            Assert.IsTrue(ReferenceEquals(b, hud.partyRecords[0]));
            Assert.IsTrue(ReferenceEquals(d, hud.partyRecords[1]), "loaded in the routine");
            Assert.IsTrue(ReferenceEquals(rig.Data.Owned[4], hud.partyRecords[2]));
            Assert.AreEqual(1, b.retains, "finished resources are retained");
            Assert.AreEqual(0, d.retains, "a load holds its own reference");
            Assert.IsTrue(hud.memberPictures[1].texture == d.record.GetResource0() && hud.memberPictures[2].color == Color.gray);
            Assert.AreEqual(2, errors.Messages.Count, string.Join(" | ", errors.Messages.ToArray()));
            Assert.IsTrue(errors.Messages[0].EndsWith("Character 1001"), errors.Messages[0]);
            Assert.IsTrue(errors.Messages[1].EndsWith("Character 1003"), errors.Messages[1]);
            Assert.AreEqual(3, hud.ownedRecords.Count, "the skipped are not owned");
            Near(0, hud.memberSlots[0].localPosition.x, "three of three stay");
            Near(4, hud.memberSlots[1].localPosition.x, "three of three stay");
            Near(8, hud.memberSlots[2].localPosition.x, "three of three stay");

            hud.ClearUnits();
            Assert.AreEqual(1, b.releases, "cleared units release their records");
            Assert.AreEqual(0, hud.partyUnits.Count);
            Assert.IsNull(hud.selectedUnit);
        }
    }

    [Test]
    public IEnumerator ADefaultAllyFightsBesideALonePartyAndLeavesTheAllyList()
    {
        using (PartyRig rig = new PartyRig(5))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            rig.Data.defaultAlly = rig.Character("x", 1010, 4);
            rig.Data.stageLevel = 9;
            foreach (object step in rig.SetUp())
                yield return step;

            Assert.AreEqual(1, hud.partyUnits.Count);
            Near(4, hud.memberSlots[0].localPosition.x, "one member sits halfway");
            Assert.AreEqual(1, hud.allyUnits.Count);
            Unit ally = hud.allyUnits[0];
            Vector3 expected = new Vector3(5, 0, 7) + MathUtil.DirectionFromYaw(30) * 2 + new Vector3(0, 0.05f, 0);
            Near(expected, ally.transform.position, "beside the party, lifted");
            Near(210, ally.transform.eulerAngles.y, "the party's facing");
            AttribBonusData[] bonuses = ((HeroCharacter)ally.character).extraBonuses;
            Assert.AreEqual(new[] { 0, 1, 37 }, new[] { bonuses[0].index, bonuses[1].index, bonuses[2].index });
            Assert.AreEqual(new[] { 100, 400, 400 }, new[] { bonuses[0].amount, bonuses[1].amount, bonuses[2].amount });
            Assert.IsTrue(((RecordingTracker)ally.tracker).Leader == hud.selectedUnit, "it follows the selected unit");
            FakeHudButton button = HudRig.Fake(hud.memberButtons[3]);
            Assert.AreEqual(Color.white, button.Normal);
            Assert.IsFalse(button.Enabled, "an ally beside the party is not switched to");
            Assert.AreEqual(new[] { "allies 1", "allies none" }, rig.Data.Calls.ToArray(), "the default ally goes when the routine ends");
            Assert.AreEqual(2, hud.ownedRecords.Count);
        }
    }

    [Test]
    public IEnumerator InAllyModeTheAllyJoinsThePartyAndItsButtonSwitchesToIt()
    {
        using (PartyRig rig = new PartyRig(5))
        {
            GameHUD hud = rig.Hud.Hud;
            rig.Member("a", 1001);
            CharAttrib x = rig.Character("x", 1010, 4);
            rig.Data.allies = new[] { x };
            rig.Data.allyMode = true;
            foreach (object step in rig.SetUp())
                yield return step;

            Assert.AreEqual(2, hud.partyUnits.Count);
            Assert.AreEqual(1, hud.partyRecords.Count, "not a party record");
            Assert.AreEqual(0, hud.allyUnits.Count);
            FakeHudButton button = HudRig.Fake(hud.memberButtons[3]);
            Assert.AreEqual(Color.gray, button.Normal);
            Assert.IsTrue(button.Enabled);
            Assert.AreEqual(1, button.tag, "tagged with its party index");
            Assert.IsFalse(hud.partyUnits[1].gameObject.active, "waiting off the field " + hud.partyUnits[1].startState + " " + hud.partyUnits[1].deactivateAfterStart + " " + hud.partyUnits[1].IsAlive);
            AttribBonusData[] none = ((HeroCharacter)hud.partyUnits[1].character).extraBonuses;
            Assert.IsTrue(none == null || none.Length == 0, "no bonuses in the party");
            Assert.AreEqual(0, rig.Data.Calls.Count, "the player's ally list stays");

            Unit first = hud.partyUnits[0];
            first.transform.position = new Vector3(1, 0, 2);
            Assert.IsTrue(hud.SelectMember((int)button.tag));
            Assert.IsTrue(hud.selectedUnit == hud.partyUnits[1]);
            Assert.IsTrue(hud.partyUnits[1].gameObject.active);
            Assert.IsFalse(first.gameObject.active);
            Near(new Vector3(1, 0, 2), hud.partyUnits[1].transform.position, "it takes the place of the one it replaces");
        }
    }
    // The chosen supporter's button: the default supporter-skill icon and enabled when it has a skill.
    [Test]
    public IEnumerator TheSupporterButtonShowsTheDefaultIconOnlyForASupporterWithSkills()
    {
        foreach (bool withSkill in new[] { true, false })
        {
            using (PartyRig rig = new PartyRig(3))
            {
                GameHUD hud = rig.Hud.Hud;
                rig.Member("a", 1001);
                SupporterDataTable d = Records.Supporter(3001, 5, 1);
                SupporterLevelRecord level = new SupporterLevelRecord();
                level.skills = withSkill ? new[] { new SupporterSkill { nameIndex = 1, duration = 5 } } : new SupporterSkill[0];
                d.lowLevel = level;
                d.highLevel = level;
                rig.Data.OwnedSupporters.Add(new SupporterAttrib { uid = "s1", record = d, grade = 1 });
                rig.Data.supporterSelection = "s1";
                Texture2D icon = new Texture2D(2, 2);
                hud.defaultSupporterSkillIcon = icon;
                Texture before = hud.supporterButton.guiTexture.texture;
                hud.supporterButton.SetEnabled(false);
                foreach (object step in rig.SetUp())
                    yield return step;
                Assert.AreEqual(withSkill, hud.supporterButton.guiTexture.texture == icon, "the icon, with a skill " + withSkill);
                Assert.AreEqual(withSkill, hud.supporterButton.normalTexture == icon);
                if (!withSkill)
                    Assert.IsTrue(hud.supporterButton.guiTexture.texture == before);
                VornaEngine.Object.DestroyImmediate(icon);
            }
        }
    }
}
