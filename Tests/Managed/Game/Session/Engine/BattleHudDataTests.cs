using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The HUD's adapter over the real player state: an owned item's definition decides what a use
// heals, restores and revives, and the revive item's definition what a party revive gives.
[TestFixture]
public class BattleHudDataTests
{
    static ItemEffectEntry Effect(int healFlat, int healPercent, int spFlat, int spPercent, bool revive)
    {
        return new ItemEffectEntry { value1 = healFlat, value2 = healPercent, value3 = spFlat, value4 = spPercent, flag = revive };
    }

    [Test]
    public IEnumerator AnOwnedItemsDefinitionDecidesWhatItsUseGives()
    {
        using (PlayerRig player = new PlayerRig())
        {
            GameDataManager manager = player.Start();
            player.Potion.effects = new[] { Effect(10, 0, 0, 50, false) };
            player.Charm.effects = null;
            manager.AddItems(player.Potion, 3, 0, true);
            manager.AddItems(player.Charm, 1, 0, true);
            BattleHudData data = new BattleHudData(manager);
            IUsableItem potion = data.UsableOf(data.FindLastItem(player.Potion.id));
            Assert.IsNotNull(potion, "an owned potion");
            Assert.IsNull(data.UsableOf(data.FindLastItem(player.Charm.id)), "a definition without effects applies nothing");
            Assert.IsNull(data.UsableOf(null));

            using (PartyRig rig = new PartyRig(3))
            {
                ScriptedCharacter first = rig.Member("a", 1001);
                first.record.statTemplate.MaxHp = 50;
                first.record.statTemplate.MaxSp = 300;
                rig.Member("b", 1002).record.statTemplate.MaxHp = 50;
                foreach (object step in rig.SetUp())
                    yield return step;
                CharacterBase a = rig.Hud.Hud.partyUnits[0].character;
                CharacterBase b = rig.Hud.Hud.partyUnits[1].character;
                int maxSp = a.GetAttrib().MaxSp;
                Assert.IsTrue(maxSp >= 2, "a pool to fill: " + maxSp);
                a.Hp = 100;
                a.Sp = 0;
                Assert.IsTrue(a.UseItem(potion, false, true));
                Assert.AreEqual(1100, a.Hp, "ten points healed");
                Assert.AreEqual(maxSp / 2, a.Sp, "half the pool restored");

                b.IsDead = true;
                Assert.IsFalse(b.UseItem(potion, false, true), "a plain potion does not raise the fallen");
                Assert.IsTrue(b.IsDead);
                player.Potion.effects = new[] { Effect(0, 20, 0, 0, true) };
                Assert.IsTrue(b.UseItem(data.UsableOf(data.FindLastItem(player.Potion.id)), false, true));
                Assert.IsFalse(b.IsDead, "the revive flag raises the fallen");
                Assert.AreEqual(100 + 20 * 50, b.Hp, "one point and a fifth of fifty");
            }
        }
    }

    [Test]
    public IEnumerator ThePartyReviveHealsAsTheReviveItemsDefinitionSays()
    {
        using (LogCapture log = new LogCapture(LogType.Log))
        using (PartyRig rig = new PartyRig(3))
        {
            rig.Member("a", 1001).record.statTemplate.MaxHp = 40;
            ItemDataTable revive = Records.ItemDefinition(BattleHudData.ReviveItemId, GameHUD.ReviveItemKind, 0);
            revive.effects = new[] { Effect(0, 50, 0, 0, true) };
            rig.Data.reviveTemplate = revive;
            foreach (object step in rig.SetUp())
                yield return step;
            CharacterBase a = rig.Hud.Hud.partyUnits[0].character;
            a.IsDead = true;
            rig.Hud.Hud.ReviveParty();
            Assert.IsFalse(a.IsDead);
            Assert.AreEqual(100 + 50 * 40, a.Hp, "half of the maximum on top of the revive's point");
            Assert.IsFalse(log.Messages.Contains(HudTexts.NoReviveItem));

            revive.category = 2;
            a.IsDead = true;
            rig.Hud.Hud.ReviveParty();
            Assert.IsFalse(a.IsDead, "revived without the item");
            Assert.IsTrue(log.Messages.Contains(HudTexts.NoReviveItem), "not a revive item");
            Assert.IsTrue(a.Hp < 100 + 50 * 40, "the bare revive: " + a.Hp);
        }
    }

