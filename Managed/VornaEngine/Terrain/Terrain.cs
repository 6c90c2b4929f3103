using System.Collections.Generic;

namespace VornaEngine
{
    public sealed class Terrain : MonoBehaviour
    {
        class CameraRenderers
        {
            public Camera camera;
            public TerrainRenderer terrainRenderer;
            public TreeRenderer treeRenderer;
            public DetailRenderer detailRenderer;
            public int lastUsedFrame;
        }

        const string kTerrainObjectName = "Terrain";

        [SerializeField]
        TerrainData m_TerrainData;
        [SerializeField]
        Terrain m_LeftNeighbor;
        [SerializeField]
        Terrain m_RightNeighbor;
        [SerializeField]
        Terrain m_BottomNeighbor;
        [SerializeField]
        Terrain m_TopNeighbor;
        List<CameraRenderers> renderers;
        [SerializeField]
        float m_TreeViewDistance;
        [SerializeField]
        float m_TreeBillboardStart;
        [SerializeField]
        float m_TreeFadeLength;
        [SerializeField]
        int m_MaxFullDetailTrees;
        [SerializeField]
        float m_DetailViewDistance;
        [SerializeField]
        float m_DetailDensity;
        [SerializeField]
        float m_PixelErrorTolerance;
        [SerializeField]
        float m_BasemapDistance;
        [SerializeField]
        int m_LodLevelLimit;
        [SerializeField]
        bool m_CastShadows;
        [SerializeField]
        int m_LightmapIndex;
        [SerializeField]
        int m_LightmapSize;
        [SerializeField]
        bool m_DrawTreesAndDetails;
        Vector3 lastPosition;
        TerrainDrawFlags m_DrawFlags;
        int pendingChanges;

        static List<Terrain> activeTerrains;
        static List<Terrain> culledTerrains;
        static Terrain s_ActiveTerrain;

        static Terrain()
        {
            activeTerrains = new List<Terrain>();
            culledTerrains = new List<Terrain>();
        }

        public Terrain()
        {
            renderers = new List<CameraRenderers>();
            m_TreeViewDistance = 5000.0f;
            m_TreeBillboardStart = 50.0f;
            m_TreeFadeLength = 5.0f;
            m_MaxFullDetailTrees = 50;
            m_DetailViewDistance = 80.0f;
            m_DetailDensity = 1.0f;
            m_PixelErrorTolerance = 5.0f;
            m_BasemapDistance = 1000.0f;
            m_LodLevelLimit = 0;
            m_CastShadows = true;
            m_LightmapIndex = -1;
            m_LightmapSize = 1024;
            m_DrawTreesAndDetails = true;
            lastPosition = new Vector3(0, 0, 0);
            m_DrawFlags = TerrainDrawFlags.All;
            pendingChanges = 0;
        }

        public TerrainData terrainData { get { return m_TerrainData; } set { m_TerrainData = value; } }
        public float treeViewDistance { get { return m_TreeViewDistance; } set { m_TreeViewDistance = value; } }
        public float treeBillboardStart { get { return m_TreeBillboardStart; } set { m_TreeBillboardStart = value; } }
        public float treeFadeLength { get { return m_TreeFadeLength; } set { m_TreeFadeLength = value; } }
        public int maxFullDetailTrees { get { return m_MaxFullDetailTrees; } set { m_MaxFullDetailTrees = value; } }
        public float detailViewDistance { get { return m_DetailViewDistance; } set { m_DetailViewDistance = value; } }
        public float pixelErrorTolerance { get { return m_PixelErrorTolerance; } set { m_PixelErrorTolerance = value; } }
        public int lodLevelLimit { get { return m_LodLevelLimit; } set { m_LodLevelLimit = value; } }
        public float basemapDistance { get { return m_BasemapDistance; } set { m_BasemapDistance = value; } }
        public float splatDistance { get { return m_BasemapDistance; } set { m_BasemapDistance = value; } }
        public bool castShadows { get { return m_CastShadows; } set { m_CastShadows = value; } }
        public bool drawTreesAndDetails { get { return m_DrawTreesAndDetails; } set { m_DrawTreesAndDetails = value; } }
        public TerrainDrawFlags drawFlags { get { return m_DrawFlags; } set { m_DrawFlags = value; } }

