#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <atomic>

class ClipPlayer;
class QThread;

// Speech audio: 16-bit signed mono samples.
struct SpeechAudio
{
    QByteArray samples;
    int sampleRate = 0;
    int milliseconds() const;
};

// The character's voice: espeak-ng synthesises each text into memory on a
// worker thread, and the sound is played through the system's audio output.
// The engine starts once the program's first window has been painted, so
// that start-up shows the program first; speech asked for before that waits.
// Without a sound device, or when a voice cannot be had, it stays silent and
// still reports how long the speech would last.
class CharacterVoice final : public QObject
{
    Q_OBJECT

public:
    explicit CharacterVoice(QObject *parent = nullptr);
    ~CharacterVoice() override;

    // The espeak-ng voice for a speech language id (1033 English, 1036 French,
    // 1031 German, 3082 Spanish, 1049 Russian); English for any other id.
    static QString voiceName(int languageId);

    // Synthesises a text at a rate in words a minute; empty audio on failure.
    // Safe to call from any thread: calls are taken one at a time.
    static SpeechAudio synthesise(const QString &text, int languageId, int rate);

    // Starts synthesising a text in the background; `ready` follows.
    void prepare(int id, const QString &text, int languageId, int rate);
    // Plays prepared audio; false when it is not ready yet.
    bool play(int id);
    // Silences the voice and forgets every prepared and pending speech.
    void stop();

signals:
    void ready(int id, int milliseconds);

private:
    // Starts the engine's thread; the speech asked for so far follows.
    void begin();
    void receive(int generation, int id, const SpeechAudio &audio);

    QThread *m_thread;
    bool m_holding = false;
    QObject *m_worker;
    std::atomic<int> m_generation{0};
    QHash<int, SpeechAudio> m_audio;
    ClipPlayer *m_player;
};