    // A definition's timed effects come with its use, with or without effect entries: the modifier
    // holds while the effect lasts.
    [Test]
    public IEnumerator AnItemsTimedEffectsHoldOnTheCharacterForTheirDuration()
    {
        using (PlayerRig player = new PlayerRig())
        {
            GameDataManager manager = player.Start();
            StatusEffectDef boost = new GameObject("Boost").AddComponent<StatusEffectDef>();
            boost.Slot = 3;
            boost.Amount = 25;
            boost.Duration = 10;
            try
            {
                player.Potion.effects = null;
                player.Potion.timedEffects = new[] { boost };
                manager.AddItems(player.Potion, 1, 0, true);
                BattleHudData data = new BattleHudData(manager);
                IUsableItem use = data.UsableOf(data.FindLastItem(player.Potion.id));
                Assert.IsNotNull(use, "timed effects alone make a use");
                using (PartyRig rig = new PartyRig(3))
                {
                    rig.Member("a", 1001);
                    foreach (object step in rig.SetUp())
                        yield return step;
                    CharacterBase a = rig.Hud.Hud.partyUnits[0].character;
                    int before = a.GetModifier(3);
                    Assert.IsTrue(a.UseItem(use, false, true));
                    Assert.AreEqual(before + 25, a.GetModifier(3), "the effect's amount in its slot");
                    Assert.IsFalse(a.UseItem(use, false, true), "the same effect does not stack");

                    player.Potion.effects = new[] { Effect(10, 0, 0, 0, false) };
                    IUsableItem both = data.UsableOf(data.FindLastItem(player.Potion.id));
                    Assert.AreEqual(1, both.Effects.Length, "with effect entries the timed effects stay");
                    Assert.AreEqual(10, both.Recoveries[0].HealFlat);
                }
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(boost.gameObject);
            }
        }
    }

    static AllyCandidate Candidate(CharAttrib c, int first, int second)
    {
        ItemCharSupporterInfo entry = new ItemCharSupporterInfo();
        entry.InitWithCharacter(c);
        return new AllyCandidate { entry = entry, firstKey = first, secondKey = second };
    }

    // The versus challenge's teams, as the reply hands them to the player state, are the army
    // battle's set-up: the player's members by id on the right, the opponent's on the left, a slot
    // out of range left alone, home after the battle.
    [Test]
    public void TheVersusTeamsBecomeTheArmyBattlesSetUp()
    {
        using (PlayerRig player = new PlayerRig())
        {
            GameDataManager manager = player.Start();
            manager.profileText = "Tester";
            GameDataSession session = new GameDataSession(manager);
            CharAttrib mine = manager.CreateCharacter(player.Hero, 1, 1, false);
            CharAttrib theirs = new CharAttrib();
            session.ResetVersusTeam(false, 2, "-");
            session.ResetVersusTeam(true, 1, "-");
            session.SetVersusMember(false, 1, mine.uid, mine, new int[6]);
            session.SetVersusMember(true, 0, "o1", theirs, new[] { 900, 20, 30, 4, 5, 6 });
            session.SetVersusMember(true, 3, "o2", theirs, new int[6]);
            BattleSetup setup = manager.battleSetup;
            Assert.IsNotNull(setup, "the set-up the army battle reads");
            Assert.AreEqual(1, setup.playerSide, "the player on the right");
            Assert.AreEqual("- " + mine.uid, string.Join(" ", setup.party.ToArray()));
            Assert.IsTrue(setup.right.characters.Length == 2 && setup.right.characters[1] == mine && setup.right.characters[0] == null);
            Assert.IsTrue(setup.left.characters.Length == 1 && setup.left.characters[0] == theirs);
            GroupStats figures = setup.left.stats[0];
            Assert.AreEqual("900 20 30 4 5 6", string.Format("{0} {1} {2} {3} {4} {5}", figures.maxTroops, figures.attackLow,
                figures.attackHigh, figures.defence, figures.critical, figures.speed), "the server's figures of the member");
            Assert.IsTrue(setup.right.stats.Length == 2 && setup.right.stats[0] == null, "none for a slot without a member");
            Assert.AreEqual("Tester", setup.playerName);
            Assert.AreEqual(GameMediator.HomeScene, setup.nextScene);
        }
    }

