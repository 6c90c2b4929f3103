using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Threading;
using VornaEngine;

// Stands in for the engine API's Game Center glue: the result methods write what they receive
// as lines the native tests read back.
namespace VornaEngine.SocialPlatforms.GameCenter
{
    public struct GcUserProfileData
    {
        public string userName;
        public string userID;
        public int isFriend;
        public Texture2D image;
    }

    public struct GcAchievementDescriptionData
    {
        public string identifier;
        public string title;
        public Texture2D image;
        public string achievedDescription;
        public string unachievedDescription;
        public int hidden;
        public int points;
    }

    public struct GcAchievementData
    {
        public string identifier;
        public double percentCompleted;
        public int completed;
        public int hidden;
        public int lastReportedDate;
    }

    public struct GcScoreData
    {
        public string category;
        public long value;
        public int date;
        public string formattedValue;
        public string playerID;
        public int rank;
    }

    public static class GameCenterRecord
    {
        static readonly int s_MainThread = Thread.CurrentThread.ManagedThreadId;
        static readonly List<string> s_Lines = new List<string>();

        public static void Add(string line)
        {
            s_Lines.Add(Thread.CurrentThread.ManagedThreadId == s_MainThread ? line : "off the main thread: " + line);
        }

        public static string Take()
        {
            string text = string.Join("\n", s_Lines.ToArray());
            s_Lines.Clear();
            return text;
        }

        public static string Texture(Texture2D texture)
        {
            return texture == null ? "null" : texture.width + "x" + texture.height;
        }

        public static string Score(GcScoreData s)
        {
            return s.category + ":" + s.value + ":" + s.date + ":" + s.formattedValue + ":" + s.playerID + ":" + s.rank;
        }

        public static string Scores(GcScoreData[] scores)
        {
            List<string> parts = new List<string>();
            foreach (GcScoreData s in scores)
                parts.Add(Score(s));
            return "[" + string.Join(" ", parts.ToArray()) + "]";
        }
    }

    public class GameCenterPlatform
    {
        static void AuthenticateCallbackWrapper(int result) { GameCenterRecord.Add("AuthenticateCallbackWrapper " + result); }
        static void FriendsCallbackWrapper(bool result) { GameCenterRecord.Add("FriendsCallbackWrapper " + result); }
        static void ClearFriends(int count) { GameCenterRecord.Add("ClearFriends " + count); }
        static void ClearUsers(int count) { GameCenterRecord.Add("ClearUsers " + count); }
        static void SetFriends(GcUserProfileData data, int index) { GameCenterRecord.Add("SetFriends " + Profile(data) + " " + index); }
        static void SetUser(GcUserProfileData data, int index) { GameCenterRecord.Add("SetUser " + Profile(data) + " " + index); }
        static void SetFriendImage(Texture2D texture, int index) { GameCenterRecord.Add("SetFriendImage " + GameCenterRecord.Texture(texture) + " " + index); }
        static void SetUserImage(Texture2D texture, int index) { GameCenterRecord.Add("SetUserImage " + GameCenterRecord.Texture(texture) + " " + index); }
        static void TriggerFriendsCallbackWrapper(int result) { GameCenterRecord.Add("TriggerFriendsCallbackWrapper " + result); }
        static void TriggerUsersCallbackWrapper() { GameCenterRecord.Add("TriggerUsersCallbackWrapper"); }
        static void ScoreCallbackWrapper(bool success) { GameCenterRecord.Add("ScoreCallbackWrapper " + success); }
        static void ScoreLoaderCallbackWrapper(GcScoreData[] scores) { GameCenterRecord.Add("ScoreLoaderCallbackWrapper " + GameCenterRecord.Scores(scores)); }
        static void LeaderboardCallbackWrapper(bool success) { GameCenterRecord.Add("LeaderboardCallbackWrapper " + success); }
        static void ProgressCallbackWrapper(bool success) { GameCenterRecord.Add("ProgressCallbackWrapper " + success); }
        static void TriggerResetAchievementCallback(bool success) { GameCenterRecord.Add("TriggerResetAchievementCallback " + success); }
        static void ClearAchievementDescriptions(int count) { GameCenterRecord.Add("ClearAchievementDescriptions " + count); }
        static void TriggerAchievementDescriptionCallback() { GameCenterRecord.Add("TriggerAchievementDescriptionCallback"); }
        static void SetAchievementDescriptionImage(Texture2D texture, int index) { GameCenterRecord.Add("SetAchievementDescriptionImage " + GameCenterRecord.Texture(texture) + " " + index); }

