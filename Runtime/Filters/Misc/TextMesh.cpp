/*
 * Turns a string and its layout settings into a mesh of glyph quads for a renderer on the same
 * game object. Each setter compares the new value with the stored one, and a real change runs
 * ApplyToMesh, which copies the settings into a TextMeshLayout, lets it write vertices and
 * indices, and stores them in one Mesh that is reused across rebuilds. Loading does the same for
 * an active component. The mesh reaches the renderer through an installed hook; until that is set,
 * the mesh is built but handed to nobody.
 */
#include "Runtime/Filters/Misc/TextMesh.h"

#include <vector>

#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Misc/TextMeshLayout.h"
#include "Runtime/Geometry/AABB.h"
#include "Runtime/Serialize/TransferFunctions/SerializeTransfer.h"

namespace
{
const uint32_t kTextMeshChannels = kVertexChannelMaskPosition | kVertexChannelMaskTexCoord0;

void (*s_SetSharedMesh)(Vorna::Component* renderer, Mesh* mesh) = nullptr;

void OnDidAddComponent(Object* receiver, int, MessageData&)
{
    // The cast relies on PostInitializeClass registering this callback for TextMesh's class ID. It
    // lets a mesh renderer added after the text get the mesh without waiting for the next rebuild.
    TextMesh* textMesh = static_cast<TextMesh*>(receiver);
    if (textMesh->IsActive())
        textMesh->GiveMeshToRenderer();
}
} // namespace

void SetTextMeshRendererHook(void (*setSharedMesh)(Vorna::Component* renderer, Mesh* mesh))
{
    s_SetSharedMesh = setSharedMesh;
}

TextMesh::TextMesh(MemLabelId label, ObjectCreationMode mode)
    : Vorna::Component(label, mode), m_OffsetZ(0.0f), m_CharacterSize(1.0f), m_LineSpacing(1.0f), m_Anchor(0), m_Alignment(0), m_TabSize(4.0f),
      m_FontSize(0), m_FontStyle(0), m_Mesh(nullptr)
{
}

TextMesh::~TextMesh()
{
    if (m_Mesh != nullptr)
        DestroySingleObject(m_Mesh);
}

void TextMesh::PostInitializeClass()
{
    RegisterMessageCallback(GetClassIDStatic(), kDidAddComponent, &OnDidAddComponent, 0);
}

void TextMesh::Reset()
{
    Super::Reset();
    m_OffsetZ = 0.0f;
    m_CharacterSize = 1.0f;
    m_LineSpacing = 1.0f;
    m_Anchor = 0;
    m_Alignment = 0;
    m_TabSize = 4.0f;
}

// m_Mesh is left out because it is derived data, rebuilt from these fields by ApplyToMesh.
template<class TransferFunction>
void TextMesh::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_Text, "m_Text");
    transfer.Transfer(m_OffsetZ, "m_OffsetZ");
    transfer.Transfer(m_CharacterSize, "m_CharacterSize");
    transfer.Transfer(m_LineSpacing, "m_LineSpacing");
    transfer.Transfer(m_Anchor, "m_Anchor");
    transfer.Transfer(m_Alignment, "m_Alignment");
    transfer.Transfer(m_TabSize, "m_TabSize");
    transfer.Transfer(m_FontSize, "m_FontSize");
    transfer.Transfer(m_FontStyle, "m_FontStyle");
    transfer.Transfer(m_Font, "m_Font");
}

void TextMesh::AwakeAfterLoad(int awakeMode)
{
    Super::AwakeAfterLoad(awakeMode);
    if (IsActive())
    {
        GiveMeshToRenderer();
        ApplyToMesh();
    }
}

// The result can still be null when the built-in font is absent, so callers must check it.
Font* TextMesh::GetFont() const
{
    if (Font* font = m_Font.Resolve())
        return font;
    return GetBuiltinFont();
}

void TextMesh::SetText(const std::string& text)
{
    if (text == m_Text)
        return;
    m_Text = text;
    ApplyToMesh();
}

void TextMesh::SetFont(Font* font)
{
    // Compares the stored reference, not GetFont(): setting the built-in font explicitly on a text
    // without a font still stores it and rebuilds.
    if (PPtr<Font>(font) == m_Font)
        return;
    m_Font = font;
    ApplyToMesh();
}

void TextMesh::SetFontSize(int size)
{
    if (size == m_FontSize)
        return;
    m_FontSize = size;
    ApplyToMesh();
}

void TextMesh::SetFontStyle(int style)
{
    if (style == m_FontStyle)
        return;
    m_FontStyle = style;
    ApplyToMesh();
}

void TextMesh::SetOffsetZ(float offset)
{
    if (offset == m_OffsetZ)
        return;
    m_OffsetZ = offset;
    ApplyToMesh();
}

void TextMesh::SetAlignment(int alignment)
{
    // The argument is narrowed first because the field holds the narrowed value; comparing the
    // full int would rebuild on every call for a value outside the SInt16 range.
    if ((SInt16)alignment == m_Alignment)
        return;
    m_Alignment = (SInt16)alignment;
    ApplyToMesh();
}

