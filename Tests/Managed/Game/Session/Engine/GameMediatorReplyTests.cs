using System;
using System.Collections;
using System.Collections.Generic;
using VornaEngine;
using VornaTest;

// What the mediator does with the replies: a login from the local game server, and single replies
// raised on the connection as its requests raise them.
[TestFixture]
public class GameMediatorReplyTests
{
    const int FrameLimit = 1200;

    sealed class Rig : IDisposable
    {
        public readonly ConnectionRecorder Recorder;
        public readonly GameMediator Mediator;
        public readonly SessionDataHolder Holder;
        public readonly FakeSessionData Data = new FakeSessionData();
        public readonly List<string> Loads = new List<string>();
        public readonly List<string> Relays = new List<string>();
        readonly GameObject definitions = new GameObject("Definitions");
        readonly Func<int, DataTable> keptCharacters = CharAttrib.FindRecord;
        readonly Func<int, ItemDataTable> keptItems = InvItemData.FindRecord;
        readonly Func<int, SupporterDataTable> keptSupporters = SupporterAttrib.FindRecord;
        readonly AuxTableSet keptStages = GameDataSets.Stages;
        readonly bool keptLoading = GameAssets.UseLoadingScreen;
        readonly bool keptOnline = GameAssets.OnlineMode;
        readonly GameMediator.Relay26Handler onRelay26;
        readonly GameMediator.Relay15Handler onRelay15;
        public readonly StageDataTable Stage;

        public Rig()
        {
            Recorder = new ConnectionRecorder();
            Mediator = new GameObject("Mediator").AddComponent<GameMediator>();
            Holder = new GameObject("Holder").AddComponent<SessionDataHolder>();
            SessionGameData.Current = Data;
            GameAssets.OnlineMode = false;
            SceneRoute.LoadLevelHook = scene => { Loads.Add(scene); Data.Calls.Add("Load " + scene); };
            SceneRoute.LoadAdditiveHook = scene => { Loads.Add("+" + scene); Data.Calls.Add("Load +" + scene); };
            onRelay26 = (ok, message) => Relays.Add("Relay26(" + ok + "," + message + ")");
            onRelay15 = (ok, stage, value) => { Relays.Add("Relay15(" + ok + "," + stage + "," + value + ")"); Data.Calls.Add("Relay15"); };
            Mediator.Relay26 += onRelay26;
            Mediator.Relay15 += onRelay15;
            // The local server's default tables hold one row of ones: key 1 names these definitions.
            DataTable character = definitions.AddComponent<DataTable>();
            character.id = 1;
            ItemDataTable item = definitions.AddComponent<ItemDataTable>();
            item.id = 1;
            SupporterDataTable supporter = definitions.AddComponent<SupporterDataTable>();
            supporter.id = 1;
            Stage = definitions.AddComponent<StageDataTable>();
            Stage.stageId = 1;
            AuxTableSet stages = definitions.AddComponent<AuxTableSet>();
            stages.baseId = 1;
            stages.entries = new[] { Stage };
            GameDataSets.Stages = stages;
            CharAttrib.FindRecord = id => id == 1 ? character : null;
            InvItemData.FindRecord = id => id == 1 ? item : null;
            SupporterAttrib.FindRecord = id => id == 1 ? supporter : null;
        }

        public GameConnection Connection
        {
            get { return Recorder.Connection; }
        }

        public string JoinedRelays
        {
            get { return string.Join(" ", Relays.ToArray()); }
        }

        public IEnumerable<object> Login(string spec)
        {
            if (spec != null)
                GameServerPeer.Script("Login", spec);
            LoginCommand login = new LoginCommand();
            login.language = 1;
            Mediator.EnqueueRequest(login);
            for (int frames = 0; Mediator.requestQueue.Count > 0; frames++)
            {
                if (frames > FrameLimit)
                    throw new TimeoutException("the login did not end");
                yield return null;
            }
        }

