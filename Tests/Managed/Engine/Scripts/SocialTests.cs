using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using VornaEngine;
using VornaEngine.Serialization;
using VornaEngine.SocialPlatforms;
using VornaEngine.SocialPlatforms.Impl;
using VornaTest;

// The offline social platform with its sample data, in the running player (TZ=UTC).
[TestFixture]
public class OfflinePlatformTests
{
    static Local SignedIn()
    {
        Local platform = new Local();
        bool called = false;
        platform.Authenticate(platform.localUser, ok => called = ok);
        Assert.IsTrue(called, "signed in");
        return platform;
    }

    static Leaderboard SampleBoard(Local platform)
    {
        FieldInfo boards = typeof(Local).GetField("m_Leaderboards", BindingFlags.NonPublic | BindingFlags.Instance);
        return ((List<Leaderboard>)boards.GetValue(platform))[0];
    }

    [Test]
    public void BeforeSignInNothingAnswers()
    {
        Local platform = new Local();
        Assert.IsFalse(platform.localUser.authenticated);
        Assert.AreEqual("0", platform.localUser.id);
        bool called = false;
        platform.LoadAchievements(list => called = true);
        platform.ReportScore(5, "Leaderboard01", ok => called = true);
        platform.LoadScores(platform.CreateLeaderboard(), ok => called = true);
        Assert.IsFalse(platform.GetLoading(platform.CreateLeaderboard()));
        Assert.IsFalse(called, "no callback before sign-in");
    }

    [Test]
    public void SignInGivesTheSampleUserAndACheckerboard()
    {
        Local platform = SignedIn();
        ILocalUser user = platform.localUser;
        Assert.IsTrue(user.authenticated);
        Assert.IsFalse(user.underage);
        Assert.AreEqual("1000", user.id);
        Assert.AreEqual("Local Player", user.userName);
        Texture2D image = user.image;
        Assert.AreEqual(32, image.width);
        Assert.AreEqual(Color.white, image.GetPixel(1, 1));
        Color grey = image.GetPixel(1, 2);
        Assert.IsTrue(Math.Abs(grey.r - 0.5f) < 0.01f && Math.Abs(grey.g - 0.5f) < 0.01f && grey.a == 1, "grey " + grey);
        Assert.IsTrue(Math.Abs(image.GetPixel(0, 5).r - 0.5f) < 0.01f, "column 0 is grey");
        bool loaded = false;
        platform.LoadFriends(user, ok => loaded = ok);
        Assert.IsTrue(loaded);
        Assert.AreEqual(3, user.friends.Length);
        Assert.AreEqual("1001 - Fred - True - Online", user.friends[0].ToString());
    }

    [Test]
    public void TheSampleBoardRanksByValueAndKeepsItsOrder()
    {
        Local platform = SignedIn();
        IScore[] scores = null;
        platform.LoadScores("Leaderboard01", s => scores = s);
        Assert.AreEqual(4, scores.Length);
        long[] values = { 300, 255, 55, 10 };
        string[] users = { "1001", "1002", "1003", "1004" };
        for (int i = 0; i < 4; i++)
        {
            Assert.AreEqual(values[i], scores[i].value);
            Assert.AreEqual(i + 1, scores[i].rank);
            Assert.AreEqual(users[i], scores[i].userID);
            Assert.AreEqual(values[i] + " points", scores[i].formattedValue);
            Assert.AreEqual(DateTime.Now.AddDays(-1).Date, scores[i].date.Date);
        }
        IScore[] none = null;
        platform.LoadScores("nothing", s => none = s);
        Assert.AreEqual(0, none.Length);
    }

    [Test]
    public void AReportedScoreIsUnrankedUntilTheNextLoad()
    {
        Local platform = SignedIn();
        bool reported = false;
        platform.ReportScore(1000, "Leaderboard01", ok => reported = ok);
        Assert.IsTrue(reported);
        IScore[] stored = SampleBoard(platform).scores;
        Assert.AreEqual(5, stored.Length);
        Assert.AreEqual(1000L, stored[4].value);
        Assert.AreEqual(0, stored[4].rank);
        Assert.AreEqual("1000", stored[4].userID);
        Assert.AreEqual("1000 points", stored[4].formattedValue);

        Leaderboard board = (Leaderboard)platform.CreateLeaderboard();
        board.id = "Leaderboard01";
        bool loaded = false;
        platform.LoadScores(board, ok => loaded = ok);
        Assert.IsTrue(loaded);
        Assert.AreEqual(1, stored[4].rank);
        Assert.AreEqual(2, stored[0].rank);
        Assert.AreEqual("High Scores", board.title);
        Assert.AreEqual(5u, board.maxRange);
        Assert.IsTrue(board.scores == stored, "the same array");
        Assert.AreEqual(1000L, board.localUserScore.value);

        bool failed = true;
        platform.ReportScore(1, "nothing", ok => failed = !ok);
        Assert.IsTrue(failed);
    }

