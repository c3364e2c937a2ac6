#pragma once

class CharacterLoader;
class QWidget;
class SpeakingCharacter;
struct Module1;

// Loads the program's character ("Merlin" from "Merlin.acs") through the
// host of the window that owns it (the main menu, or the Dictionary when it
// runs alone), keeps it in `Character` and stands it at the top of that
// window (451, 2 on the menu). The caller shows it. Null when it cannot be loaded.
SpeakingCharacter *LoadCharacter(CharacterLoader &host, Module1 &state, const QWidget &window);