        public float detailDensity
        {
            get { return m_DetailDensity; }
            set
            {
                float clamped = Mathf.Clamp(value, 0.0f, 1.0f);
                bool changed = clamped != m_DetailDensity;
                m_DetailDensity = clamped;
                if (!changed)
                    return;
                foreach (CameraRenderers set in renderers)
                    set.detailRenderer.ReloadAllDetails();
            }
        }

        public int lightmapIndex { get { return m_LightmapIndex; } set { SetLightmapIndex(value); } }

        public int lightmapSize
        {
            get { return m_LightmapSize; }
            set
            {
                m_LightmapSize = value > 0 ? value : 1;
                foreach (CameraRenderers set in renderers)
                    set.terrainRenderer.SetLightmapSize(m_LightmapSize);
            }
        }

        public static Terrain activeTerrain { get { return s_ActiveTerrain; } }

        public void SetLightmapIndex(int index)
        {
            m_LightmapIndex = index;
            foreach (CameraRenderers set in renderers)
            {
                set.terrainRenderer.lightmapIndex = index;
                set.treeRenderer.lightmapIndex = index;
                set.detailRenderer.lightmapIndex = index;
            }
        }

        public void OffsetLightmapIndex(int offset)
        {
            m_LightmapIndex += offset;
        }

        // The name the engine's additive load sends.
        void ShiftLightmapIndex(int offset)
        {
            OffsetLightmapIndex(offset);
        }

        public static void SetLightmapIndexOfAll(int index)
        {
            foreach (Terrain terrain in activeTerrains)
                terrain.SetLightmapIndex(index);
        }

        public float GetHeightAtPosition(Vector3 worldPosition)
        {
            Vector3 q = worldPosition - GetPosition();
            Vector3 size = m_TerrainData.size;
            q.x /= size.x;
            q.z /= size.z;
            return m_TerrainData.GetInterpolatedHeight(q.x, q.z);
        }

        public static GameObject CreateTerrainObject(TerrainData data)
        {
            GameObject go = new GameObject(kTerrainObjectName, typeof(Terrain), typeof(TerrainCollider));
            go.isStatic = true;
            TerrainCollider collider = go.GetComponent(typeof(TerrainCollider)) as TerrainCollider;
            Terrain terrain = go.GetComponent(typeof(Terrain)) as Terrain;
            collider.terrainData = data;
            terrain.terrainData = data;
            terrain.OnEnable();
            return go;
        }

        public static void RevalidateAllTerrains()
        {
            foreach (Terrain terrain in new List<Terrain>(activeTerrains))
            {
                if (terrain.m_TerrainData == null)
                    terrain.OnDisable();
                else if (!terrain.m_TerrainData.HasUser(terrain.gameObject))
                {
                    terrain.OnDisable();
                    terrain.OnEnable();
                }
            }
        }

        public void FinishDelayedHeightChanges()
        {
            int[] patches = m_TerrainData.ComputeDelayedLod();
            if (patches.Length == 0)
                return;
            m_TerrainData.RecalculateTreePositions();
            foreach (CameraRenderers set in renderers)
            {
                set.terrainRenderer.ReloadPrecomputedError();
                set.terrainRenderer.ReloadBounds();
                set.detailRenderer.ReloadAllDetails();
            }
        }

        public void AddTreeInstance(TreeInstance instance)
        {
            bool hadTrees = m_TerrainData.HasTreeInstances();
            m_TerrainData.AddTree(ref instance);
            foreach (CameraRenderers set in renderers)
            {
                if (hadTrees)
                    set.treeRenderer.InjectTree(ref instance);
                else
                {
                    set.treeRenderer.Cleanup();
                    set.treeRenderer = new TreeRenderer(m_TerrainData, GetPosition(), m_LightmapIndex);
                }
            }
        }

        public void RemoveTrees(Vector2 position, float radius, int prototypeIndex)
        {
            int removed = m_TerrainData.RemoveTrees(position, radius, prototypeIndex);
            if (removed == 0)
                return;
            Vector3 at = new Vector3(position.x, position.y, 0.0f);
            foreach (CameraRenderers set in renderers)
                set.treeRenderer.RemoveTrees(at, radius, prototypeIndex);
        }

        public void SetNeighbors(Terrain left, Terrain top, Terrain right, Terrain bottom)
        {
            m_LeftNeighbor = left;
            m_TopNeighbor = top;
            m_RightNeighbor = right;
            m_BottomNeighbor = bottom;
        }

