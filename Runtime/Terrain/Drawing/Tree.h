#pragma once

#include "Runtime/BaseClasses/GameObject.h"

// Marks a game object as a tree: before its mesh renderer draws, the renderer gets the wind of
// every wind zone at its bounds as "_Wind".
class Tree : public Vorna::Component
{
    REGISTER_DERIVED_CLASS(Tree, Vorna::Component)
    DECLARE_OBJECT_SERIALIZE(Tree)

public:
    enum { kSupportsWillRenderObject = 16 };

    Tree(MemLabelId label, ObjectCreationMode mode) : Super(label, mode) {}

    int GetSupportedMessages() override { return kSupportsWillRenderObject; }
    void OnWillRenderObject();

    static void InitializeClass() {}
    static void PostInitializeClass();
    static void CleanupClass() {}
};

int RegisterClass_Tree();
