namespace VornaEngine.SocialPlatforms.Impl
{
    /// <summary>What an achievement is: its title, texts, image and points.</summary>
    public class AchievementDescription : IAchievementDescription
    {
        string m_Title;
        Texture2D m_Image;
        string m_AchievedDescription;
        string m_UnachievedDescription;
        bool m_Hidden;
        int m_Points;

        /// <summary>A description with every value given.</summary>
        /// <param name="id">the achievement's id</param>
        /// <param name="title">its title</param>
        /// <param name="image">its image</param>
        /// <param name="achievedDescription">the text once done</param>
        /// <param name="unachievedDescription">the text before</param>
        /// <param name="hidden">whether it is hidden until done</param>
        /// <param name="points">the points it gives</param>
        public AchievementDescription(string id, string title, Texture2D image, string achievedDescription, string unachievedDescription, bool hidden, int points)
        {
            this.id = id;
            m_Title = title;
            m_Image = image;
            m_AchievedDescription = achievedDescription;
            m_UnachievedDescription = unachievedDescription;
            m_Hidden = hidden;
            m_Points = points;
        }

        /// <summary>The description's values as one line of text.</summary>
        public override string ToString()
        {
            string s = UserProfile.kSeparator;
            return id + s + title + s + achievedDescription + s + unachievedDescription + s + points + s + hidden;
        }

        /// <summary>Sets the image.</summary>
        /// <param name="image">the image</param>
        public void SetImage(Texture2D image) { m_Image = image; }

        /// <summary>The achievement's id.</summary>
        public string id { get; set; }
        /// <summary>Its title.</summary>
        public string title { get { return m_Title; } }
        /// <summary>Its image.</summary>
        public Texture2D image { get { return m_Image; } }
        /// <summary>The text shown once it is done.</summary>
        public string achievedDescription { get { return m_AchievedDescription; } }
        /// <summary>The text shown before it is done.</summary>
        public string unachievedDescription { get { return m_UnachievedDescription; } }
        /// <summary>Whether it is hidden until done.</summary>
        public bool hidden { get { return m_Hidden; } }
        /// <summary>The points it gives.</summary>
        public int points { get { return m_Points; } }
    }
}