        public void Dispose()
        {
            SessionGameData.Current = null;
            SceneRoute.LoadLevelHook = null;
            SceneRoute.LoadAdditiveHook = null;
            CharAttrib.FindRecord = keptCharacters;
            InvItemData.FindRecord = keptItems;
            SupporterAttrib.FindRecord = keptSupporters;
            GameDataSets.Stages = keptStages;
            GameAssets.UseLoadingScreen = keptLoading;
            GameAssets.OnlineMode = keptOnline;
            VornaEngine.Object.DestroyImmediate(definitions);
            VornaEngine.Object.DestroyImmediate(Holder.gameObject);
            if (Mediator != null)
                VornaEngine.Object.DestroyImmediate(Mediator.gameObject);
            Recorder.Dispose();
        }
    }

    const string OneMemberTeam = "{\"set\":{\"M1/M78\":\"1\",\"M1/M79\":\"0\",\"M1/M80\":\"0\"}}";

    [Test]
    public IEnumerator AFirstLoginFillsTheDataSavesOnceAndStartsTheFirstTimeScene()
    {
        using (Rig rig = new Rig())
        {
            foreach (object step in rig.Login(OneMemberTeam))
                yield return step;
            FakeSessionData data = rig.Data;
            Assert.AreEqual("", rig.JoinedRelays, "a successful login relays nothing");
            Assert.AreEqual(1, data.Items.Count);
            Assert.AreEqual("1", data.Items[0].uid);
            Assert.AreEqual(1, data.Characters.Count);
            Assert.AreEqual("1", data.Characters[0].uid);
            Assert.AreEqual(1, data.Supporters.Count);
            Assert.AreEqual(1, data.Progress.Count);
            Assert.AreEqual(1, data.Progress[0].stageId);
            Assert.AreEqual("1", string.Join(",", data.Team.ToArray()));
            Assert.IsNotNull(data.Player);
            Assert.IsTrue(rig.Holder.sessionPart is GameLoginPlayerFriendData, "the session part is kept");
            Assert.AreEqual(1, data.Flags[0], "the first-time flag is set");
            Assert.AreEqual(1, data.Count("Save"));
            Assert.AreEqual(GameMediator.FirstTimeScene, string.Join(" ", rig.Loads.ToArray()));
            Assert.AreEqual(GameMediator.LoginSuccessText, rig.Mediator.statusText);
            Assert.AreEqual(0, rig.Mediator.requestQueue.Count, "offline nothing is enqueued");

            // The first-time scene's script reaches its closing step: its team member is owned, so
            // the first stage starts offline.
            GameAssets.UseLoadingScreen = false;
            data.Calls.Clear();
            GameObject tutorial = new GameObject("Tutorial");
            try
            {
                tutorial.AddComponent<TutorialScene>().FinishTutorial();
            }
            finally
            {
                VornaEngine.Object.DestroyImmediate(tutorial);
            }
            Assert.AreEqual("PayCost 1,Save,Relay15,SetStageValue 0,Load Stage1,Load +Stage1Extra", string.Join(",", data.Calls.ToArray()));
            Assert.IsTrue(ReferenceEquals(rig.Stage, data.CurrentStage));
            data.Calls.Clear();
            GameMediator.RaiseFirstTimeFlowFinished();
            Assert.AreEqual(0, data.Calls.Count, "the continuation runs once");
        }
    }

    [Test]
    public IEnumerator ADestroyedMediatorsFirstTimeContinuationDoesNotRun()
    {
        using (Rig rig = new Rig())
        {
            foreach (object step in rig.Login(OneMemberTeam))
                yield return step;
            Assert.AreEqual(GameMediator.FirstTimeScene, string.Join(" ", rig.Loads.ToArray()));
            VornaEngine.Object.DestroyImmediate(rig.Mediator.gameObject);
            rig.Data.Calls.Clear();
            GameMediator.RaiseFirstTimeFlowFinished();
            Assert.AreEqual(0, rig.Data.Calls.Count);
        }
    }

