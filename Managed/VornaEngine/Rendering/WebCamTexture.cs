using System.Runtime.CompilerServices;

namespace VornaEngine
{
    /// <summary>A texture fed by a camera of the device.</summary>
    public sealed partial class WebCamTexture : Texture
    {
        /// <summary>A texture of a named camera at a size and frame rate.</summary>
        /// <param name="deviceName">the camera's name</param>
        /// <param name="requestedWidth">the width asked for</param>
        /// <param name="requestedHeight">the height asked for</param>
        /// <param name="requestedFPS">the frame rate asked for</param>
        public WebCamTexture(string deviceName, int requestedWidth, int requestedHeight, int requestedFPS)
        {
            Internal_CreateWebCamTexture(this, deviceName, requestedWidth, requestedHeight, requestedFPS);
        }

        /// <summary>A texture of a named camera at a size.</summary>
        /// <param name="deviceName">the camera's name</param>
        /// <param name="requestedWidth">the width asked for</param>
        /// <param name="requestedHeight">the height asked for</param>
        public WebCamTexture(string deviceName, int requestedWidth, int requestedHeight)
        {
            Internal_CreateWebCamTexture(this, deviceName, requestedWidth, requestedHeight, 0);
        }

        /// <summary>A texture of a named camera.</summary>
        /// <param name="deviceName">the camera's name</param>
        public WebCamTexture(string deviceName)
        {
            Internal_CreateWebCamTexture(this, deviceName, 0, 0, 0);
        }

        /// <summary>A texture of the first camera at a size and frame rate.</summary>
        /// <param name="requestedWidth">the width asked for</param>
        /// <param name="requestedHeight">the height asked for</param>
        /// <param name="requestedFPS">the frame rate asked for</param>
        public WebCamTexture(int requestedWidth, int requestedHeight, int requestedFPS)
        {
            Internal_CreateWebCamTexture(this, "", requestedWidth, requestedHeight, requestedFPS);
        }

        /// <summary>A texture of the first camera at a size.</summary>
        /// <param name="requestedWidth">the width asked for</param>
        /// <param name="requestedHeight">the height asked for</param>
        public WebCamTexture(int requestedWidth, int requestedHeight)
        {
            Internal_CreateWebCamTexture(this, "", requestedWidth, requestedHeight, 0);
        }

        /// <summary>A texture of the first camera.</summary>
        public WebCamTexture()
        {
            Internal_CreateWebCamTexture(this, "", 0, 0, 0);
        }

        /// <summary>Starts the camera.</summary>
        public void Play()
        {
            INTERNAL_CALL_Play(this);
        }

        /// <summary>Pauses the camera.</summary>
        public void Pause()
        {
            INTERNAL_CALL_Pause(this);
        }

        /// <summary>Stops the camera.</summary>
        public void Stop()
        {
            INTERNAL_CALL_Stop(this);
        }

        /// <summary>A pixel of the latest frame.</summary>
        /// <param name="x">the column</param>
        /// <param name="y">the row</param>
        public Color GetPixel(int x, int y)
        {
            Color result;
            GetPixel(x, y, out result);
            return result;
        }

        /// <summary>The pixels of the latest frame.</summary>
        public Color[] GetPixels()
        {
            return GetPixels(0, 0, width, height);
        }

        /// <summary>The pixels of the latest frame as 32-bit colours.</summary>
        public Color32[] GetPixels32()
        {
            return GetPixels32(null);
        }
    }
}
