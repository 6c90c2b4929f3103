using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Threading;
using VornaEngine;
using VornaEngine.SocialPlatforms.GameCenter;

// Receives the Game Center service's results in place of the engine API's glue: the result
// methods write what they receive as lines the native tests read back.
namespace GameCenterRecorder
{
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
            return s.m_Category + ":" + s.m_Value + ":" + s.m_Date + ":" + s.m_FormattedValue + ":" + s.m_PlayerID + ":" + s.m_Rank;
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
            GameCenterRecord.Add("SetAchievementDescription " + d.m_Identifier + "," + d.m_Title + "," + GameCenterRecord.Texture(d.m_Image) + "," +
                                 d.m_AchievedDescription + "," + d.m_UnachievedDescription + "," + d.m_Hidden + "," + d.m_Points + " " + index);
        }

        static void AchievementCallbackWrapper(GcAchievementData[] achievements)
        {
            List<string> parts = new List<string>();
            foreach (GcAchievementData a in achievements)
                parts.Add(a.m_Identifier + ":" + a.m_PercentCompleted + ":" + a.m_Completed + ":" + a.m_Hidden + ":" + a.m_LastReportedDate);
            GameCenterRecord.Add("AchievementCallbackWrapper [" + string.Join(" ", parts.ToArray()) + "]");
        }

        static string Profile(GcUserProfileData data)
        {
            return data.userName + "," + data.userID + "," + data.isFriend + "," + GameCenterRecord.Texture(data.image);
        }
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

        public static GcLeaderboard Make(string name) { return new GcLeaderboard(name); }
    }
}