    [Test]
    public IEnumerator ALoginWithTheFirstTimeFlagSetGoesHome()
    {
        using (Rig rig = new Rig())
        {
            rig.Data.Flags[0] = 1;
            foreach (object step in rig.Login(null))
                yield return step;
            Assert.AreEqual(GameMediator.HomeScene, string.Join(" ", rig.Loads.ToArray()));
            Assert.AreEqual(0, rig.Data.Count("Save"));
            Assert.AreEqual(0, rig.Mediator.requestQueue.Count);
        }
    }

    [Test]
    public IEnumerator ALoginReplyWithoutItsConfigurationPartAppliesNothing()
    {
        using (Rig rig = new Rig())
        {
            foreach (object step in rig.Login("{\"drop\":[\"M7\"]}"))
                yield return step;
            Assert.AreEqual(1, rig.Relays.Count, rig.JoinedRelays);
            Assert.IsTrue(rig.Relays[0].StartsWith("Relay26(False,"), rig.JoinedRelays);
            Assert.AreEqual(0, rig.Loads.Count);
            Assert.AreEqual(0, rig.Data.Characters.Count);
            Assert.AreEqual(0, rig.Data.Flags[0]);
        }
    }

    [Test]
    public IEnumerator AFailedLoginRelaysItsMessage()
    {
        using (Rig rig = new Rig())
        {
            foreach (object step in rig.Login("{\"fault\":\"statusFailure\",\"message\":\"no\"}"))
                yield return step;
            Assert.AreEqual("Relay26(False,no)", rig.JoinedRelays);
            Assert.AreEqual(GameMediator.LoginFailureText, rig.Mediator.statusText);
            Assert.AreEqual(0, rig.Loads.Count);
        }
    }

    [Test]
    public IEnumerator AnOfflineStageStartPaysSavesRelaysAndLoadsBothScenes()
    {
        using (Rig rig = new Rig())
        {
            GameAssets.UseLoadingScreen = false;
            rig.Connection.RaiseEnterStageDone(true, 1, 42, null);
            Assert.AreEqual("PayCost 1,Save,Relay15,SetStageValue 42,Load Stage1,Load +Stage1Extra", string.Join(",", rig.Data.Calls.ToArray()));
            rig.Data.Calls.Clear();
            rig.Loads.Clear();
            rig.Connection.RaiseEnterStageDone(true, 99, 5, null);
            Assert.AreEqual("Relay15", string.Join(",", rig.Data.Calls.ToArray()), "an unknown stage pays and loads nothing");
            Assert.AreEqual("Relay15(True,1,42) Relay15(True,99,5)", rig.JoinedRelays);
            yield break;
        }
    }

    [Test]
    public IEnumerator TheStageScenesGoThroughTheLoadingScreenWhenItIsOn()
    {
        using (Rig rig = new Rig())
        {
            GameAssets.UseLoadingScreen = true;
            List<string> through = new List<string>();
            SceneRoute.LoadWith = (main, additive) => through.Add(main + "+" + additive);
            try
            {
                rig.Connection.RaiseEnterStageDone(true, 1, 0, null);
            }
            finally
            {
                SceneRoute.LoadWith = null;
            }
            Assert.AreEqual("Stage1+Stage1Extra", string.Join(" ", through.ToArray()));
            Assert.AreEqual(0, rig.Loads.Count);
            yield break;
        }
    }

    static CharAttrib Owned(string uid)
    {
        CharAttrib character = new CharAttrib();
        character.uid = uid;
        return character;
    }

    [Test]
    public IEnumerator TheTeamReplySetsExactlyTheNamedMembers()
    {
        using (Rig rig = new Rig())
        {
            rig.Data.Team.AddRange(new[] { "a", "b", "c" });
            List<string> relayed = new List<string>();
            rig.Mediator.Relay8 += (ok, id1, id2, id3) => relayed.Add(ok + " " + id1 + " " + id2 + " " + id3);
            rig.Connection.RaiseSetCharacterSlotsDone(true, "a", GameMediator.EmptySlot, "", null);
            Assert.AreEqual("a", string.Join(",", rig.Data.Team.ToArray()));
            rig.Connection.RaiseSetCharacterSlotsDone(false, "x", "y", "z", null);
            Assert.AreEqual("a", string.Join(",", rig.Data.Team.ToArray()), "a failed reply changes nothing");
            Assert.AreEqual("True a 0 |False x y z", string.Join("|", relayed.ToArray()));
            yield break;
        }
    }