        public Vector3 GetPosition()
        {
            return transform.position;
        }

        public void FlushRenderers()
        {
            foreach (CameraRenderers set in renderers)
            {
                set.treeRenderer.Cleanup();
                set.terrainRenderer.Dispose();
                set.detailRenderer.Dispose();
            }
            renderers = new List<CameraRenderers>();
        }

        void DropStaleRenderers()
        {
            int frame = Time.renderedFrameCount;
            for (int i = renderers.Count - 1; i >= 0; i--)
            {
                CameraRenderers set = renderers[i];
                int age = frame - set.lastUsedFrame;
                if (age > 100 || age < 0 || set.camera == null)
                {
                    set.treeRenderer.Cleanup();
                    set.terrainRenderer.Dispose();
                    set.detailRenderer.Dispose();
                    renderers.RemoveAt(i);
                }
            }
        }

        int LayerBit()
        {
            return 1 << (gameObject.layer & 31);
        }

        TerrainRenderer FindTerrainRenderer()
        {
            Camera current = Camera.current;
            if ((current.cullingMask & LayerBit()) == 0)
                return null;
            foreach (CameraRenderers set in renderers)
                if (set.camera == current)
                    return set.terrainRenderer;
            return null;
        }

        CameraRenderers GetOrCreateRenderers()
        {
            Camera current = Camera.current;
            if ((current.cullingMask & LayerBit()) == 0)
                return null;
            if (!current.IsFiltered(gameObject))
                return null;
            foreach (CameraRenderers set in renderers)
            {
                if (set.camera != current)
                    continue;
                if (set.terrainRenderer.terrainData == null)
                {
                    FlushRenderers();
                    break;
                }
                set.lastUsedFrame = Time.renderedFrameCount;
                return set;
            }
            if (m_TerrainData == null)
                return null;
            Vector3 position = GetPosition();
            CameraRenderers created = new CameraRenderers();
            created.camera = current;
            created.terrainRenderer = new TerrainRenderer(gameObject.GetInstanceID(), m_TerrainData, position, m_LightmapIndex);
            created.terrainRenderer.SetLightmapSize(m_LightmapSize);
            created.treeRenderer = new TreeRenderer(m_TerrainData, position, m_LightmapIndex);
            created.detailRenderer = new DetailRenderer(m_TerrainData, position, m_LightmapIndex);
            created.lastUsedFrame = Time.renderedFrameCount;
            renderers.Add(created);
            return created;
        }

        void ApplyPendingChanges()
        {
            TerrainChangedFlags changes = (TerrainChangedFlags)pendingChanges;
            bool reloadTrees = (changes & (TerrainChangedFlags.HeightsChanged | TerrainChangedFlags.TreesChanged)) != 0;
            bool reloadDetails = (changes & TerrainChangedFlags.HeightsChanged) != 0;
            if ((changes & TerrainChangedFlags.HeightsChangedDelayedLod) != 0)
                foreach (CameraRenderers set in renderers)
                    set.terrainRenderer.ReloadPrecomputedError();
            if (reloadTrees)
                foreach (CameraRenderers set in renderers)
                    set.treeRenderer.ReloadTrees();
            if (reloadDetails)
                foreach (CameraRenderers set in renderers)
                    set.detailRenderer.ReloadAllDetails();
            if ((changes & TerrainChangedFlags.HeightsChanged) != 0)
                foreach (CameraRenderers set in renderers)
                    set.terrainRenderer.ReloadAll();
            pendingChanges = 0;
        }

        public void OnTerrainChanged(int flags)
        {
            TerrainChangedFlags changes = (TerrainChangedFlags)flags;
            if ((changes & TerrainChangedFlags.DetailsChanged) != 0)
                foreach (CameraRenderers set in renderers)
                    set.detailRenderer.ReloadDirtyDetails();
            if ((changes & TerrainChangedFlags.FlushAll) != 0)
                FlushRenderers();
            else
                pendingChanges |= flags;
        }

        public void OnEnable()
        {
            if (m_TerrainData != null)
                m_TerrainData.AddUser(gameObject);
            s_ActiveTerrain = this;
            if (!activeTerrains.Contains(this))
                activeTerrains.Add(this);
        }

