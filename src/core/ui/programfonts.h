#pragma once

#include <thread>

// The windows name the fonts "Times New Roman" and "MS Sans Serif"; on this
// platform their metric-compatible Liberation fonts stand in for them.
void installProgramFonts();

// Reads the system's font configuration on a thread of its own while Qt
// starts: the first text a window measures would otherwise wait for it
// (about 6 ms). Made before Qt starts; waits for the thread when destroyed.
// Harmless when Qt gets there first: the configuration is read once either way.
class FontConfigurationPreload
{
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload &) = delete;
    FontConfigurationPreload &operator=(const FontConfigurationPreload &) = delete;

private:
    std::thread m_thread;
};
