/*
 * Manages the one owned resource of an event, its command name, through construction, copying and
 * destruction. Each event holds its own malloc copy, made and released through the two string
 * functions so that allocation and free match. The other fields are plain values, and the asserts
 * pin the layout shared with the managed Event.
 */
#include "Runtime/GUI/InputEvent.h"

#include <stddef.h>
#include <stdlib.h>
#include <string.h>

// The last field is a pointer at offset 40, so 48 bytes holds only where pointers take 8.
static_assert(sizeof(InputEvent) == 48, "the managed Event mirrors a 48-byte record");
static_assert(offsetof(InputEvent, mousePosition) == 4 && offsetof(InputEvent, delta) == 12 && offsetof(InputEvent, button) == 20 &&
              offsetof(InputEvent, modifiers) == 24 && offsetof(InputEvent, pressure) == 28 && offsetof(InputEvent, clickCount) == 32 &&
              offsetof(InputEvent, character) == 36 && offsetof(InputEvent, keyCode) == 38 && offsetof(InputEvent, commandName) == 40,
              "the managed Event's field offsets");

char* DuplicateEventString(const char* text)
{
    if (text == NULL)
        return NULL;
    // Counts the terminator, so a four-letter name takes 5 bytes.
    const size_t length = strlen(text) + 1;
    char* copy = static_cast<char*>(malloc(length));
    if (copy != NULL)
        memcpy(copy, text, length);
    return copy;
}

void FreeEventString(char* text)
{
    free(text);
}

InputEvent::InputEvent()
    : type(kIgnore), mousePosition(0.0f, 0.0f), delta(0.0f, 0.0f), button(0), modifiers(0), pressure(0.0f), clickCount(0),
      character(0), keyCode(0), commandName(NULL)
{
}

InputEvent::InputEvent(const InputEvent& other)
    : type(other.type), mousePosition(other.mousePosition), delta(other.delta), button(other.button), modifiers(other.modifiers),
      pressure(other.pressure), clickCount(other.clickCount), character(other.character), keyCode(other.keyCode),
      commandName(DuplicateEventString(other.commandName))
{
}

InputEvent& InputEvent::operator=(const InputEvent& other)
{
    if (this == &other)
        return *this;
    type = other.type;
    mousePosition = other.mousePosition;
    delta = other.delta;
    button = other.button;
    modifiers = other.modifiers;
    pressure = other.pressure;
    clickCount = other.clickCount;
    character = other.character;
    keyCode = other.keyCode;
    SetCommandName(other.commandName);
    return *this;
}

InputEvent::~InputEvent()
{
    FreeEventString(commandName);
}

void InputEvent::SetCommandName(const char* name)
{
    // Copies before freeing, so passing the event's own commandName works. If the allocation
    // fails, the name ends up null.
    char* copy = DuplicateEventString(name);
    FreeEventString(commandName);
    commandName = copy;
}