    [Test]
    public void ProgressAddsCompletesAndAddsAgainBelowTheStoredPercent()
    {
        Local platform = SignedIn();
        IAchievement[] list = null;
        platform.ReportProgress("Achievement01", 50, ok => Assert.IsTrue(ok));
        platform.LoadAchievements(a => list = a);
        Assert.AreEqual(1, list.Length);
        Assert.IsFalse(list[0].completed);
        platform.ReportProgress("Achievement01", 100, ok => Assert.IsTrue(ok));
        platform.LoadAchievements(a => list = a);
        Assert.AreEqual(1, list.Length);
        Assert.IsTrue(list[0].completed);
        Assert.AreEqual(100.0, list[0].percentCompleted);
        platform.ReportProgress("Achievement01", 30, ok => Assert.IsTrue(ok));
        platform.LoadAchievements(a => list = a);
        Assert.AreEqual(2, list.Length);
        Assert.AreEqual(100.0, list[0].percentCompleted);
        Assert.AreEqual(30.0, list[1].percentCompleted);
        bool failed = false;
        platform.ReportProgress("nothing", 10, ok => failed = !ok);
        Assert.IsTrue(failed);
    }

    [Test]
    public void SignInTwiceDoublesTheSampleData()
    {
        Local platform = SignedIn();
        IUserProfile[] users = null;
        platform.LoadUsers(new string[] { "1002", "9999" }, u => users = u);
        Assert.AreEqual(1, users.Length);
        Assert.AreEqual("Julia", users[0].userName);
        IAchievementDescription[] descriptions = null;
        platform.LoadAchievementDescriptions(d => descriptions = d);
        Assert.AreEqual(3, descriptions.Length);
        Assert.AreEqual(20, descriptions[1].points);
        platform.Authenticate(platform.localUser, null);
        platform.LoadAchievementDescriptions(d => descriptions = d);
        Assert.AreEqual(6, descriptions.Length);
        platform.LoadUsers(new string[] { "1004" }, u => users = u);
        Assert.AreEqual(2, users.Length);
    }

    [Test]
    public void ANewLeaderboardHasItsDefaults()
    {
        Leaderboard board = new Leaderboard();
        Assert.AreEqual(1, board.range.from);
        Assert.AreEqual(10, board.range.count);
        Assert.AreEqual(TimeScope.AllTime, board.timeScope);
        Assert.AreEqual(UserScope.Global, board.userScope);
        Assert.AreEqual(0, board.scores.Length);
        Assert.AreEqual(0u, board.maxRange);
        Assert.AreEqual("unknown_leaderboard", board.title);
        Assert.AreEqual(0L, board.localUserScore.value);
        Assert.AreEqual("ID: 'unknown_leaderboard' Title: 'unknown_leaderboard' Loading: 'False' Range: [1,10] MaxRange: '0' Scores: '0' UserScope: 'Global' TimeScope: 'AllTime' UserFilter: '0'",
                        board.ToString());
        Score score = new Score();
        Assert.AreEqual("unknown_leaderboard", score.leaderboardID);
        Assert.AreEqual(-1L, score.value);
        Assert.AreEqual("0", score.userID);
        Assert.AreEqual("unknown", new Achievement().id);
        Assert.AreEqual(DateTime.MinValue, new Achievement("a", 5).lastReportedDate);
        Assert.AreEqual("Uninitialized", new UserProfile().userName);
    }

    [Test]
    public void WithoutGameCenterSignInCallsBackFalse()
    {
        Social.Active = null;
        Assert.IsTrue(Social.Active is VornaEngine.SocialPlatforms.GameCenter.GameCenterPlatform);
        bool? result = null;
        Social.localUser.Authenticate(ok => result = ok);
        Assert.AreEqual(false, result.Value);
        Assert.IsFalse(Social.localUser.authenticated);
        IAchievement[] list = null;
        Social.LoadAchievements(a => list = a);
        Assert.AreEqual(0, list.Length);
        Social.Active = new Local();
        Assert.IsTrue(Social.Active is Local);
        Social.Active = null;
    }
}

