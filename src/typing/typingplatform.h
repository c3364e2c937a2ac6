#pragma once

class SoundOutput;

// What the typing drill needs of the platform beside the program's services:
// the beep, and the feedback hold after an answer. Tests hand the window a
// recording stand-in.
class TypingPlatform
{
public:
    virtual ~TypingPlatform() = default;
    virtual void beep() = 0;
    // Holds the drill for `milliseconds` after the answer's colour has been
    // painted: no key or click is handled and the countdown does not tick
    // meanwhile; what the user did during the hold is handled after it.
    virtual void hold(int milliseconds) = 0;
};

// The real beep and hold. The beep is the program's own short tone, played
// through the given output beside the cues (a desktop's bell is silent on
// most desktops). The hold runs the event loop without user input: the
// window stays painted and the character keeps moving, and Qt keeps the keys
// and clicks of the hold until it ends.
class SystemTypingPlatform final : public TypingPlatform
{
public:
    explicit SystemTypingPlatform(SoundOutput &output) : m_output(output) {}

    void beep() override;
    void hold(int milliseconds) override;

private:
    SoundOutput &m_output;
};
