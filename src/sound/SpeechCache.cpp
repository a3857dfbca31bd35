/*
 * Holds syntheses by text and weighs a newcomer against what is already held. setWishList turns
 * list positions into ranks, nextToPrepare walks them for the next text worth synthesizing, and
 * insert takes the result, evicting worse-ranked entries through worstBelow. Refused texts are
 * passed over until a new wish list or clear(). m_bytes has to follow each change to m_entries,
 * since the budget test rests on it.
 */
#include "sound/SpeechCache.h"

#include <limits>

namespace yoruka::sound {
namespace {
// Larger than any list position, so texts off the wish list are evicted first and can evict
// nothing themselves.
constexpr qsizetype kUnranked = std::numeric_limits<qsizetype>::max();
}

std::shared_ptr<const SpeechPcm> SpeechCache::find(const QString &text) const
{
    return m_entries.value(text);
}

qsizetype SpeechCache::rankOf(const QString &text) const
{
    return m_ranks.value(text, kUnranked);
}

std::optional<QString> SpeechCache::worstBelow(qsizetype rank) const
{
    std::optional<QString> worst;
    qsizetype worstRank = rank;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const qsizetype r = rankOf(it.key());
        if (r > worstRank) {
            worst = it.key();
            worstRank = r;
        }
    }
    return worst;
}

bool SpeechCache::insert(const QString &text, std::shared_ptr<const SpeechPcm> pcm)
{
    if (!pcm)
        return false;
    // The old synthesis goes first, even if the new one is then refused; otherwise its bytes would
    // count twice.
    if (const auto old = m_entries.find(text); old != m_entries.end()) {
        m_bytes -= bytesOf(**old);
        m_entries.erase(old);
    }
    const std::size_t size = bytesOf(*pcm);
    const qsizetype rank = rankOf(text);
    while (m_bytes + size > m_budget) {
        const std::optional<QString> worst = worstBelow(rank);
        if (!worst)
            break;
        m_bytes -= bytesOf(*m_entries.value(*worst));
        m_entries.remove(*worst);
    }
    if (m_bytes + size > m_budget) {
        m_refused.insert(text);
        return false;
    }
    m_bytes += size;
    m_entries.insert(text, std::move(pcm));
    return true;
}

void SpeechCache::markFailed(const QString &text)
{
    m_refused.insert(text);
}

void SpeechCache::setWishList(const QStringList &texts)
{
    m_wishes.clear();
    m_ranks.clear();
    m_refused.clear();
    for (const QString &text : texts) {
        if (!m_ranks.contains(text)) {
            m_ranks.insert(text, m_wishes.size());
            m_wishes.append(text);
        }
    }
}

std::optional<QString> SpeechCache::nextToPrepare() const
{
    for (qsizetype rank = 0; rank < m_wishes.size(); ++rank) {
        const QString &text = m_wishes[rank];
        if (m_entries.contains(text) || m_refused.contains(text))
            continue;
        // Later wishes have fewer entries ranked below them, so if this one can get no room, none
        // of them can.
        if (m_bytes < m_budget || worstBelow(rank))
            return text;
        return std::nullopt;
    }
    return std::nullopt;
}

// The wish list stays, so nextToPrepare() starts over with the same ranks.
void SpeechCache::clear()
{
    m_entries.clear();
    m_refused.clear();
    m_bytes = 0;
}

} // namespace yoruka::sound