// Generic lists and dictionaries through a binary formatter with the engine's surrogates.
[TestFixture]
public class CollectionSurrogateTests
{
    static object RoundTrip(object value)
    {
        BinaryFormatter formatter = new BinaryFormatter();
        formatter.SurrogateSelector = new CollectionSurrogateSelector();
        MemoryStream stream = new MemoryStream();
        formatter.Serialize(stream, value);
        stream.Position = 0;
        return formatter.Deserialize(stream);
    }

    [Test]
    public void AListOfThreeStringsComesBackInOrder()
    {
        List<string> list = new List<string> { "one", "two", "three" };
        List<string> back = (List<string>)RoundTrip(list);
        Assert.IsFalse(ReferenceEquals(list, back));
        Assert.AreEqual(new string[] { "one", "two", "three" }, back.ToArray());
        Assert.AreEqual(0, ((List<int>)RoundTrip(new List<int>())).Count);
    }

    [Test]
    public void DictionariesComeBackWithTheirComparer()
    {
        Dictionary<string, int> two = new Dictionary<string, int> { { "x", 1 }, { "y", 2 } };
        Dictionary<string, int> back = (Dictionary<string, int>)RoundTrip(two);
        Assert.AreEqual(2, back.Count);
        Assert.AreEqual(1, back["x"]);
        Assert.AreEqual(2, back["y"]);
        Assert.AreEqual("GenericEqualityComparer`1", back.Comparer.GetType().Name);

        Dictionary<string, int> empty = new Dictionary<string, int>(StringComparer.OrdinalIgnoreCase);
        SerializationInfo info = new SerializationInfo(typeof(Dictionary<string, int>), new FormatterConverter());
        ISurrogateSelector selector;
        ISerializationSurrogate surrogate = new CollectionSurrogateSelector().GetSurrogate(empty.GetType(), new StreamingContext(), out selector);
        surrogate.GetObjectData(empty, info, new StreamingContext());
        Assert.AreEqual(3, info.MemberCount);
        Dictionary<string, int> emptyBack = (Dictionary<string, int>)RoundTrip(empty);
        Assert.AreEqual(0, emptyBack.Count);
        emptyBack["KEY"] = 1;
        Assert.IsTrue(emptyBack.ContainsKey("key"), "the stored comparer");
    }

    [Test]
    public void OtherTypesHaveNoSurrogate()
    {
        CollectionSurrogateSelector selector = new CollectionSurrogateSelector();
        foreach (Type type in new Type[] { typeof(string), typeof(HashSet<int>), typeof(int[]) })
        {
            ISurrogateSelector chosen = selector;
            Assert.IsNull(selector.GetSurrogate(type, new StreamingContext(), out chosen), type.Name);
            Assert.IsNull(chosen, type.Name);
        }
        ISurrogateSelector listSelector;
        Assert.IsNotNull(selector.GetSurrogate(typeof(List<Vector3>), new StreamingContext(), out listSelector));
        Assert.IsTrue(listSelector == selector);
        Assert.Throws<NotImplementedException>(() => selector.GetNextSelector());
        Assert.Throws<NotImplementedException>(() => selector.ChainSelector(null));
    }

    [Test]
    public void ACountOfZeroOrLessReadsNoItems()
    {
        ISurrogateSelector chosen;
        ISerializationSurrogate surrogate = new CollectionSurrogateSelector().GetSurrogate(typeof(List<string>), new StreamingContext(), out chosen);
        foreach (int count in new int[] { 0, -3 })
        {
            SerializationInfo info = new SerializationInfo(typeof(List<string>), new FormatterConverter());
            info.AddValue("_size", count);
            List<string> read = (List<string>)surrogate.SetObjectData(new List<string> { "old" }, info, new StreamingContext(), chosen);
            Assert.AreEqual(0, read.Count, "count " + count);
        }
        SerializationInfo shortItems = new SerializationInfo(typeof(List<string>), new FormatterConverter());
        shortItems.AddValue("_size", 5);
        shortItems.AddValue("_items", new string[] { "a", "b" });
        Assert.AreEqual(2, ((List<string>)surrogate.SetObjectData(new List<string>(), shortItems, new StreamingContext(), chosen)).Count);
    }

    [Test]
    public void LabelsReadTheirText()
    {
        Assert.AreEqual("Title", new LabelAttribute(LabelKind.Title).ToString());
        Assert.AreEqual("free text", new LabelAttribute("free text").ToString());
    }
}
