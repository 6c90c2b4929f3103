using System.Runtime.CompilerServices;

namespace VornaEngine
{
    // A texture fed by a camera of the device.
    public sealed partial class WebCamTexture : Texture
    {
        public WebCamTexture(string deviceName, int requestedWidth, int requestedHeight, int requestedFPS)
        {
            Internal_CreateWebCamTexture(this, deviceName, requestedWidth, requestedHeight, requestedFPS);
        }

        public WebCamTexture(string deviceName, int requestedWidth, int requestedHeight)
        {
            Internal_CreateWebCamTexture(this, deviceName, requestedWidth, requestedHeight, 0);
        }

        public WebCamTexture(string deviceName)
        {
            Internal_CreateWebCamTexture(this, deviceName, 0, 0, 0);
        }

        public WebCamTexture(int requestedWidth, int requestedHeight, int requestedFPS)
        {
            Internal_CreateWebCamTexture(this, "", requestedWidth, requestedHeight, requestedFPS);
        }

        public WebCamTexture(int requestedWidth, int requestedHeight)
        {
            Internal_CreateWebCamTexture(this, "", requestedWidth, requestedHeight, 0);
        }

        public WebCamTexture()
        {
            Internal_CreateWebCamTexture(this, "", 0, 0, 0);
        }

        public void Play()
        {
            INTERNAL_CALL_Play(this);
        }

        public void Pause()
        {
            INTERNAL_CALL_Pause(this);
        }

        public void Stop()
        {
            INTERNAL_CALL_Stop(this);
        }

        public Color GetPixel(int x, int y)
        {
            Color result;
            GetPixel(x, y, out result);
            return result;
        }

        public Color[] GetPixels()
        {
            return GetPixels(0, 0, width, height);
        }

        public Color32[] GetPixels32()
        {
            return GetPixels32(null);
        }
    }
}
