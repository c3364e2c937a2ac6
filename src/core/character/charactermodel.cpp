/*
 * Runs the character's queue on a clock that moves only when advance() is called. play() and
 * speak() append items, and advance() spends the passed time on the running item, starting the
 * next one when that item runs out. startNext() and endCurrent() fire the speech callbacks at
 * those edges. Show and hide run their own transition clock alongside the queue, and pose() reads
 * both clocks, plus the overall clock for the rest loop.
 */
#include "core/character/charactermodel.h"

#include "core/character/characteranimations.h"

#include <QRegularExpression>

#include <algorithm>

CharacterModel::Speech CharacterModel::parseSpeech(const QString &text)
{
    // The tag only matches at the very start, so "\Spd=600\Hi" gives rate 450 after clamping and
    // text "Hi"; digits too long for an int fail to convert and fall back to the maximum rate.
    static const QRegularExpression tag(QStringLiteral("^\\\\spd=(\\d+)\\\\"),
                                        QRegularExpression::CaseInsensitiveOption);
    Speech speech;
    speech.text = text;
    const QRegularExpressionMatch match = tag.match(text);
    if (match.hasMatch()) {
        bool ok = false;
        const int rate = match.captured(1).toInt(&ok);
        speech.rate = std::clamp(ok ? rate : MaximumRate, MinimumRate, MaximumRate);
        speech.text = text.mid(match.capturedLength());
    }
    return speech;
}

int CharacterModel::estimatedLength(const QString &text, int rate)
{
    // About five letters and a space make a word.
    const double words = std::max(1.0, text.size() / 6.0);
    // A rate below the minimum counts as the minimum, so this never divides by zero. For twelve
    // letters at rate 150: two words give 800 ms, which is raised to the 900 ms floor, and adding
    // 1100 gives 2000.
    const int saying = int(words * 60000.0 / std::max(rate, MinimumRate));
    return std::max(saying, 900) + 1100;
}

void CharacterModel::show()
{
    if (m_visible)
        return;
    m_visible = true;
    // Showing while the vanish runs switches straight to appearing from zero; a second show is
    // ignored.
    m_transition = Transition::Appearing;
    m_transitionElapsed = 0;
}

void CharacterModel::hide()
{
    if (!m_visible)
        return;
    m_visible = false;
    m_transition = Transition::Vanishing;
    m_transitionElapsed = 0;
}

bool CharacterModel::onScreen() const
{
    return m_visible || m_transition == Transition::Vanishing;
}

void CharacterModel::stop()
{
    m_queue.clear();
    if (m_current)
        endCurrent();
}

void CharacterModel::play(const QString &animation)
{
    const int length = characteranimations::length(animation);
    if (length < 0)
        return;
    m_queue.push_back({animation, {}, length, 0});
    if (!m_current)
        startNext();
}

int CharacterModel::speak(const QString &text, const QString &shown)
{
    Speech speech = parseSpeech(text);
    speech.shown = shown;
    if (speech.text.trimmed().isEmpty())
        return 0;
    speech.id = m_nextSpeechId++;
    const int length = estimatedLength(speech.text, speech.rate);
    m_queue.push_back({QString(), speech, length, 0});
    if (!m_current)
        startNext();
    return speech.id;
}

void CharacterModel::setSpeechLength(int id, int milliseconds)
{
    if (m_current && m_current->animation.isEmpty() && m_current->speech.id == id) {
        // The voice starts now, part way into the item.
        m_current->length = m_current->elapsed + milliseconds + Linger;
        return;
    }
    // Speech ids come from a rising counter, so at most one queued item matches.
    for (Item &item : m_queue) {
        if (item.animation.isEmpty() && item.speech.id == id)
            item.length = milliseconds + Linger;
    }
}

void CharacterModel::advance(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    m_clock += milliseconds;
    if (m_transition != Transition::None) {
        m_transitionElapsed += milliseconds;
        const int length = m_transition == Transition::Appearing ? characteranimations::ShowLength
                                                                  : characteranimations::HideLength;
        if (m_transitionElapsed >= length)
            m_transition = Transition::None;
    }
    int left = milliseconds;
    // Leftover time carries into the next item: with 100 ms left and 250 ms passed, the item ends
    // and the next one starts with 150 ms already spent.
    while (m_current && left > 0) {
        const int step = std::min(left, m_current->length - m_current->elapsed);
        m_current->elapsed += step;
        left -= step;
        if (m_current->elapsed >= m_current->length) {
            endCurrent();
            startNext();
        }
    }
}

void CharacterModel::startNext()
{
    if (m_queue.empty())
        return;
    // The item is current before the callback runs, so currentSpeech() already returns it inside
    // speechStarted.
    m_current = m_queue.front();
    m_queue.pop_front();
    if (m_current->animation.isEmpty() && speechStarted)
        speechStarted(m_current->speech);
}

void CharacterModel::endCurrent()
{
    const bool wasSpeech = m_current->animation.isEmpty();
    const int id = m_current->speech.id;
    // The item is cleared before the callback, so the listener sees no running item.
    m_current.reset();
    if (wasSpeech && speechEnded)
        speechEnded(id);
}

CharacterPose CharacterModel::pose() const
{
    // Times are taken in whole steps: the same moment gives the same pose.
    const auto step = [](int ms) { return ms - ms % characteranimations::FrameStep; };
    CharacterPose pose;
    // A speech shows the talking pose only until its last Linger milliseconds, then rests while
    // its balloon stays.
    if (!m_current)
        pose = characteranimations::rest(m_clock);
    else if (m_current->animation.isEmpty())
        pose = m_current->elapsed < m_current->length - Linger ? characteranimations::talk(step(m_current->elapsed))
                                                               : characteranimations::rest(m_clock);
    else
        pose = characteranimations::pose(m_current->animation, step(m_current->elapsed));

    // A running show or hide motion wraps the queue's pose, scaled by how far that motion has run.
    switch (m_transition) {
    case Transition::Appearing:
        return characteranimations::appear(pose, double(step(m_transitionElapsed)) / characteranimations::ShowLength);
    case Transition::Vanishing:
        return characteranimations::vanish(pose, double(step(m_transitionElapsed)) / characteranimations::HideLength);
    case Transition::None:
        break;
    }
    // Once the vanish has ended, the figure is drawn at zero size.
    if (!m_visible)
        pose.scale = 0;
    return pose;
}

const CharacterModel::Speech *CharacterModel::currentSpeech() const
{
    if (m_current && m_current->animation.isEmpty())
        return &m_current->speech;
    return nullptr;
}

QStringList CharacterModel::pending() const
{
    QStringList items;
    // A speech is listed by its text with the rate tag already removed.
    auto describe = [](const Item &item) {
        return item.animation.isEmpty() ? QStringLiteral("speak ") + item.speech.text : item.animation;
    };
    if (m_current)
        items << describe(*m_current);
    for (const Item &item : m_queue)
        items << describe(item);
    return items;
}