    [Test]
    public IEnumerator AFlagOutsideTheArrayChangesNothingAndIsRelayed()
    {
        using (Rig rig = new Rig())
        {
            List<int> relayed = new List<int>();
            rig.Mediator.Relay27 += (ok, index) => relayed.Add(index);
            int length = rig.Data.Flags.Length;
            foreach (int index in new[] { -1, length, 3 })
                rig.Connection.RaiseCompleteTutorLessonDone(true, index);
            byte[] expected = new byte[length];
            expected[3] = 1;
            Assert.AreEqual(string.Join(",", Array.ConvertAll(expected, b => b.ToString())),
                string.Join(",", Array.ConvertAll(rig.Data.Flags, b => b.ToString())));
            Assert.AreEqual("-1," + length + ",3", string.Join(",", relayed.ConvertAll(i => i.ToString()).ToArray()));
            yield break;
        }
    }

    [Test]
    public IEnumerator ATeamMemberIsNotRemovedAndNothingIsRelayed()
    {
        using (Rig rig = new Rig())
        {
            rig.Data.Characters.Add(Owned("a"));
            rig.Data.Characters.Add(Owned("b"));
            rig.Data.Team.Add("a");
            int relayed = 0;
            rig.Mediator.Relay4 += () => relayed++;
            rig.Connection.RaiseAddCharacterDone(true, "a");
            Assert.AreEqual(2, rig.Data.Characters.Count);
            Assert.AreEqual(0, relayed);
            rig.Connection.RaiseAddCharacterDone(true, "b");
            Assert.AreEqual(1, rig.Data.Characters.Count);
            Assert.AreEqual(1, relayed);
            yield break;
        }
    }

    // Replies are applied only with ids the save file can hold and at most three sockets: other
    // records are skipped.
    [Test]
    public IEnumerator ARecordWhoseIdIsNoNumberOrWithFourSocketsIsSkipped()
    {
        using (Rig rig = new Rig())
        {
            rig.Data.Flags[0] = 1;
            foreach (object step in rig.Login("{\"set\":{\"M2\":[[\"h\"],[\"x1\",1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0]],"
                + "\"M4\":[[\"h\"],[\"9\",1,1,1,1,1,1,1,4,1,1,1],[\"8\",1,1,1,1,1,1,1,3,1,0,1]]}}"))
                yield return step;
            Assert.AreEqual(0, rig.Data.Characters.Count);
            Assert.AreEqual("8", string.Join(",", rig.Data.Items.ConvertAll(i => i.uid).ToArray()));
            Assert.AreEqual(3, rig.Data.Items[0].slots.Length);
            Assert.IsTrue(rig.Data.Items[0].slots[1] == null && rig.Data.Items[0].slots[2] != null, "key 0 is an empty socket");
            Assert.AreEqual(1, rig.Data.Supporters.Count, "the other parts are applied");
            Assert.AreEqual(GameMediator.HomeScene, string.Join(" ", rig.Loads.ToArray()));
        }
    }

    static InvItemData OwnedItem(string uid, int sockets)
    {
        InvItemData item = (InvItemData)ScriptableObject.CreateInstance(typeof(InvItemData));
        item.uid = uid;
        item.slots = new ItemDataTable[sockets];
        return item;
    }

