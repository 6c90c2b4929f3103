using System;

namespace VornaEngine.SocialPlatforms
{
    /// <summary>An achievement of the local user.</summary>
    public interface IAchievement
    {
        /// <summary>Reports the progress to the active platform.</summary>
        /// <param name="callback">told whether the report succeeded</param>
        void ReportProgress(Action<bool> callback);
        /// <summary>The achievement's id.</summary>
        string id { get; set; }
        /// <summary>The progress, from 0 to 100.</summary>
        double percentCompleted { get; set; }
        /// <summary>Whether it is done.</summary>
        bool completed { get; }
        /// <summary>Whether it is hidden until done.</summary>
        bool hidden { get; }
        /// <summary>When progress was last reported.</summary>
        DateTime lastReportedDate { get; }
    }
}