void TextMesh::SetAnchor(int anchor)
{
    if ((SInt16)anchor == m_Anchor)
        return;
    m_Anchor = (SInt16)anchor;
    ApplyToMesh();
}

void TextMesh::SetCharacterSize(float size)
{
    if (size == m_CharacterSize)
        return;
    m_CharacterSize = size;
    ApplyToMesh();
}

void TextMesh::SetLineSpacing(float spacing)
{
    if (spacing == m_LineSpacing)
        return;
    m_LineSpacing = spacing;
    ApplyToMesh();
}

void TextMesh::SetTabSize(float size)
{
    if (size == m_TabSize)
        return;
    m_TabSize = size;
    ApplyToMesh();
}

Mesh* TextMesh::GetMesh()
{
    if (m_Mesh == nullptr)
    {
        // Created once and kept, so later rebuilds change the contents while the renderer's mesh
        // stays the same object.
        m_Mesh = static_cast<Mesh*>(Object::CreateObjectByClassID(Mesh::GetClassIDStatic(), 0, kMemBaseObject, CreateAndRegister));
        m_Mesh->Reset();
        m_Mesh->AwakeAfterLoad(kInstantiateOrCreateFromCodeAwakeFromLoad);
        m_Mesh->SetHideFlags(13);
    }
    return m_Mesh;
}

void TextMesh::GiveMeshToRenderer()
{
    Vorna::GameObject* gameObject = GetGameObject();
    if (gameObject == nullptr || s_SetSharedMesh == nullptr)
        return;
    if (Vorna::Component* renderer = gameObject->QueryComponentExactType(ClassID(MeshRenderer)))
        s_SetSharedMesh(renderer, GetMesh());
}

void TextMesh::ApplyToMesh()
{
    Mesh* mesh = GetMesh();
    TextMeshLayout layout;
    layout.SetFont(GetFont());
    layout.SetText(m_Text);
    layout.offsetZ = m_OffsetZ;
    layout.alignment = m_Alignment;
    layout.anchor = m_Anchor;
    layout.lineSpacing = m_LineSpacing;
    layout.characterSize = m_CharacterSize;
    layout.fontSize = m_FontSize;
    layout.fontStyle = m_FontStyle;
    Font* font = layout.GetFont();
    // The scaling applies to the layout's copy only, so m_CharacterSize keeps the value the caller
    // set. It must precede the tab width, which uses the scaled size: with tab size 4, character
    // size 1 and a GetTabWidth() of 5, a non-grid font gives 4 * 5 * 0.1 = 2.
    if (font != nullptr && !font->IsGridFont())
        layout.characterSize *= 0.1f;
    layout.tabWidth = font != nullptr ? m_TabSize * font->GetTabWidth() * layout.characterSize : 0.0f;
    layout.RequestCharacters();
    GiveMeshToRenderer();

    const uint32_t units = (uint32_t)layout.GetText().size();
    mesh->Clear(true);
    // Reserves the largest case, one quad per unit of the layout's text: 3 units take 12 vertices
    // and 18 indices. Generate reports how many it used, and the second resize drops the rest.
    mesh->ResizeVertices(4 * units, kTextMeshChannels);
    std::vector<UInt16> indices((size_t)units * 6);
    const VertexData& vertexData = mesh->GetVertexData();
    int vertexCount = 0, indexCount = 0;
    AABB bounds;
    layout.Generate(vertexData.GetChannelIterator<Vector3f>(kShaderChannelVertex), vertexData.GetChannelIterator<Vector2f>(kShaderChannelTexCoord0),
                    indices.data(), vertexCount, indexCount, bounds);
    mesh->ResizeVertices((uint32_t)vertexCount, kTextMeshChannels);
    mesh->SetBounds(bounds);
    mesh->SetSubMeshCount(1);
    // With no indices the submesh is still set, as an empty one with a null pointer and count 0.
    mesh->SetSubMeshIndices(indexCount > 0 ? indices.data() : nullptr, (uint32_t)indexCount, 0, kMeshIndices16Bit | kMeshIndicesRebuildCollision);
    mesh->SetChannelsDirty(mesh->GetAvailableChannels(), true);
}

void RefreshAllTextMeshes()
{
    std::vector<Object*> textMeshes;
    // Calls ApplyToMesh directly, bypassing the setters' equality tests, so meshes are rebuilt
    // even though no property changed. The list is complete before the first rebuild, which may
    // itself create a Mesh object.
    Object::FindObjectsOfType(TextMesh::GetClassIDStatic(), &textMeshes, false);
    for (Object* object : textMeshes)
        static_cast<TextMesh*>(object)->ApplyToMesh();
}

IMPLEMENT_CLASS_HAS_POSTINIT(TextMesh)
IMPLEMENT_OBJECT_SERIALIZE(TextMesh)
