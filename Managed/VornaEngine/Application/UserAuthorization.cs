namespace VornaEngine
{
    public enum UserAuthorization
    {
        WebCam = 1,
        Microphone = 2,
    }
}