        public void OnDisable()
        {
            activeTerrains.Remove(this);
            if (s_ActiveTerrain == this)
                s_ActiveTerrain = null;
            if (m_TerrainData != null)
                m_TerrainData.RemoveUser(gameObject);
            FlushRenderers();
        }

        static TerrainRenderer RendererOf(Terrain neighbor)
        {
            return neighbor != null ? neighbor.FindTerrainRenderer() : null;
        }

        public static void CullAllTerrains(int cullingMask)
        {
            culledTerrains.Clear();
            int count = activeTerrains.Count;
            for (int i = 0; i < count; i++)
            {
                Terrain terrain = activeTerrains[i];
                int layer = terrain.gameObject.layer;
                if ((cullingMask & (1 << (layer & 31))) == 0)
                    continue;
                culledTerrains.Add(terrain);
                Vector3 position = terrain.GetPosition();
                if (position != terrain.lastPosition)
                {
                    terrain.lastPosition = position;
                    terrain.FlushRenderers();
                }
                terrain.DropStaleRenderers();
                terrain.ApplyPendingChanges();
                CameraRenderers set = terrain.GetOrCreateRenderers();
                if (set == null)
                    continue;
                terrain.m_TerrainData.RecalculateBasemapIfDirty();
                if ((terrain.m_DrawFlags & TerrainDrawFlags.Heightmap) != 0)
                {
                    float basemap = terrain.m_DrawFlags == TerrainDrawFlags.Heightmap ? float.PositiveInfinity : terrain.m_BasemapDistance;
                    set.terrainRenderer.RenderStep1(set.camera, terrain.m_LodLevelLimit, terrain.m_PixelErrorTolerance, basemap, layer);
                }
            }
            foreach (Terrain terrain in culledTerrains)
            {
                TerrainRenderer own = terrain.FindTerrainRenderer();
                if (own == null || (terrain.m_DrawFlags & TerrainDrawFlags.Heightmap) == 0)
                    continue;
                own.SetNeighbors(RendererOf(terrain.m_LeftNeighbor), RendererOf(terrain.m_TopNeighbor), RendererOf(terrain.m_RightNeighbor),
                                 RendererOf(terrain.m_BottomNeighbor));
            }
            foreach (Terrain terrain in culledTerrains)
            {
                TerrainRenderer own = terrain.FindTerrainRenderer();
                if (own != null && (terrain.m_DrawFlags & TerrainDrawFlags.Heightmap) != 0)
                    own.RenderStep2();
            }
            foreach (Terrain terrain in culledTerrains)
            {
                CameraRenderers set = terrain.GetOrCreateRenderers();
                if (set == null)
                    continue;
                int layer = terrain.gameObject.layer;
                Light[] lights = Light.GetLights((LightType)1, layer);
                if ((terrain.m_DrawFlags & TerrainDrawFlags.Heightmap) != 0)
                    set.terrainRenderer.RenderStep3(set.camera, layer, terrain.m_CastShadows);
                if ((terrain.m_DrawFlags & TerrainDrawFlags.Details) != 0 && terrain.m_DrawTreesAndDetails && terrain.m_DetailViewDistance > 0.001f)
                    set.detailRenderer.Render(set.camera, terrain.m_DetailViewDistance, layer, terrain.m_DetailDensity);
                if ((terrain.m_DrawFlags & TerrainDrawFlags.Trees) != 0 && terrain.m_DrawTreesAndDetails && terrain.m_TreeViewDistance > 0.001f)
                    set.treeRenderer.Render(set.camera, lights, terrain.m_TreeBillboardStart, terrain.m_TreeViewDistance, terrain.m_TreeFadeLength,
                                            terrain.m_MaxFullDetailTrees, layer);
            }
        }

        public static void CullAllTerrainsShadowCaster(Light light)
        {
            foreach (Terrain terrain in activeTerrains)
            {
                CameraRenderers set = terrain.GetOrCreateRenderers();
                if (set == null || (terrain.m_DrawFlags & TerrainDrawFlags.Trees) == 0 || !terrain.m_DrawTreesAndDetails || terrain.m_TreeViewDistance <= 0.001f)
                    continue;
                set.treeRenderer.RenderShadowCasters(light, set.camera, Mathf.Min(terrain.m_TreeBillboardStart, terrain.m_TreeViewDistance),
                                                     terrain.m_MaxFullDetailTrees, terrain.gameObject.layer);
            }
        }
    }
}