    [Test]
    public IEnumerator TheSocketReplyReadsItsCommandAndChangesNothingWithoutAResult()
    {
        using (Rig rig = new Rig())
        {
            InvItemData item = OwnedItem("7", 1);
            rig.Data.Items.Add(item);
            List<string> relayed = new List<string>();
            rig.Mediator.Relay20 += (ok, a, b) => relayed.Add(ok + " " + a + " " + b);
            EquipUnitItemCommand add = new EquipUnitItemCommand();
            add.action = 0;
            add.itemId = "7";
            rig.Mediator.requestQueue.Add(add);
            rig.Connection.RaiseEquipUnitItemDone(true, null, null, 0, 0);
            Assert.AreEqual(1, item.slots.Length, "no result, no socket");
            rig.Connection.RaiseEquipUnitItemDone(true, null, null, 0, 1);
            Assert.AreEqual(2, item.slots.Length);
            rig.Mediator.requestQueue.Clear();
            rig.Mediator.requestQueue.Add(new SaveFormationCommand());
            rig.Connection.RaiseEquipUnitItemDone(true, null, null, 0, 1);
            Assert.AreEqual(2, item.slots.Length, "another command at the head: the data step is skipped");
            Assert.AreEqual("True 0 0|True 0 1|True 0 1", string.Join("|", relayed.ToArray()));
            rig.Mediator.requestQueue.Clear();
            yield break;
        }
    }

    [Test]
    public IEnumerator TheLevelUpReplyLevelsTheTargetAndRemovesItsMaterials()
    {
        using (Rig rig = new Rig())
        {
            InvItemData target = OwnedItem("1", 0);
            target.level = 2;
            rig.Data.Items.Add(target);
            rig.Data.Items.Add(OwnedItem("2", 0));
            rig.Data.Items.Add(OwnedItem("3", 0));
            List<string> relayed = new List<string>();
            rig.Mediator.Relay18 += (ok, value, reached) => relayed.Add(ok + " " + value + " " + reached);
            EnhanceUnitCommand head = new EnhanceUnitCommand();
            head.InitParams();
            head.targetKind = 1;
            head.targetId = "1";
            head.materialIds[0] = "2";
            head.cost1 = 1;
            head.passedOn = 11;
            rig.Mediator.requestQueue.Add(head);
            rig.Connection.RaiseEnhanceUnitDone(true, null, 5, 70);
            rig.Mediator.requestQueue.Clear();
            Assert.AreEqual(5, target.level);
            Assert.AreEqual(70, target.experience);
            Assert.AreEqual("1,3", string.Join(",", rig.Data.Items.ConvertAll(i => i.uid).ToArray()));
            Assert.AreEqual("True 11 6", string.Join("|", relayed.ToArray()));
            yield break;
        }
    }

    [Test]
    public IEnumerator ScreensSubscribeToARelayByItsOtherName()
    {
        using (Rig rig = new Rig())
        {
            rig.Data.Items.Add(OwnedItem("5", 0));
            int discarded = 0;
            GameMediator.Relay3Handler handler = () => discarded++;
            rig.Mediator.Subscribe("ItemDiscarded", handler);
            rig.Connection.RaiseRemoveItemDone(true, "5");
            rig.Mediator.Unsubscribe("ItemDiscarded", handler);
            rig.Data.Items.Add(OwnedItem("6", 0));
            rig.Connection.RaiseRemoveItemDone(true, "6");
            Assert.AreEqual(1, discarded);
            Assert.AreEqual(0, rig.Data.Items.Count);
            try
            {
                rig.Mediator.Subscribe("NoSuchRelay", handler);
                Assert.Fail("an unknown name was taken");
            }
            catch (ArgumentException)
            {
            }
            yield break;
        }
    }

    [Test]
    public IEnumerator TheStageTimerReplyResetsOnSuccessAndTakesTheGroupTimeFromAWaitingRefusal()
    {
        using (Rig rig = new Rig())
        {
            List<string> relayed = new List<string>();
            rig.Mediator.Relay13 += (ok, kind) => relayed.Add(ok + " " + kind);
            object[][] cases =
            {
                new object[] { true, null, null, "UpdateStageTimers 4" },
                new object[] { false, GameMediator.TimerKindWaiting, "3600", "SetGroupTime 4 3600" },
                new object[] { false, GameMediator.TimerKindWaiting, "soon", "" },
                new object[] { false, GameMediator.TimerKindClosed, "3600", "" },
                new object[] { false, "other", "3600", "" },
            };
            foreach (object[] c in cases)
            {
                rig.Data.Calls.Clear();
                rig.Connection.RaiseCheckStageTimerDone((bool)c[0], 4, (string)c[1], (string)c[2]);
                Assert.AreEqual((string)c[3], string.Join(",", rig.Data.Calls.ToArray()), c[1] + " " + c[2]);
            }
            Assert.AreEqual(5, relayed.Count);
            yield break;
        }
    }

