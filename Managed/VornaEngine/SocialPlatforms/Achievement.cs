using System;

namespace VornaEngine.SocialPlatforms.Impl
{
    /// <summary>An achievement of the local user and how far it is.</summary>
    public class Achievement : IAchievement
    {
        internal const string kPlaceholderID = "unknown";

        bool m_Completed;
        bool m_Hidden;
        DateTime m_LastReportedDate;

        /// <summary>An achievement with every value given.</summary>
        /// <param name="id">its id</param>
        /// <param name="percentCompleted">from 0 to 100</param>
        /// <param name="completed">whether it is done</param>
        /// <param name="hidden">whether it is hidden until done</param>
        /// <param name="lastReportedDate">when progress was last reported</param>
        public Achievement(string id, double percentCompleted, bool completed, bool hidden, DateTime lastReportedDate)
        {
            this.id = id;
            this.percentCompleted = percentCompleted;
            m_Completed = completed;
            m_Hidden = hidden;
            m_LastReportedDate = lastReportedDate;
        }

        /// <summary>An achievement not yet done, with its progress.</summary>
        /// <param name="id">its id</param>
        /// <param name="percent">from 0 to 100</param>
        public Achievement(string id, double percent)
        {
            this.id = id;
            percentCompleted = percent;
            m_Hidden = false;
            m_Completed = false;
            m_LastReportedDate = DateTime.MinValue;
        }

        /// <summary>A placeholder achievement without progress.</summary>
        public Achievement() : this(kPlaceholderID, 0.0)
        {
        }

        /// <summary>The achievement's values as one line of text.</summary>
        public override string ToString()
        {
            string s = UserProfile.kSeparator;
            return id + s + percentCompleted + s + completed + s + hidden + s + lastReportedDate;
        }

        /// <summary>Reports the progress to the active platform.</summary>
        /// <param name="callback">told whether the report succeeded</param>
        public void ReportProgress(Action<bool> callback)
        {
            ActivePlatform.Instance.ReportProgress(id, percentCompleted, callback);
        }

        /// <summary>Sets whether it is done.</summary>
        /// <param name="value">whether it is done</param>
        public void SetCompleted(bool value) { m_Completed = value; }
        /// <summary>Sets whether it is hidden.</summary>
        /// <param name="value">whether it is hidden</param>
        public void SetHidden(bool value) { m_Hidden = value; }
        /// <summary>Sets when progress was last reported.</summary>
        /// <param name="date">the moment</param>
        public void SetLastReportedDate(DateTime date) { m_LastReportedDate = date; }

        /// <summary>The achievement's id.</summary>
        public string id { get; set; }
        /// <summary>The progress, from 0 to 100.</summary>
        public double percentCompleted { get; set; }
        /// <summary>Whether it is done.</summary>
        public bool completed { get { return m_Completed; } }
        /// <summary>Whether it is hidden until done.</summary>
        public bool hidden { get { return m_Hidden; } }
        /// <summary>When progress was last reported.</summary>
        public DateTime lastReportedDate { get { return m_LastReportedDate; } }
    }
}
