using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using VornaEngine.SocialPlatforms.Impl;

namespace VornaEngine.SocialPlatforms.GameCenter
{
    /// <summary>
    /// The social platform over the engine's Game Center service. Each request keeps the latest
    /// callback of its kind; the service answers through the static entry points below, by name.
    /// </summary>
    public partial class GameCenterPlatform : ISocialPlatform
    {
        const string kNotAuthenticated = "Not authenticated: the local user must sign in first";

        static Action<bool> s_AuthenticateCallback;
        static Action<bool> s_FriendsCallback;
        static Action<IAchievementDescription[]> s_AchievementDescriptionLoaderCallback;
        static Action<IAchievement[]> s_AchievementLoaderCallback;
        static Action<bool> s_ProgressCallback;
        static Action<bool> s_ScoreCallback;
        static Action<IScore[]> s_ScoreLoaderCallback;
        static Action<bool> s_LeaderboardCallback;
        static Action<IUserProfile[]> s_UsersCallback;
        static Action<bool> s_ResetAchievements;
        static AchievementDescription[] s_adCache = new AchievementDescription[0];
        static UserProfile[] s_friends = new UserProfile[0];
        static UserProfile[] s_users = new UserProfile[0];
        static LocalUser m_LocalUser;
        static List<GcLeaderboard> m_GcBoards = new List<GcLeaderboard>();

        /// <summary>The local player.</summary>
        public ILocalUser localUser
        {
            get
            {
                if (m_LocalUser == null)
                    m_LocalUser = new LocalUser();
                if (Internal_Authenticated() && m_LocalUser.id == UserProfile.kPlaceholderID)
                    RefreshLocalUser();
                return m_LocalUser;
            }
        }

        /// <summary>Loads the profiles of users by id.</summary>
        /// <param name="userIDs">the ids</param>
        /// <param name="callback">given the profiles</param>
        public void LoadUsers(string[] userIDs, Action<IUserProfile[]> callback)
        {
            if (!RequireAuthenticated())
            {
                callback(new UserProfile[0]);
                return;
            }
            s_UsersCallback = callback;
            Internal_LoadUsers(userIDs);
        }

        /// <summary>Reports progress of an achievement.</summary>
        /// <param name="id">the achievement's id</param>
        /// <param name="progress">from 0 to 100</param>
        /// <param name="callback">told whether the report succeeded</param>
        public void ReportProgress(string id, double progress, Action<bool> callback)
        {
            if (!RequireAuthenticated())
            {
                callback(false);
                return;
            }
            s_ProgressCallback = callback;
            Internal_ReportProgress(id, progress);
        }

        /// <summary>Loads the descriptions of every achievement.</summary>
        /// <param name="callback">given the descriptions</param>
        public void LoadAchievementDescriptions(Action<IAchievementDescription[]> callback)
        {
            if (!RequireAuthenticated())
            {
                callback(new AchievementDescription[0]);
                return;
            }
            s_AchievementDescriptionLoaderCallback = callback;
            Internal_LoadAchievementDescriptions();
        }

        /// <summary>Loads the local player's achievements.</summary>
        /// <param name="callback">given the achievements</param>
        public void LoadAchievements(Action<IAchievement[]> callback)
        {
            if (!RequireAuthenticated())
            {
                callback(new Achievement[0]);
                return;
            }
            s_AchievementLoaderCallback = callback;
            Internal_LoadAchievements();
        }

        /// <summary>A new achievement to report.</summary>
        public IAchievement CreateAchievement()
        {
            return new Achievement();
        }

        /// <summary>Reports a score to a leaderboard.</summary>
        /// <param name="score">the score</param>
        /// <param name="board">the leaderboard's id</param>
        /// <param name="callback">told whether the report succeeded</param>
        public void ReportScore(long score, string board, Action<bool> callback)
        {
            if (!RequireAuthenticated())
            {
                callback(false);
                return;
            }
            s_ScoreCallback = callback;
            Internal_ReportScore(score, board);
        }

