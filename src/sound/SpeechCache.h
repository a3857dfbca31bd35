#pragma once
// Syntheses kept in memory, by text, within a byte budget. A wish list ranks
// the texts (the most likely to be spoken next first); when the budget is
// reached, the lowest-ranked syntheses make room for better-ranked ones, and
// a synthesis never pushes out one ranked above it. Not thread-safe: the
// owner locks.
#include "sound/OpenJTalk.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>
#include <optional>

namespace yoruka::sound {

class SpeechCache
{
public:
    explicit SpeechCache(std::size_t budgetBytes) : m_budget(budgetBytes) {}

    std::shared_ptr<const SpeechPcm> find(const QString &text) const;
    // Keeps the synthesis if the budget allows (see above); true when kept.
    bool insert(const QString &text, std::shared_ptr<const SpeechPcm> pcm);
    // A text that could not be synthesized: not offered again until the next wish list.
    void markFailed(const QString &text);

    void setWishList(const QStringList &texts);
    // The best-ranked wish that is neither kept nor failed and for which
    // there is room; nothing when all is done or the budget is spent.
    std::optional<QString> nextToPrepare() const;

    void clear();
    std::size_t bytes() const { return m_bytes; }
    std::size_t budget() const { return m_budget; }
    int size() const { return int(m_entries.size()); }

private:
    static std::size_t bytesOf(const SpeechPcm &pcm) { return pcm.samples.size() * sizeof(std::int16_t); }
    qsizetype rankOf(const QString &text) const;
    // The kept text of the worst rank, if it ranks below `rank`.
    std::optional<QString> worstBelow(qsizetype rank) const;

    std::size_t m_budget;
    std::size_t m_bytes = 0;
    QHash<QString, std::shared_ptr<const SpeechPcm>> m_entries;
    QHash<QString, qsizetype> m_ranks;
    QStringList m_wishes;
    QSet<QString> m_refused;
};

} // namespace yoruka::sound
