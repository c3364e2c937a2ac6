#pragma once

// The windows name the fonts "Times New Roman" and "MS Sans Serif"; on this
// platform their metric-compatible Liberation fonts stand in for them.
void installProgramFonts();
