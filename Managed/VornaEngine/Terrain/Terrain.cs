using System.Collections.Generic;

namespace VornaEngine
{
    /// <summary>Draws a height-mapped ground with its textures, trees and details from its terrain data.</summary>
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

        /// <summary>A terrain with the default view distances and detail settings.</summary>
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

        /// <summary>The heights, textures, trees and details drawn.</summary>
        public TerrainData terrainData { get { return m_TerrainData; } set { m_TerrainData = value; } }
        /// <summary>The distance beyond which trees are not drawn.</summary>
        public float treeViewDistance { get { return m_TreeViewDistance; } set { m_TreeViewDistance = value; } }
        /// <summary>The distance from which trees are drawn as billboards.</summary>
        public float treeBillboardStart { get { return m_TreeBillboardStart; } set { m_TreeBillboardStart = value; } }
        /// <summary>The distance over which trees fade from mesh to billboard.</summary>
        public float treeFadeLength { get { return m_TreeFadeLength; } set { m_TreeFadeLength = value; } }
        /// <summary>The most trees drawn as full meshes.</summary>
        public int maxFullDetailTrees { get { return m_MaxFullDetailTrees; } set { m_MaxFullDetailTrees = value; } }
        /// <summary>The distance beyond which details are not drawn.</summary>
        public float detailViewDistance { get { return m_DetailViewDistance; } set { m_DetailViewDistance = value; } }
        /// <summary>The screen error, in pixels, the ground's level of detail allows.</summary>
        public float pixelErrorTolerance { get { return m_PixelErrorTolerance; } set { m_PixelErrorTolerance = value; } }
        /// <summary>The finest level of detail the ground goes to.</summary>
        public int lodLevelLimit { get { return m_LodLevelLimit; } set { m_LodLevelLimit = value; } }
        /// <summary>The distance beyond which the ground is drawn with its base map.</summary>
        public float basemapDistance { get { return m_BasemapDistance; } set { m_BasemapDistance = value; } }
        /// <summary>The same as basemapDistance.</summary>
        public float splatDistance { get { return m_BasemapDistance; } set { m_BasemapDistance = value; } }
        /// <summary>Whether the ground casts shadows.</summary>
        public bool castShadows { get { return m_CastShadows; } set { m_CastShadows = value; } }
        /// <summary>Whether trees and details are drawn.</summary>
        public bool drawTreesAndDetails { get { return m_DrawTreesAndDetails; } set { m_DrawTreesAndDetails = value; } }
        /// <summary>Which parts of the terrain are drawn.</summary>
        public TerrainDrawFlags drawFlags { get { return m_DrawFlags; } set { m_DrawFlags = value; } }

        /// <summary>The share of details drawn, clamped to 0 to 1.</summary>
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

        /// <summary>The lightmap the terrain uses; -1 for none.</summary>
        public int lightmapIndex { get { return m_LightmapIndex; } set { SetLightmapIndex(value); } }

        /// <summary>The size of the terrain's lightmap; values under 1 become 1.</summary>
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

        /// <summary>The last enabled terrain, or null.</summary>
        public static Terrain activeTerrain { get { return s_ActiveTerrain; } }

        /// <summary>Sets the lightmap used by the ground, trees and details.</summary>
        /// <param name="index">the lightmap's index, -1 for none</param>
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

        /// <summary>Adds an offset to the lightmap index, as a scene loaded on top of another does.</summary>
        /// <param name="offset">the amount added</param>
        public void OffsetLightmapIndex(int offset)
        {
            m_LightmapIndex += offset;
        }

        // The name the engine's additive load sends.
        void ShiftLightmapIndex(int offset)
        {
            OffsetLightmapIndex(offset);
        }

        /// <summary>Sets the lightmap index of every active terrain.</summary>
        /// <param name="index">the lightmap's index, -1 for none</param>
        public static void SetLightmapIndexOfAll(int index)
        {
            foreach (Terrain terrain in activeTerrains)
                terrain.SetLightmapIndex(index);
        }

        /// <summary>The ground's height under a world position, relative to the terrain's position.</summary>
        /// <param name="worldPosition">the point; its height is ignored</param>
        public float GetHeightAtPosition(Vector3 worldPosition)
        {
            Vector3 q = worldPosition - GetPosition();
            Vector3 size = m_TerrainData.size;
            q.x /= size.x;
            q.z /= size.z;
            return m_TerrainData.GetInterpolatedHeight(q.x, q.z);
        }

        /// <summary>Makes a static game object with a terrain and a terrain collider on the given data.</summary>
        /// <param name="data">the terrain data both use</param>
        /// <returns>the new object</returns>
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

        /// <summary>Rebuilds every active terrain whose data changed or went away.</summary>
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

        /// <summary>Applies height changes made with SetHeightsDelayLOD to the level of detail, trees and details.</summary>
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

        /// <summary>Adds a tree to the terrain's data and to what is drawn.</summary>
        /// <param name="instance">the tree</param>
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

        /// <summary>Removes trees of a prototype within a circle.</summary>
        /// <param name="position">the circle's centre, in normalized terrain coordinates</param>
        /// <param name="radius">the circle's radius</param>
        /// <param name="prototypeIndex">the prototype to remove, -1 for all</param>
        public void RemoveTrees(Vector2 position, float radius, int prototypeIndex)
        {
            int removed = m_TerrainData.RemoveTrees(position, radius, prototypeIndex);
            if (removed == 0)
                return;
            Vector3 at = new Vector3(position.x, position.y, 0.0f);
            foreach (CameraRenderers set in renderers)
                set.treeRenderer.RemoveTrees(at, radius, prototypeIndex);
        }

        /// <summary>Names the terrains beside this one, so that their edges match.</summary>
        /// <param name="left">the terrain to the left, or null</param>
        /// <param name="top">the terrain above, or null</param>
        /// <param name="right">the terrain to the right, or null</param>
        /// <param name="bottom">the terrain below, or null</param>
        public void SetNeighbors(Terrain left, Terrain top, Terrain right, Terrain bottom)
        {
            m_LeftNeighbor = left;
            m_TopNeighbor = top;
            m_RightNeighbor = right;
            m_BottomNeighbor = bottom;
        }

        /// <summary>The terrain's position in the world.</summary>
        public Vector3 GetPosition()
        {
            return transform.position;
        }

        /// <summary>Frees the renderers of every camera; they are made again when drawn.</summary>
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

        /// <summary>Called by the engine when the terrain data changes; reloads the parts the flags name.</summary>
        /// <param name="flags">which parts changed</param>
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

        /// <summary>Called when the terrain is enabled: makes it an active terrain.</summary>
        public void OnEnable()
        {
            if (m_TerrainData != null)
                m_TerrainData.AddUser(gameObject);
            s_ActiveTerrain = this;
            if (!activeTerrains.Contains(this))
                activeTerrains.Add(this);
        }

        /// <summary>Called when the terrain is disabled: frees its renderers and leaves the active terrains.</summary>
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

        /// <summary>Culls and queues every active terrain for the current camera.</summary>
        /// <param name="cullingMask">the camera's layer mask</param>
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

        /// <summary>Queues the shadow casters of every active terrain for a light.</summary>
        /// <param name="light">the light casting shadows</param>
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