        /// <summary>Loads the scores of a leaderboard.</summary>
        /// <param name="category">the leaderboard's id</param>
        /// <param name="callback">given the scores</param>
        public void LoadScores(string category, Action<IScore[]> callback)
        {
            if (!RequireAuthenticated())
            {
                callback(new Score[0]);
                return;
            }
            s_ScoreLoaderCallback = callback;
            Internal_LoadScores(category);
        }

        /// <summary>A new leaderboard to load.</summary>
        public ILeaderboard CreateLeaderboard()
        {
            return new Leaderboard();
        }

        /// <summary>Shows the platform's achievements screen.</summary>
        public void ShowAchievementsUI()
        {
            Internal_ShowAchievementsUI();
        }

        /// <summary>Shows the platform's leaderboard screen.</summary>
        public void ShowLeaderboardUI()
        {
            Internal_ShowLeaderboardUI();
        }

        /// <summary>Signs the local player in.</summary>
        /// <param name="user">the local user</param>
        /// <param name="callback">told whether it succeeded</param>
        public void Authenticate(ILocalUser user, Action<bool> callback)
        {
            s_AuthenticateCallback = callback;
            Internal_Authenticate();
        }

        /// <summary>Loads the local player's friends.</summary>
        /// <param name="user">the local user</param>
        /// <param name="callback">told whether it succeeded</param>
        public void LoadFriends(ILocalUser user, Action<bool> callback)
        {
            s_FriendsCallback = callback;
            Internal_LoadFriends();
        }

        /// <summary>Loads a leaderboard's scores into it; fails at once when the player is not signed in.</summary>
        /// <param name="board">the leaderboard</param>
        /// <param name="callback">told whether it succeeded</param>
        public void LoadScores(ILeaderboard board, Action<bool> callback)
        {
            if (!RequireAuthenticated())
            {
                callback(false);
                return;
            }
            s_LeaderboardCallback = callback;
            Leaderboard genericBoard = (Leaderboard)board;
            GcLeaderboard gcBoard = new GcLeaderboard(genericBoard);
            m_GcBoards.Add(gcBoard);
            if (genericBoard.GetUserFilter().Length > 0)
                gcBoard.Internal_LoadScoresWithUsers(board.id, (int)board.timeScope, genericBoard.GetUserFilter());
            else
                gcBoard.Internal_LoadScores(board.id, board.range.from, board.range.count, (int)board.userScope, (int)board.timeScope);
        }

        /// <summary>Whether a leaderboard is loading; false when the player is not signed in.</summary>
        /// <param name="board">the leaderboard</param>
        public bool GetLoading(ILeaderboard board)
        {
            if (!RequireAuthenticated())
                return false;
            foreach (GcLeaderboard gcBoard in m_GcBoards)
                if (gcBoard.Contains((Leaderboard)board))
                    return gcBoard.Loading();
            return false;
        }

        /// <summary>Resets every achievement of the local player.</summary>
        /// <param name="callback">told whether it succeeded</param>
        public static void ResetAllAchievements(Action<bool> callback)
        {
            s_ResetAchievements = callback;
            Internal_ResetAllAchievements();
        }

        /// <summary>Whether the platform shows its banner when an achievement is done.</summary>
        /// <param name="value">whether it shows</param>
        public static void ShowDefaultAchievementBanner(bool value)
        {
            Internal_ShowDefaultAchievementBanner(value);
        }

        bool RequireAuthenticated()
        {
            if (localUser.authenticated)
                return true;
            Debug.Log(kNotAuthenticated);
            return false;
        }

        static void RefreshLocalUser()
        {
            if (m_LocalUser == null)
                m_LocalUser = new LocalUser();
            m_LocalUser.SetAuthenticated(Internal_Authenticated());
            m_LocalUser.SetUserName(Internal_UserName());
            m_LocalUser.SetUserID(Internal_UserID());
            m_LocalUser.SetUnderage(Internal_Underage());
            m_LocalUser.SetImage(Internal_UserImage());
        }

        static void ResizeProfileArray(ref UserProfile[] array, int size)
        {
            if (array == null || array.Length != size)
                array = new UserProfile[size];
        }