    [Test]
    public IEnumerator TheFlagWordRepliesClearTwoBitsAndSetTheWordWithoutARelay()
    {
        using (Rig rig = new Rig())
        {
            int relayed = 0;
            rig.Mediator.Relay36 += (ok, parts) => relayed++;
            rig.Data.FlagWord = 0xF;
            rig.Connection.RaiseLoadRecordSetDone(true, new Dictionary<string, GameConnectionData>());
            Assert.AreEqual(0xCu, rig.Data.FlagWord);
            GameRecordSetSummaryData stats = new GameRecordSetSummaryData();
            stats.values = new[] { 1, 2, 3, 4, 5, 6, 7, 8 };
            Dictionary<string, GameConnectionData> withStats = new Dictionary<string, GameConnectionData>();
            withStats[ServerTexts.M44] = stats;
            rig.Connection.RaiseLoadRecordSetDone(true, withStats);
            Assert.AreEqual("1,2,3,4,5,6,7,8", string.Join(",", Array.ConvertAll(rig.Data.VersusStats, v => v.ToString())));
            rig.Connection.RaiseLoadRecordSetDone(false, null);
            Assert.AreEqual(3, relayed);
            rig.Connection.RaiseLoadPlayerValueDone(true, 0x51u);
            Assert.AreEqual(0x51u, rig.Data.FlagWord);
            rig.Connection.RaiseLoadPlayerValueDone(false, 0x7u);
            Assert.AreEqual(0x51u, rig.Data.FlagWord);
            Assert.AreEqual(3, relayed);
            yield break;
        }
    }

    static GameVersusTeamCharData.Data Member(string owner, string id, int last)
    {
        GameVersusTeamCharData.Data row = new GameVersusTeamCharData.Data();
        row.OwnerId = owner;
        row.Uid = id;
        row.TemplateId = 1;
        row.BattleStat6 = last;
        return row;
    }

    [Test]
    public IEnumerator TheVersusSetUpKeepsTheOpponentAndPlacesEachSidesNamedMembers()
    {
        using (Rig rig = new Rig())
        {
            GameVersusTeamData header = new GameVersusTeamData();
            header.data = new GameVersusTeamData.Data();
            header.data.PlayerTeam1 = "c1";
            header.data.PlayerTeam2 = "c2";
            header.data.PlayerTeam3 = "c3";
            header.data.OpponentTeam1 = "o1";
            header.data.OpponentTeam2 = "o2";
            header.data.OpponentTeam3 = "o3";
            GameVersusTeamCharData members = new GameVersusTeamCharData();
            members.list = new List<GameVersusTeamCharData.Data>
            {
                Member("p1", "c2", 20), Member("p1", "c9", 90), Member("p1", "c3", 30), Member("x", "o3", 33), Member("x", "o1", 11),
            };
            Dictionary<string, GameConnectionData> parts = new Dictionary<string, GameConnectionData>();
            parts[ServerTexts.D5] = header;
            parts[ServerTexts.M40] = members;
            int relayed = 0;
            rig.Mediator.Relay33 += (ok, status, all) => relayed++;
            rig.Connection.RaiseLoadVersusTeamDone(true, 1, parts);
            Assert.IsTrue(ReferenceEquals(header, rig.Holder.opponentPart));
            Assert.AreEqual("ApplyVersusRecord|ResetVersusTeam False 3|SetVersusMember False 2 c3 c3 30|SetVersusMember False 1 c2 c2 20"
                + "|ResetVersusTeam True 2|SetVersusMember True 0 o1 o1 11",
                string.Join("|", rig.Data.Calls.ToArray()), "o3's slot is beyond the opponent's two");
            rig.Data.Calls.Clear();
            rig.Connection.RaiseLoadVersusTeamDone(false, 4, null);
            Assert.AreEqual(0, rig.Data.Calls.Count);
            Assert.AreEqual(2, relayed);
            yield break;
        }
    }
}
