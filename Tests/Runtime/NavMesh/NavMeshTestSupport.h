#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Math/Vector3.h"
#include "Tools/NavMeshWriter/NavMeshGridWriter.h"

class NavMesh;
class NavMeshAgent;
class NavMeshLayers;
class NavMeshSettings;
class Object;
namespace Vorna { class GameObject; }

// A tile set of one grid tile of cellsX x cellsZ cells, 1 m each, starting at the origin.
std::vector<unsigned char> GridTileSet(const NavMeshGridTile& tile, float cellSize = 1.0f);
NavMeshParams GridParams(const NavMeshGridTile& tile, float cellSize = 1.0f);

// The engine's classes with the navigation ones, once; then layers and settings as managers.
class NavigationTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    NavMesh* MakeNavMesh(const std::vector<unsigned char>& bytes);
    // A level whose settings reference the mesh (null for none), handed to the runtime.
    void LoadLevel(NavMesh* mesh);
    // A game object at position with a transform, and an agent when withAgent.
    Vorna::GameObject* MakeObject(const Vector3f& position, bool withAgent = true);
    NavMeshAgent* AgentOf(Vorna::GameObject* gameObject);
    bool Logged(const std::string& message) const;
    int CountLogged(const std::string& message) const;
    void ClearLog();

    NavMeshLayers* m_Layers = nullptr;
    NavMeshSettings* m_Settings = nullptr;
    std::vector<int> m_Made;
};

// The strip of 40 x 4 cells of 1 m the walking checks use.
NavMeshGridTile StripTile();