        static void SetAchievementDescription(GcAchievementDescriptionData d, int index)
        {
            GameCenterRecord.Add("SetAchievementDescription " + d.identifier + "," + d.title + "," + GameCenterRecord.Texture(d.image) + "," + d.achievedDescription + "," +
                                 d.unachievedDescription + "," + d.hidden + "," + d.points + " " + index);
        }

        static void AchievementCallbackWrapper(GcAchievementData[] achievements)
        {
            List<string> parts = new List<string>();
            foreach (GcAchievementData a in achievements)
                parts.Add(a.identifier + ":" + a.percentCompleted + ":" + a.completed + ":" + a.hidden + ":" + a.lastReportedDate);
            GameCenterRecord.Add("AchievementCallbackWrapper [" + string.Join(" ", parts.ToArray()) + "]");
        }

        static string Profile(GcUserProfileData data)
        {
            return data.userName + "," + data.userID + "," + data.isFriend + "," + GameCenterRecord.Texture(data.image);
        }

        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Internal_Authenticate();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool Internal_Authenticated();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern string Internal_UserName();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern string Internal_UserID();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool Internal_Underage();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern Texture2D Internal_UserImage();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Internal_LoadFriends();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Internal_LoadUsers(string[] userIds);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Internal_ReportScore(long score, string category);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Internal_ReportProgress(string id, double progress);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Internal_LoadAchievements();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Internal_LoadAchievementDescriptions();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Internal_LoadScores(string category);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Internal_ResetAllAchievements();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Internal_ShowAchievementsUI();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Internal_ShowLeaderboardUI();
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void Internal_ShowDefaultAchievementBanner(bool value);

        // Scripts' side of the checks: the calls go through the runtime's own binding.
        public static string UserNameThroughScripts() { return Internal_UserName(); }
        public static int UserImageInstanceThroughScripts() { Texture2D t = Internal_UserImage(); return t == null ? 0 : t.GetInstanceID(); }
        public static void LoadUsersThroughScripts(string a, string b) { Internal_LoadUsers(b == null ? new string[] { a } : new string[] { a, b }); }
    }

    public class GcLeaderboard
    {
        IntPtr m_InternalLeaderboard;
        public string name;

        public GcLeaderboard(string name) { this.name = name; }

        void SetScores(GcScoreData[] scores) { GameCenterRecord.Add(name + ".SetScores " + GameCenterRecord.Scores(scores)); }
        void SetLocalScore(GcScoreData score) { GameCenterRecord.Add(name + ".SetLocalScore " + GameCenterRecord.Score(score)); }
        void SetMaxRange(uint maxRange) { GameCenterRecord.Add(name + ".SetMaxRange " + maxRange); }
        void SetTitle(string title) { GameCenterRecord.Add(name + ".SetTitle " + (title ?? "null")); }

        public bool HasRequest() { return m_InternalLeaderboard != IntPtr.Zero; }

        [MethodImpl(MethodImplOptions.InternalCall)] public extern void Internal_LoadScores(string category, int from, int count, int playerScope, int timeScope);
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void Internal_LoadScoresWithUsers(string category, int timeScope, string[] userIDs);
        [MethodImpl(MethodImplOptions.InternalCall)] public extern bool Loading();
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void Dispose();

        public static GcLeaderboard Load(string name, string category) { GcLeaderboard b = new GcLeaderboard(name); b.Internal_LoadScores(category, 1, 10, 0, 2); return b; }
        public static GcLeaderboard LoadForUsers(string name, string category) { GcLeaderboard b = new GcLeaderboard(name); b.Internal_LoadScoresWithUsers(category, 1, new string[] { "a1", "b2" }); return b; }
    }
}
