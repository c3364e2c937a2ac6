#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Decodes the pictures of the first window on a thread of its own, started
// before Qt itself, so that the window finds them ready instead of decoding
// them one after another (the menu's background alone takes about 9 ms).
// While one lives, programPicture() takes its pictures from here: a picture
// being decoded is waited for, one the thread has not reached yet is decoded
// by the caller as it would be without a prefetch. Made, asked and destroyed
// on the program's main thread only.
class PicturePrefetch
{
public:
    // Pictures of the given pictures folder, by name without extension, at
    // the given scale (see decodeProgramPicture), decoded in the order given.
    PicturePrefetch(const QString &folder, const QStringList &names, int scale = 1);
    // Waits for the picture being decoded, if any; the rest are dropped.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch &) = delete;
    PicturePrefetch &operator=(const PicturePrefetch &) = delete;

    // Waits until the thread has decoded every picture not taken yet.
    void waitUntilDecoded();

    // The named picture from the living prefetch, decoded (a null image when
    // the file is missing or broken); nothing when no prefetch lives, the name
    // is not one of its pictures, it was taken before or the thread has not
    // reached it yet. A picture is handed out once: the caller keeps it.
    static std::optional<QImage> take(const QString &name);

    // The pictures a window description names ("@name"), each once, in the
    // order they appear; none when it cannot be read.
    static QStringList picturesOf(const QString &description);

private:
    enum class State { Waiting, Decoding, Decoded, Taken };
    struct Entry
    {
        QString name;
        State state = State::Waiting;
        QImage image;
    };

    std::optional<QImage> takeOwn(const QString &name);
    void decodeAll();

    QString m_folder;
    int m_scale;
    std::mutex m_mutex;
    std::condition_variable m_decoded;
    std::vector<Entry> m_entries;
    bool m_stopping = false;
    std::thread m_thread;
};
