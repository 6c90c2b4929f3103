using System;
using VornaEngine;
using VornaEngine.SocialPlatforms;
using VornaEngine.SocialPlatforms.GameCenter;

namespace GameCenterRecorder
{
    // Scripts using the social platform over the engine's Game Center service; what their callbacks
    // see goes to the record.
    public static class SocialDriver
    {
        static ILeaderboard s_First, s_Second;

        static string UserText(ILocalUser user)
        {
            return user.authenticated + " " + user.id + " " + user.userName + " " + user.underage;
        }

        public static string LocalUser() { return UserText(Social.localUser); }

        public static void Authenticate()
        {
            Social.localUser.Authenticate(ok => GameCenterRecord.Add("signed in " + ok + ": " + UserText(Social.localUser)));
        }

        public static void LoadAchievements()
        {
            Social.LoadAchievements(list => GameCenterRecord.Add("achievements " + list.Length + " " + list.GetType().Name));
        }

        public static void LoadDescriptions()
        {
            Social.LoadAchievementDescriptions(list =>
            {
                string text = "descriptions " + list.Length;
                foreach (IAchievementDescription d in list)
                    text += " " + d.id + ":" + d.points + ":" + GameCenterRecord.Texture(d.image);
                GameCenterRecord.Add(text);
            });
        }

        public static void LoadFriends()
        {
            Social.localUser.LoadFriends(ok =>
            {
                string text = "friends " + ok;
                foreach (IUserProfile f in Social.localUser.friends)
                    text += " " + (f == null ? "null" : f.userName + ":" + f.id + ":" + f.isFriend + ":" + GameCenterRecord.Texture(f.image));
                GameCenterRecord.Add(text);
            });
        }

        public static void ReportProgress(string id, double percent)
        {
            Social.ReportProgress(id, percent, ok => GameCenterRecord.Add("progress " + id + " " + ok));
        }

        public static void Reset()
        {
            VornaEngine.SocialPlatforms.GameCenter.GameCenterPlatform.ResetAllAchievements(ok => GameCenterRecord.Add("reset " + ok));
        }

        public static void LoadTwoBoards()
        {
            s_First = Social.CreateLeaderboard();
            s_First.id = "first";
            s_Second = Social.CreateLeaderboard();
            s_Second.id = "second";
            s_Second.SetUserFilter(new string[] { "b1" });
            s_First.LoadScores(ok => GameCenterRecord.Add("board " + ok));
            s_Second.LoadScores(ok => GameCenterRecord.Add("board " + ok));
        }

        public static string Boards()
        {
            return BoardText(s_First) + " | " + BoardText(s_Second);
        }

        static string BoardText(ILeaderboard board)
        {
            string text = board.id + " " + board.title + " " + board.maxRange + " " + board.loading;
            foreach (IScore s in board.scores)
                text += " " + s.userID + ":" + s.value + ":" + s.rank + ":" + s.date.ToString("yyyy-MM-dd HH:mm:ss");
            return text + " local " + board.localUserScore.value;
        }

        public static void Collect()
        {
            GC.Collect();
            GC.WaitForPendingFinalizers();
            GC.Collect();
        }
    }
}
