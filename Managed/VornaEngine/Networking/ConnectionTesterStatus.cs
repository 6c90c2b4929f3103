namespace VornaEngine
{
    /// <summary>What the connection test found about reaching this machine.</summary>
    public enum ConnectionTesterStatus
    {
        /// <summary>The test failed.</summary>
        Error = -2,
        /// <summary>The test has not finished.</summary>
        Undetermined = -1,
        /// <summary>The public address can be connected to.</summary>
        PublicIPIsConnectable = 2,
        /// <summary>The public address is reachable but the port is blocked.</summary>
        PublicIPPortBlocked = 3,
        /// <summary>The public address is reachable but no server runs to test against.</summary>
        PublicIPNoServerStarted = 4,
        /// <summary>Behind a port-restricted NAT: punch-through works with most peers.</summary>
        LimitedNATPunchthroughPortRestricted = 5,
        /// <summary>Behind a symmetric NAT: punch-through fails with other restricted peers.</summary>
        LimitedNATPunchthroughSymmetric = 6,
        /// <summary>Behind a full-cone NAT: punch-through works.</summary>
        NATpunchthroughFullCone = 7,
        /// <summary>Behind an address-restricted NAT: punch-through works.</summary>
        NATpunchthroughAddressRestrictedCone = 8,
    }
}
