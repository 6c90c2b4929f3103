using System.Runtime.InteropServices;
using VornaEngine.SocialPlatforms.Impl;

namespace VornaEngine.SocialPlatforms.GameCenter
{
    // The records the engine's Game Center service fills field by field, in this order.
    [StructLayout(LayoutKind.Sequential)]
    public struct GcUserProfileData
    {
        public string userName;
        public string userID;
        public int isFriend;
        public Texture2D image;

        public UserProfile ToUserProfile()
        {
            return new UserProfile(userName, userID, isFriend == 1, UserState.Offline, image);
        }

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