    // A stage with an army side leaves the army battle its set-up as the stage starts: the team's
    // owned members (three at most) and its supporter on the right, the stage's commanders at their
    // level on the left (an id the tables lack leaves its slot empty) with the stage's squad values
    // when it has them, what the stage pays as the player's figures, home after the battle. A stage
    // without one leaves the set-up as it was.
    [Test]
    public void AStageOfTheArmyBattleLeavesItsSetUp()
    {
        using (PlayerRig player = new PlayerRig())
        {
            GameDataManager manager = player.Start();
            manager.profileText = "Tester";
            GameDataSession session = new GameDataSession(manager);
            manager.teamMembers.Clear();
            for (int i = 0; i < 4; i++)
                manager.teamMembers.Add(manager.CreateCharacter(i % 2 == 0 ? player.Hero : player.Mage, 1, 1, false).uid);
            manager.teamMembers.Insert(1, "gone");
            manager.teamSupporter = manager.CreateSupporter(player.Helper, 1, false).uid;
            player.Second.repeatCurrency1 = 12;
            player.Second.repeatExperience = 7;
            ArmyStage army = player.Second.gameObject.AddComponent<ArmyStage>();
            army.sideName = "Patrol";
            army.commanderIds = new[] { 1002, 1999, 1001, 1001 };
            army.commanderLevel = 40;

            session.SetCurrentStage(player.First, null);
            Assert.IsNull(manager.battleSetup, "a stage of its own level writes none");
            session.SetCurrentStage(player.Second, null);
            BattleSetup setup = manager.battleSetup;
            Assert.IsNotNull(setup, "the set-up the army battle reads");
            Assert.AreEqual(1, setup.playerSide, "the player on the right");
            Assert.AreEqual("Tester", setup.playerName);
            List<string> owned = manager.teamMembers.FindAll(id => id != "gone");
            Assert.AreEqual(string.Join(" ", owned.GetRange(0, 3).ToArray()), string.Join(" ", setup.party.ToArray()),
                            "the owned members, three at most");
            Assert.AreEqual(manager.teamSupporter, setup.helperSupporterId);
            Assert.AreEqual("Patrol", setup.left.name);
            Assert.AreEqual(3, setup.left.characters.Length, "a side takes three squads");
            Assert.IsTrue(setup.left.characters[0].record == player.Mage && setup.left.characters[0].level == 40, "the commander at its level");
            Assert.IsNull(setup.left.characters[1], "no record, no squad");
            Assert.IsTrue(setup.left.characters[2].record == player.Hero && setup.left.characters[2].uid != setup.left.characters[0].uid,
                          "a commander id of its own for each squad");
            Assert.IsFalse(manager.teamMembers.Contains(setup.left.characters[2].uid), "none a member's");
            Assert.AreEqual("0 7 12", string.Join(" ", Array.ConvertAll(setup.rightResult, v => v.ToString())), "the stage's pay");
            Assert.AreEqual(GameMediator.HomeScene, setup.nextScene);
            Assert.IsNull(setup.left.stats, "each squad's values from its commander");
            session.SetCurrentStage(player.First, null);
            Assert.IsTrue(setup == manager.battleSetup, "kept for the battle");
            army.stats = new[] { new GroupStats { maxTroops = 5000 } };
            session.SetCurrentStage(player.Second, null);
            Assert.IsTrue(manager.battleSetup.left.stats != null && manager.battleSetup.left.stats[0].maxTroops == 5000, "or the stage's own");
        }
    }

