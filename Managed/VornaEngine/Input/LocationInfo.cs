using System.Runtime.InteropServices;

namespace VornaEngine
{
    /// <summary>The platform's location record, field for field.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct LocationInfo
    {
        private double m_Timestamp;
        private float m_Latitude;
        private float m_Longitude;
        private float m_Altitude;
        private float m_HorizontalAccuracy;
        private float m_VerticalAccuracy;

        /// <summary>When the location was found, in seconds since 1970.</summary>
        public double timestamp { get { return m_Timestamp; } }
        /// <summary>The latitude, in degrees.</summary>
        public float latitude { get { return m_Latitude; } }
        /// <summary>The longitude, in degrees.</summary>
        public float longitude { get { return m_Longitude; } }
        /// <summary>The altitude, in metres.</summary>
        public float altitude { get { return m_Altitude; } }
        /// <summary>The horizontal accuracy, in metres.</summary>
        public float horizontalAccuracy { get { return m_HorizontalAccuracy; } }
        /// <summary>The vertical accuracy, in metres.</summary>
        public float verticalAccuracy { get { return m_VerticalAccuracy; } }
    }
}