        static void SetProfileImage(ref UserProfile[] array, Texture2D texture, int number)
        {
            if (array == null || number < 0 || number >= array.Length || array[number] == null)
            {
                Debug.Log("Failed to set the user image: its index is out of range");
                Debug.Log("The image is dropped");
                return;
            }
            array[number].SetImage(texture);
        }

        // Entry points the service calls by name.
        static void AuthenticateCallbackWrapper(int result)
        {
            if (s_AuthenticateCallback == null)
                return;
            RefreshLocalUser();
            s_AuthenticateCallback(result == 1);
        }

        static void ClearAchievementDescriptions(int size)
        {
            if (s_adCache == null || s_adCache.Length != size)
                s_adCache = new AchievementDescription[size];
        }

        static void SetAchievementDescription(GcAchievementDescriptionData data, int number)
        {
            if (s_adCache == null || number < 0 || number >= s_adCache.Length)
            {
                Debug.Log("Achievement description dropped: its index is out of range");
                return;
            }
            s_adCache[number] = data.ToAchievementDescription();
        }

        static void SetAchievementDescriptionImage(Texture2D texture, int number)
        {
            if (s_adCache == null || number < 0 || number >= s_adCache.Length || s_adCache[number] == null)
            {
                Debug.Log("Achievement description image dropped: its index is out of range");
                return;
            }
            s_adCache[number].SetImage(texture);
        }

        static void TriggerAchievementDescriptionCallback()
        {
            if (s_AchievementDescriptionLoaderCallback == null || s_adCache == null)
                return;
            if (s_adCache.Length == 0)
                Debug.Log("No achievement descriptions returned");
            s_AchievementDescriptionLoaderCallback(s_adCache);
        }

        static void ClearFriends(int size) { ResizeProfileArray(ref s_friends, size); }
        static void SetFriends(GcUserProfileData data, int number) { data.StoreAt(ref s_friends, number); }
        static void SetFriendImage(Texture2D texture, int number) { SetProfileImage(ref s_friends, texture, number); }

        static void TriggerFriendsCallbackWrapper(int result)
        {
            if (s_friends != null)
            {
                if (m_LocalUser == null)
                    m_LocalUser = new LocalUser();
                m_LocalUser.SetFriends(s_friends);
            }
            if (s_FriendsCallback != null)
                s_FriendsCallback(result == 1);
        }

        static void ClearUsers(int size) { ResizeProfileArray(ref s_users, size); }
        static void SetUser(GcUserProfileData data, int number) { data.StoreAt(ref s_users, number); }
        static void SetUserImage(Texture2D texture, int number) { SetProfileImage(ref s_users, texture, number); }

        static void TriggerUsersCallbackWrapper()
        {
            if (s_UsersCallback != null)
                s_UsersCallback(s_users);
        }

        static void AchievementCallbackWrapper(GcAchievementData[] result)
        {
            if (s_AchievementLoaderCallback == null)
                return;
            if (result.Length == 0)
                Debug.Log("No achievements returned");
            Achievement[] achievements = new Achievement[result.Length];
            for (int i = 0; i < result.Length; ++i)
                achievements[i] = result[i].ToAchievement();
            s_AchievementLoaderCallback(achievements);
        }

        static void ScoreLoaderCallbackWrapper(GcScoreData[] result)
        {
            if (s_ScoreLoaderCallback == null)
                return;
            Score[] scores = new Score[result.Length];
            for (int i = 0; i < result.Length; ++i)
                scores[i] = result[i].ToScore();
            s_ScoreLoaderCallback(scores);
        }

        static void ProgressCallbackWrapper(bool success)
        {
            if (s_ProgressCallback != null)
                s_ProgressCallback(success);
        }

        static void ScoreCallbackWrapper(bool success)
        {
            if (s_ScoreCallback != null)
                s_ScoreCallback(success);
        }

        static void LeaderboardCallbackWrapper(bool success)
        {
            if (s_LeaderboardCallback != null)
                s_LeaderboardCallback(success);
        }

        static void TriggerResetAchievementCallback(bool success)
        {
            if (s_ResetAchievements != null)
                s_ResetAchievements(success);
        }
    }
}
