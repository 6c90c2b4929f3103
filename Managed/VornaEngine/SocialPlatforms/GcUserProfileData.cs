using System.Runtime.InteropServices;
using VornaEngine.SocialPlatforms.Impl;

namespace VornaEngine.SocialPlatforms.GameCenter
{
    /// <summary>The records the engine's Game Center service fills field by field, in this order.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct GcUserProfileData
    {
        /// <summary>The user's name.</summary>
        public string userName;
        /// <summary>The user's id.</summary>
        public string userID;
        /// <summary>1 when the user is a friend.</summary>
        public int isFriend;
        /// <summary>The user's picture.</summary>
        public Texture2D image;

        /// <summary>The record as an offline UserProfile.</summary>
        public UserProfile ToUserProfile()
        {
            return new UserProfile(userName, userID, isFriend == 1, UserState.Offline, image);
        }

        /// <summary>Stores the record as a profile at an index of the array; logs and stores nothing when the index is outside it.</summary>
        /// <param name="array">the array</param>
        /// <param name="number">the index</param>
        public void StoreAt(ref UserProfile[] array, int number)
        {
            if (array == null || number < 0 || number >= array.Length)
            {
                Debug.Log("Failed to store the user profile: its index is out of range");
                return;
            }
            array[number] = ToUserProfile();
        }
    }
}
