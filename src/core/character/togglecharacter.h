#pragma once

class SpeakingCharacter;

// The character button of a window: hides a visible character, shows a
// hidden one. With `stopFirst` the character's queue is dropped first (main
// menu, language and board windows); without it (typing, Dictionary) what is
// queued plays on. A null character is left alone.
void ToggleCharacter(SpeakingCharacter *character, bool stopFirst);
