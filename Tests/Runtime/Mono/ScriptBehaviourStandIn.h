#pragma once

#include "Runtime/BaseClasses/GameObject.h"

namespace StandIns
{
// The script behaviour class (ID 114) as far as tests without the real one need it: a component
// class of that name and ID, which has no wrapper class.
class MonoBehaviour : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(MonoBehaviour, Vorna::Component)

public:
    MonoBehaviour(MemLabelId label, ObjectCreationMode mode) : Vorna::Component(label, mode) {}
};

int RegisterClass_MonoBehaviour();
} // namespace StandIns
