#pragma once

// The embedded script runtime's opaque types, for headers that do not include its API.
typedef struct _MonoClass MonoClass;
typedef struct _MonoMethod MonoMethod;
typedef struct _MonoImage MonoImage;
typedef struct _MonoAssembly MonoAssembly;
typedef struct _MonoDomain MonoDomain;
typedef struct _MonoObject MonoObject;
typedef struct _MonoString MonoString;
typedef struct _MonoArray MonoArray;
typedef struct _MonoException MonoException;
typedef struct _MonoThread MonoThread;
typedef struct _MonoType MonoType;
typedef struct _MonoClassField MonoClassField;
typedef struct _MonoReflectionType MonoReflectionType;
typedef struct MonoVTable MonoVTable;
