namespace VornaEngine
{
    // A target under the mouse and the camera it was found through.
    internal struct MouseHitRecord
    {
        public GameObject target;
        public Camera camera;

        public MouseHitRecord(GameObject target, Camera camera)
        {
            this.target = target;
            this.camera = camera;
        }

        // Only while both are alive.
        public static implicit operator bool(MouseHitRecord record)
        {
            return record.target != null && record.camera != null;
        }

        public static bool Matches(MouseHitRecord a, MouseHitRecord b)
        {
            if (a.target == b.target)
                return a.camera == b.camera;
            return false;
        }

        public void Send(string message)
        {
            target.SendMessage(message, null, (MessageOptions)1);
        }
    }
}
