#include "sound/SpeechCache.h"

#include <limits>

namespace yoruka::sound {
namespace {
constexpr qsizetype kUnranked = std::numeric_limits<qsizetype>::max();
}

std::shared_ptr<const SpeechPcm> SpeechCache::find(const QString &text) const
{
    return entries_.value(text);
}

qsizetype SpeechCache::rankOf(const QString &text) const
{
    return ranks_.value(text, kUnranked);
}

std::optional<QString> SpeechCache::worstBelow(qsizetype rank) const
{
    std::optional<QString> worst;
    qsizetype worstRank = rank;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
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
    if (const auto old = entries_.find(text); old != entries_.end()) {
        bytes_ -= bytesOf(**old);
        entries_.erase(old);
    }
    const std::size_t size = bytesOf(*pcm);
    const qsizetype rank = rankOf(text);
    while (bytes_ + size > budget_) {
        const std::optional<QString> worst = worstBelow(rank);
        if (!worst)
            break;
        bytes_ -= bytesOf(*entries_.value(*worst));
        entries_.remove(*worst);
    }
    if (bytes_ + size > budget_) {
        refused_.insert(text);
        return false;
    }
    bytes_ += size;
    entries_.insert(text, std::move(pcm));
    return true;
}

void SpeechCache::markFailed(const QString &text)
{
    refused_.insert(text);
}

void SpeechCache::setWishList(const QStringList &texts)
{
    wishes_.clear();
    ranks_.clear();
    refused_.clear();
    for (const QString &text : texts) {
        if (!ranks_.contains(text)) {
            ranks_.insert(text, wishes_.size());
            wishes_.append(text);
        }
    }
}

std::optional<QString> SpeechCache::nextToPrepare() const
{
    for (qsizetype rank = 0; rank < wishes_.size(); ++rank) {
        const QString &text = wishes_[rank];
        if (entries_.contains(text) || refused_.contains(text))
            continue;
        if (bytes_ < budget_ || worstBelow(rank))
            return text;
        return std::nullopt;
    }
    return std::nullopt;
}

void SpeechCache::clear()
{
    entries_.clear();
    refused_.clear();
    bytes_ = 0;
}

}  // namespace yoruka::sound