    // A versus challenge keeps its reply, log and all, for the battle it loads; an army stage's
    // start is another battle, so no log an earlier challenge left is in effect for it, while a
    // stage of its own level leaves the reply alone.
    [Test]
    public void AnArmyStagesStartLeavesNoEarlierVersusLogInEffect()
    {
        using (PlayerRig player = new PlayerRig())
        {
            GameDataManager manager = player.Start();
            GameDataSession session = new GameDataSession(manager);
            player.Second.gameObject.AddComponent<ArmyStage>().commanderIds = new[] { 1001 };
            SessionDataHolder holder = new GameObject("Holder").AddComponent<SessionDataHolder>();
            try
            {
                GameVersusTeamEntryData log = new GameVersusTeamEntryData();
                log.list = new List<GameVersusTeamEntryData.Data> { new GameVersusTeamEntryData.Data { EventKind = 1, Value = 1 } };
                holder.VersusReply = new Dictionary<string, GameConnectionData> { { ReplyParts.VersusLog, log } };
                IBattleMediator link = new BattleMediatorLink(null);
                Assert.AreEqual(1, link.VersusLog.Count, "the challenge's log");
                session.SetCurrentStage(player.First, null);
                Assert.IsTrue(link.VersusLog != null && link.VersusLog.Count == 1, "a stage of its own level leaves it");
                session.SetCurrentStage(player.Second, null);
                Assert.IsNotNull(manager.battleSetup, "the army stage's set-up");
                Assert.IsNull(link.VersusLog, "no earlier challenge's log for the army stage's battle");
                Assert.IsNull(holder.VersusReply);
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(holder.gameObject);
            }
        }
    }

    // The stage's default ally over the real player state: the candidate keyed to the stage first,
    // else the one keyed to V2 (V1 when V2 is 0) while V1 is set; a candidate without a character
    // gives none.
    [Test]
    public void TheDefaultAllyIsTheCandidateKeyedToTheStageOrThePlayersValue()
    {
        using (PlayerRig player = new PlayerRig())
        {
            GameDataManager manager = player.Start();
            GameDataSession session = new GameDataSession(manager);
            SessionGameData.Current = session;
            try
            {
                CharAttrib byStage = manager.CreateCharacter(player.Hero, 1, 1, false);
                CharAttrib byValue = manager.CreateCharacter(player.Mage, 1, 1, false);
                CharAttrib byFirst = manager.CreateCharacter(player.Mage, 1, 1, false);
                ItemCharSupporterInfo helper = new ItemCharSupporterInfo();
                helper.InitWithSupporter(manager.CreateSupporter(player.Helper, 1, false));
                manager.allyCandidates = new System.Collections.Generic.List<AllyCandidate> {
                    Candidate(byValue, 0, 6), Candidate(byFirst, 0, 3), Candidate(byStage, 7, 0), Candidate(byStage, 7, 1),
                    new AllyCandidate { entry = helper, firstKey = 9, secondKey = 0 } };
                BattleHudData data = new BattleHudData(manager);
                Assert.IsNull(data.ChooseDefaultAlly(), "no current stage");

                session.SetCurrentStage(player.First, "Stage401Main");
                player.First.allyKey = 7;
                Assert.IsTrue(ReferenceEquals(byStage, data.ChooseDefaultAlly()), "keyed to the stage");
                player.First.allyKey = 8;
                Assert.IsNull(data.ChooseDefaultAlly(), "V1 not set");
                manager.playerValue1 = 3;
                Assert.IsTrue(ReferenceEquals(byFirst, data.ChooseDefaultAlly()), "V2 0: keyed to V1");
                manager.playerValue2 = 6;
                Assert.IsTrue(ReferenceEquals(byValue, data.ChooseDefaultAlly()), "keyed to V2");
                player.First.allyKey = 9;
                Assert.IsNull(data.ChooseDefaultAlly(), "the stage's candidate holds a supporter: no ally");

                data.Allies = new[] { byFirst };
                Assert.IsTrue(ReferenceEquals(byFirst, manager.allies[0]), "the ally list is the player state's");
            }
            finally
            {
                SessionGameData.Current = null;
            }
        }
    }
}
