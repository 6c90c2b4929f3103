using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // Device facts and the backup flag of files.
    public sealed class iPhone
    {
        public static extern iPhoneGeneration generation
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void SetNoBackupFlag(string path);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void ResetNoBackupFlag(string path);
    }
}
