/*
 * Defines the constructor, which hands only the label to Object.
 */
#include "Runtime/BaseClasses/EditorExtension.h"

EditorExtension::EditorExtension(MemLabelId label, ObjectCreationMode) : Object(label)
{
}

IMPLEMENT_CLASS(EditorExtension)
