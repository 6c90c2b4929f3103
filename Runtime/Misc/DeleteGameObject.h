#pragma once

namespace Vorna
{
class GameObject;
}

// Deletes the game object and those of its components that are in memory, without messages,
// under the instance-ID lock.
void DeleteGameObjectAndComponents(Vorna::GameObject& gameObject);
