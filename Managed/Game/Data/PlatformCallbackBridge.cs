// The bridge that turns the platform layer's callback texts into records and events.
public class PlatformCallbackBridge : PlatformBridge
{
}
