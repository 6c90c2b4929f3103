// The bridge that logs each call and answers from built-in sample texts.
public class SimulatedPlatformBridge : PlatformBridge
{
}
