#pragma once

class CharacterLoader;
class SpeakingCharacter;
struct Module1;

// Loads the program's character ("Merlin" from "Merlin.acs") through the
// host of the window that owns it (the main menu, or the Dictionary when it
// runs alone), keeps it in `Character` and stands it at the top of the
// screen (451, 2). The caller shows it. Null when it cannot be loaded.
SpeakingCharacter *LoadCharacter(CharacterLoader &host, Module1 &state);
