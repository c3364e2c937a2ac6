#include "core/pictureprefetch.h"

#include "core/programfolder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

PicturePrefetch *living = nullptr;

void collectPictures(const QJsonValue &value, QStringList &names)
{
    if (value.isString()) {
        const QString text = value.toString();
        if (text.size() > 1 && text.startsWith(PictureMark) && !names.contains(text.mid(1)))
            names.append(text.mid(1));
    } else if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            collectPictures(item, names);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collectPictures(it.value(), names);
    }
}

} // namespace

PicturePrefetch::PicturePrefetch(const QString &folder, const QStringList &names, int scale)
    : m_folder(folder), m_scale(scale)
{
    m_entries.reserve(std::size_t(names.size()));
    for (const QString &name : names)
        m_entries.push_back(Entry{name, State::Waiting, QImage()});
    living = this;
    m_thread = std::thread([this] { decodeAll(); });
}

PicturePrefetch::~PicturePrefetch()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_thread.join();
    if (living == this)
        living = nullptr;
}

void PicturePrefetch::waitUntilDecoded()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_decoded.wait(lock, [this] {
        return std::none_of(m_entries.begin(), m_entries.end(), [](const Entry &entry) {
            return entry.state == State::Waiting || entry.state == State::Decoding;
        });
    });
}

std::optional<QImage> PicturePrefetch::take(const QString &name)
{
    return living ? living->takeOwn(name) : std::nullopt;
}

std::optional<QImage> PicturePrefetch::takeOwn(const QString &name)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (Entry &entry : m_entries) {
        if (entry.name != name)
            continue;
        // The thread is on it: waiting costs less than decoding it twice.
        m_decoded.wait(lock, [&entry] { return entry.state != State::Decoding; });
        if (entry.state != State::Decoded) {
            // Not reached yet: the caller decodes it, and the thread skips it.
            entry.state = State::Taken;
            return std::nullopt;
        }
        entry.state = State::Taken;
        return std::exchange(entry.image, QImage());
    }
    return std::nullopt;
}

void PicturePrefetch::decodeAll()
{
    for (std::size_t i = 0;; ++i) {
        QString name;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping || i == m_entries.size())
                return;
            Entry &entry = m_entries[i];
            if (entry.state != State::Waiting)
                continue;
            entry.state = State::Decoding;
            name = entry.name;
        }
        QImage image = decodeProgramPicture(m_folder, name, m_scale);
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_entries[i].image = std::move(image);
            m_entries[i].state = State::Decoded;
        }
        m_decoded.notify_all();
    }
}

QStringList PicturePrefetch::picturesOf(const QString &description)
{
    QFile file(description);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // The window's own background first: it is the largest and painted
    // first. Qt keeps an object's keys sorted, so it would come last.
    QStringList names;
    collectPictures(root.value(QStringLiteral("window")), names);
    collectPictures(root, names);
    return names;
}
