using System;
using System.Collections.Generic;
using VornaEngine.SocialPlatforms.Impl;

namespace VornaEngine.SocialPlatforms
{
    /// <summary>An offline platform with built-in sample data; it answers at once.</summary>
    public class Local : ISocialPlatform
    {
        const string kNotAuthenticated = "Not authenticated: the local user must sign in first";
        const string kLeaderboardNotFound = "Leaderboard not found";

        static LocalUser m_LocalUser;
        static Comparison<Score> s_ScoreComparison;

        List<UserProfile> m_Friends = new List<UserProfile>();
        List<UserProfile> m_Users = new List<UserProfile>();
        List<AchievementDescription> m_AchievementDescriptions = new List<AchievementDescription>();
        List<Achievement> m_Achievements = new List<Achievement>();
        List<Leaderboard> m_Leaderboards = new List<Leaderboard>();
        Texture2D m_DefaultTexture;

        /// <summary>The local player, made on first use.</summary>
        public ILocalUser localUser
        {
            get
            {
                if (m_LocalUser == null)
                    m_LocalUser = new LocalUser();
                return m_LocalUser;
            }
        }

        /// <summary>Signs the player in at once, with the sample friends.</summary>
        /// <param name="user">the local user</param>
        /// <param name="callback">told true</param>
        public void Authenticate(ILocalUser user, Action<bool> callback)
        {
            LocalUser thisUser = (LocalUser)user;
            m_DefaultTexture = CreateDummyTexture(32, 32);
            PopulateStaticData();
            thisUser.SetAuthenticated(true);
            thisUser.SetUnderage(false);
            thisUser.SetUserID("1000");
            thisUser.SetUserName("Local Player");
            thisUser.SetImage(m_DefaultTexture);
            if (callback != null)
                callback(true);
        }

        /// <summary>Gives the player the sample friends.</summary>
        /// <param name="user">the local user</param>
        /// <param name="callback">told true</param>
        public void LoadFriends(ILocalUser user, Action<bool> callback)
        {
            if (!VerifyUser())
                return;
            ((LocalUser)user).SetFriends(m_Friends.ToArray());
            if (callback != null)
                callback(true);
        }

        /// <summary>The sample profiles of the given ids.</summary>
        /// <param name="userIDs">the ids</param>
        /// <param name="callback">given the profiles found</param>
        public void LoadUsers(string[] userIDs, Action<IUserProfile[]> callback)
        {
            if (!VerifyUser())
                return;
            List<UserProfile> found = new List<UserProfile>();
            foreach (string userID in userIDs)
            {
                foreach (UserProfile user in m_Users)
                    if (user.id == userID)
                        found.Add(user);
                foreach (UserProfile user in m_Friends)
                    if (user.id == userID)
                        found.Add(user);
            }
            callback(found.ToArray());
        }

        /// <summary>Records progress of an achievement, adding it when it is new.</summary>
        /// <param name="id">the achievement's id</param>
        /// <param name="progress">from 0 to 100</param>
        /// <param name="callback">told whether it was recorded</param>
        public void ReportProgress(string id, double progress, Action<bool> callback)
        {
            if (!VerifyUser())
                return;
            foreach (Achievement achievement in m_Achievements)
            {
                if (achievement.id != id || achievement.percentCompleted > progress)
                    continue;
                if (progress >= 100.0)
                    achievement.SetCompleted(true);
                achievement.SetHidden(false);
                achievement.SetLastReportedDate(DateTime.Now);
                achievement.percentCompleted = progress;
                if (callback != null)
                    callback(true);
                return;
            }
            foreach (AchievementDescription description in m_AchievementDescriptions)
            {
                if (description.id != id)
                    continue;
                m_Achievements.Add(new Achievement(id, progress, progress >= 100.0, false, DateTime.Now));
                if (callback != null)
                    callback(true);
                return;
            }
            Debug.LogError("Achievement ID not found");
            if (callback != null)
                callback(false);
        }

        /// <summary>Gives the sample achievement descriptions.</summary>
        /// <param name="callback">given the descriptions</param>
        public void LoadAchievementDescriptions(Action<IAchievementDescription[]> callback)
        {
            if (!VerifyUser())
                return;
            if (callback != null)
                callback(m_AchievementDescriptions.ToArray());
        }

        /// <summary>Gives the recorded achievements.</summary>
        /// <param name="callback">given the achievements</param>
        public void LoadAchievements(Action<IAchievement[]> callback)
        {
            if (!VerifyUser())
                return;
            if (callback != null)
                callback(m_Achievements.ToArray());
        }

        /// <summary>A new achievement to report.</summary>
        public IAchievement CreateAchievement()
        {
            return new Achievement();
        }

        /// <summary>Records a score on a leaderboard.</summary>
        /// <param name="score">the score</param>
        /// <param name="board">the leaderboard's id</param>
        /// <param name="callback">told whether it was recorded</param>
        public void ReportScore(long score, string board, Action<bool> callback)
        {
            if (!VerifyUser())
                return;
            foreach (Leaderboard current in m_Leaderboards)
            {
                if (current.id != board)
                    continue;
                List<Score> scores = new List<Score>();
                foreach (IScore existing in current.scores)
                    scores.Add((Score)existing);
                scores.Add(new Score(board, score, localUser.id, DateTime.Now, score + " points", 0));
                current.SetScores(scores.ToArray());
                if (callback != null)
                    callback(true);
                return;
            }
            Debug.LogError(kLeaderboardNotFound);
            if (callback != null)
                callback(false);
        }

