using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using VornaEngine;
using VornaTest;

// The mediator against the real player state, found through its instance.
[TestFixture]
public class GameDataSessionTests
{
    const int FrameLimit = 1200;

    [Test]
    public IEnumerator AFirstLoginFillsThePlayerStateAndSavesIt()
    {
        using (PlayerRig player = new PlayerRig())
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            GameDataManager manager = player.Start(m => m.loadOnStart = false);
            GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            List<string> loads = new List<string>();
            SceneRoute.LoadLevelHook = scene => loads.Add(scene);
            bool online = GameAssets.OnlineMode;
            GameAssets.OnlineMode = false;
            try
            {
                yield return null;
                Assert.IsTrue(SessionGameData.Current is GameDataSession, "the player state is found by its instance");
                GameServerPeer.Script("Login", "{\"set\":{\"M1/M58\":\"p7\",\"M1/M78\":\"11\",\"M1/M79\":\"0\",\"M1/M80\":\"0\",\"M1/M107\":25,"
                    + "\"M2\":[[\"h\"],[\"11\",1001,4,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0]],"
                    + "\"M3\":[[\"h\"],[\"12\",3001,1,1,0,0]],"
                    + "\"M4\":[[\"h\"],[\"13\",4002,2,0,0,0,0,0,0,0,0,0]],"
                    + "\"M5\":[[\"h\"],[\"s\",402,1,1,0,0,0,0,0]]}}");
                LoginCommand login = new LoginCommand();
                login.language = 1;
                mediator.EnqueueRequest(login);
                for (int frames = 0; mediator.requestQueue.Count > 0; frames++)
                {
                    Assert.IsTrue(frames < FrameLimit, "the login did not end");
                    yield return null;
                }
                Assert.AreEqual("11", string.Join(",", manager.characters.ConvertAll(c => c.uid).ToArray()));
                Assert.IsTrue(ReferenceEquals(player.Hero, manager.characters[0].record));
                Assert.AreEqual(4, manager.characters[0].level);
                Assert.AreEqual("12", manager.supporters[0].uid);
                Assert.AreEqual("13", manager.items[0].uid);
                Assert.AreEqual(2, manager.items[0].count);
                Assert.IsTrue(manager.FindStageProgress(402) != null);
                Assert.AreEqual("11", string.Join(",", manager.teamMembers.ToArray()));
                Assert.AreEqual("p7", manager.accountId);
                Assert.AreEqual(25, manager.friendPoints);
                Assert.IsTrue(manager.progressFlags[0], "the first-time flag");
                Assert.IsTrue(File.Exists(player.SavePath), "saved");
                Assert.AreEqual(GameMediator.FirstTimeScene, string.Join(" ", loads.ToArray()));
            }
            finally
            {
                GameAssets.OnlineMode = online;
                SceneRoute.LoadLevelHook = null;
                VornaEngine.Object.DestroyImmediate(mediator.gameObject);
            }
        }
    }

    [Test]
    public void EveryStatusPartOfAnAcceptedReplySetsTheFriendPoints()
    {
        using (PlayerRig player = new PlayerRig())
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            GameDataManager manager = player.Start(m => m.loadOnStart = false);
            GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            try
            {
                manager.friendPoints = 40;
                r.Connection.RaiseUseItemOnCharacterDone(false, "", 1, "", Status(3));
                Assert.AreEqual(40, manager.friendPoints, "a failed reply changes nothing");
                r.Connection.RaiseUseItemOnCharacterDone(true, "", 1, "", null);
                Assert.AreEqual(40, manager.friendPoints, "no status part");
                r.Connection.RaiseUseItemOnCharacterDone(true, "", 1, "", Status(0));
                Assert.AreEqual(0, manager.friendPoints, "spent to nothing");
                r.Connection.RaiseUseItemOnCharacterDone(true, "", 1, "", Status(9));
                Assert.AreEqual(9, manager.friendPoints);
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(mediator.gameObject);
            }
        }
    }

    static GamePlayerStatusData Status(int friendPoints)
    {
        return new GamePlayerStatusData { data = new GamePlayerStatusData.Data { FriendPoints = friendPoints } };
    }

    [Test]
    public IEnumerator FlagAndRemovalRepliesChangeThePlayerState()
    {
        using (PlayerRig player = new PlayerRig())
        using (ConnectionRecorder r = new ConnectionRecorder())
        {
            GameDataManager manager = player.Start(m => m.loadOnStart = false);
            GameMediator mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            try
            {
                CharAttrib member = manager.CreateCharacter(player.Hero, 1, 1, false);
                CharAttrib other = manager.CreateCharacter(player.Mage, 1, 1, false);
                manager.teamMembers.Clear();
                manager.teamMembers.Add(member.uid);
                int removed = 0;
                mediator.Relay4 += () => removed++;
                r.Connection.RaiseAddCharacterDone(true, member.uid);
                r.Connection.RaiseAddCharacterDone(true, other.uid);
                Assert.AreEqual(1, removed);
                Assert.IsTrue(manager.FindCharacter(member.uid) != null, "a team member stays");
                Assert.IsTrue(manager.FindCharacter(other.uid) == null);
                int last = manager.progressFlags.Length;
                foreach (int index in new[] { -1, last, 3 })
                    r.Connection.RaiseCompleteTutorLessonDone(true, index);
                for (int i = 0; i < last; i++)
                    Assert.AreEqual(i == 3, manager.progressFlags[i], "flag " + i);
                manager.stateFlags = 7;
                r.Connection.RaiseLoadRecordSetDone(true, new Dictionary<string, GameConnectionData>());
                Assert.AreEqual(4, manager.stateFlags);
                yield break;
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(mediator.gameObject);
            }
        }
    }
}
