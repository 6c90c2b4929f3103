using System;
using VornaEngine;

namespace ExportScripts
{
    // The texture calls of downloads, as scripts make them.
    public static class WWWTextureCalls
    {
        public static Texture2D Texture(WWW www, bool nonReadable) { return nonReadable ? www.textureNonReadable : www.texture; }
        public static void LoadInto(WWW www, Texture2D texture) { www.LoadImageIntoTexture(texture); }

        // The outcome of each texture call on a disposed download, one line each.
        public static string AfterDispose(WWW www, Texture2D texture)
        {
            www.Dispose();
            return CallText.Outcome(() => www.texture) + "\n" + CallText.Outcome(() => www.textureNonReadable) + "\n" +
                   CallText.Outcome(() => { www.LoadImageIntoTexture(texture); return "returned"; });
        }

        public static string LoadIntoNothing(WWW www)
        {
            return CallText.Outcome(() => { www.LoadImageIntoTexture(null); return "returned"; });
        }
    }
}
