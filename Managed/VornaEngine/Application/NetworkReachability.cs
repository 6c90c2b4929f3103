namespace VornaEngine
{
    /// <summary>How the device reaches the internet.</summary>
    public enum NetworkReachability
    {
        /// <summary>It cannot.</summary>
        NotReachable = 0,
        /// <summary>Through the mobile carrier's data network.</summary>
        ReachableViaCarrierDataNetwork = 1,
        /// <summary>Through Wi-Fi or cable.</summary>
        ReachableViaLocalAreaNetwork = 2,
    }
}
