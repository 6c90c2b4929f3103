#include "Platform/PhysicsKit/PhysicsKitMaterial.h"

void PhysicsKitMaterial::SetDirOfAnisotropy(const float direction[3])
{
    for (int i = 0; i < 3; ++i)
        m_Desc.dirOfAnisotropy[i] = direction[i];
}
