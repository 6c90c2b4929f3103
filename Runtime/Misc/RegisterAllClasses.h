#pragma once

// A class's registration function (RegisterClass_<Name>): hands the registry the class's callbacks
// and returns its class ID.
typedef int ClassRegistrationFunction();
// Registers a class's record after its base's (<Name>::RegisterClassRecord).
typedef void ClassRecordFunction();

// Sets the highest class ID and registers the callbacks of every engine class of the player, in the
// list's order. A listed class nobody has built yet is registered with its ID, name, base and
// abstract flag and no factory. Call Object::InitializeAllClasses after it.
void RegisterAllClasses();

// Gives a listed class its real registration in place of the record without factory; call before
// RegisterAllClasses. Both functions are needed (the record one lets listed classes with a lower ID
// derive from it); two nulls restore the default. False, with an error, for a class ID that is not
// in the list or for only one of the two functions.
bool SetClassRegistrationFunction(int classID, ClassRegistrationFunction* registerClass, ClassRecordFunction* registerRecord);
