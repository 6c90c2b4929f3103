namespace VornaEngine
{
    /// <summary>How the device reaches the internet, under the platform's older name.</summary>
    public enum iPhoneNetworkReachability
    {
        /// <summary>It cannot.</summary>
        NotReachable = 0,
        /// <summary>Through the mobile carrier's data network.</summary>
        ReachableViaCarrierDataNetwork = 1,
        /// <summary>Through Wi-Fi.</summary>
        ReachableViaWiFiNetwork = 2,
    }
}