        /// <summary>Gives the recorded scores of a leaderboard.</summary>
        /// <param name="leaderboardID">the leaderboard's id</param>
        /// <param name="callback">given the scores</param>
        public void LoadScores(string leaderboardID, Action<IScore[]> callback)
        {
            if (!VerifyUser())
                return;
            foreach (Leaderboard current in m_Leaderboards)
            {
                if (current.id != leaderboardID)
                    continue;
                SortScores(current);
                if (callback != null)
                    callback(current.scores);
                return;
            }
            Debug.LogError(kLeaderboardNotFound);
            if (callback != null)
                callback(new Score[0]);
        }

        /// <summary>A new leaderboard to load.</summary>
        public ILeaderboard CreateLeaderboard()
        {
            return new Leaderboard();
        }

        /// <summary>Does nothing: the offline platform has no screens.</summary>
        public void ShowAchievementsUI()
        {
            Debug.Log("The offline platform has no achievements screen");
        }

        /// <summary>Does nothing: the offline platform has no screens.</summary>
        public void ShowLeaderboardUI()
        {
            Debug.Log("The offline platform has no leaderboard screen");
        }

        /// <summary>Fills a leaderboard with its recorded scores.</summary>
        /// <param name="board">the leaderboard</param>
        /// <param name="callback">told whether it succeeded</param>
        public void LoadScores(ILeaderboard board, Action<bool> callback)
        {
            if (!VerifyUser())
                return;
            Leaderboard thisBoard = (Leaderboard)board;
            foreach (Leaderboard current in m_Leaderboards)
            {
                if (current.id != thisBoard.id)
                    continue;
                thisBoard.SetTitle(current.title);
                thisBoard.SetScores(current.scores);
                thisBoard.SetMaxRange((uint)current.scores.Length);
            }
            SortScores(thisBoard);
            SetLocalPlayerScore(thisBoard);
            if (callback != null)
                callback(true);
        }

        /// <summary>Always false: the offline platform answers at once.</summary>
        /// <param name="board">the leaderboard</param>
        public bool GetLoading(ILeaderboard board)
        {
            if (!VerifyUser())
                return false;
            return ((Leaderboard)board).storedLoading;
        }

        // Ranks by value, highest first; the board's own array keeps its order.
        void SortScores(Leaderboard board)
        {
            List<Score> scores = new List<Score>();
            foreach (IScore score in board.scores)
                scores.Add((Score)score);
            if (s_ScoreComparison == null)
                s_ScoreComparison = (a, b) => b.value.CompareTo(a.value);
            scores.Sort(s_ScoreComparison);
            for (int i = 0; i < scores.Count; ++i)
                scores[i].SetRank(i + 1);
        }

        void SetLocalPlayerScore(Leaderboard board)
        {
            foreach (IScore score in board.scores)
            {
                if (score.userID == localUser.id)
                {
                    board.SetLocalUserScore(score);
                    break;
                }
            }
        }

        bool VerifyUser()
        {
            if (localUser.authenticated)
                return true;
            Debug.LogError(kNotAuthenticated);
            return false;
        }

        void PopulateStaticData()
        {
            m_Friends.Add(new UserProfile("Fred", "1001", true, UserState.Online, m_DefaultTexture));
            m_Friends.Add(new UserProfile("Julia", "1002", true, UserState.Online, m_DefaultTexture));
            m_Friends.Add(new UserProfile("Jeff", "1003", true, UserState.Online, m_DefaultTexture));
            m_Users.Add(new UserProfile("Sam", "1004", false, UserState.Offline, m_DefaultTexture));
            m_Users.Add(new UserProfile("Max", "1005", false, UserState.Offline, m_DefaultTexture));
            m_AchievementDescriptions.Add(new AchievementDescription("Achievement01", "First achievement", m_DefaultTexture, "Got the first achievement",
                                                                     "Get the first achievement", false, 10));
            m_AchievementDescriptions.Add(new AchievementDescription("Achievement02", "Second achievement", m_DefaultTexture, "Got the second achievement",
                                                                     "Get the second achievement", false, 20));
            m_AchievementDescriptions.Add(new AchievementDescription("Achievement03", "Third achievement", m_DefaultTexture, "Got the third achievement",
                                                                     "Get the third achievement", false, 15));
            Leaderboard board = new Leaderboard();
            board.SetTitle("High Scores");
            board.id = "Leaderboard01";
            DateTime yesterday = DateTime.Now.AddDays(-1);
            board.SetScores(new Score[] {
                new Score("Leaderboard01", 300, "1001", yesterday, "300 points", 1),
                new Score("Leaderboard01", 255, "1002", yesterday, "255 points", 2),
                new Score("Leaderboard01", 55, "1003", yesterday, "55 points", 3),
                new Score("Leaderboard01", 10, "1004", yesterday, "10 points", 4),
            });
            m_Leaderboards.Add(board);
        }

        // White where x AND y is above 0, else grey.
        Texture2D CreateDummyTexture(int width, int height)
        {
            Texture2D texture = new Texture2D(width, height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    texture.SetPixel(x, y, (x & y) > 0 ? Color.white : Color.gray);
            texture.Apply();
            return texture;
        }
    }
}
