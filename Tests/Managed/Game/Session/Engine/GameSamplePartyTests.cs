using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// The game sample's battle level with the player's team of the sample's characters 1001-1003
// (VORNA_GAME_SAMPLE_RUN=1): the HUD's set-up spawns the party from the level's party unit prefab.
[TestFixture]
public class GameSamplePartyTests
{
    const int CharacterLevel = 1;
    const int StageLevel = 3;

    [Test]
    public IEnumerator TheTeamSpawnsAtTheRigFacingAwayWithTheFirstMemberSelected()
    {
        if (!GameSampleScene.SampleRun)
            yield break;
        HashSet<GameObject> before = GameSampleScene.Present();
        IBattleHudData savedData = GameHUD.data;
        List<CharAttrib> team = new List<CharAttrib>();
        GameDataManager manager = null;
        List<string> savedTeam = null;
        try
        {
            using (LogCapture errors = new LogCapture(LogType.Exception))
            {
                Application.LoadLevelAdditive(CharacterLevel);
                for (int i = 0; i < 100 && (GameDataManager.Instance == null || GameDataManager.Instance.characterTables == null); i++)
                    yield return null;
                manager = GameDataManager.Instance;
                Assert.IsTrue(manager != null && manager.characterTables != null, "the player state with the character records");
                savedTeam = new List<string>(manager.teamMembers);
                manager.teamMembers.Clear();
                for (int id = 1001; id <= 1003; id++)
                {
                    CharAttrib c = manager.CreateCharacter(manager.characterTables.LocateEntry(id), -1, -1, false);
                    team.Add(c);
                    manager.teamMembers.Add(c.uid);
                }
                GameHUD.data = null;

                Application.LoadLevelAdditive(StageLevel);
                GameHUD hud = null;
                for (int i = 0; i < 100 && hud == null; i++)
                {
                    yield return null;
                    hud = GameHUD.Find();
                }
                Assert.IsTrue(hud != null && hud.partyUnitPrefab != null, "the HUD with its party unit prefab");
                for (int i = 0; i < 600 && hud.state == 1 && hud.subStep == 0; i++)
                    yield return null;
                Assert.AreEqual(3, hud.partyUnits.Count, "the three members");
                float yaw = hud.cameraRig.eulerAngles.y + 180;
                for (int i = 0; i < 3; i++)
                {
                    Unit u = hud.partyUnits[i];
                    HeroCharacter hero = u.character as HeroCharacter;
                    Assert.IsTrue(hero != null && ReferenceEquals(hero.character, team[i]), "member " + i + " in team order");
                    Vector3 flat = u.transform.position - hud.cameraRig.position;
                    flat.y = 0;
                    Assert.IsTrue(flat.magnitude < 0.5f, "at the spawn point: " + u.transform.position);
                    Assert.IsTrue(Mathf.Abs(Mathf.DeltaAngle(u.transform.eulerAngles.y, yaw)) < 1, "facing away from the rig");
                    Assert.AreEqual(i == 0, u.gameObject.active, "only the first on the field: " + i);
                }
                Assert.IsTrue(hud.selectedUnit == hud.partyUnits[0], "the first selected");
                Assert.AreEqual(Color.white, hud.memberButtons[0].GetNormalColor());
                Assert.AreEqual(Color.gray, hud.memberButtons[1].GetNormalColor());
                Assert.IsFalse(hud.memberButtons[0].enabled, "the selected member's button");
                Assert.IsTrue(hud.memberButtons[1].enabled);
                Assert.AreEqual(0, errors.Messages.Count, string.Join("\n", errors.Messages.ToArray()));
            }
        }
        finally
        {
            GameHUD hud = GameHUD.Find();
            if (hud != null)
                hud.ClearUnits();
            if (manager != null)
            {
                foreach (CharAttrib c in team)
                    manager.characters.Remove(c);
                manager.teamMembers.Clear();
                manager.teamMembers.AddRange(savedTeam ?? new List<string>());
            }
            GameHUD.data = savedData;
            GameSampleScene.RemoveAllBut(before);
        }
    }
}
