/*
 * Keeps synthesized speech in files, one per synthesis. Text, voice key and sample rate are joined
 * into one key; its hash names the file, and the key itself is stored inside. store() builds the
 * whole entry in memory, writes it and then trims the folder, while find() rebuilds the same key
 * and hands out samples only after size, header, key and checksum all agree. The two share the
 * entry layout, so a change to one needs the same change in the other. Modification times serve as
 * the record of last use: find() renews them and evict() sorts by them.
 */
#include "sound/SpeechFileCache.h"

#include "files/FileWrite.h"
#include "files/MatchedFile.h"
#include "files/SystemError.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace yoruka::sound {
namespace {

// An entry: the magic (its last byte the layout's version), the key's length,
// the sample rate, the sample count, the SHA-256 of the samples, the key,
// then the samples; every number little-endian.
constexpr char kMagic[8] = {'Y', 'R', 'K', 'S', 'P', 'C', 'H', '\x01'};
// Magic, key length, sample rate, sample count and SHA-256, 56 bytes in all. With a 200-byte key
// and 1000 samples the file is 56 + 200 + 2000 = 2256 bytes long.
constexpr qint64 kHeaderBytes = 8 + 4 + 4 + 8 + 32;
// Checked in store() before the key's size is narrowed to the 32-bit length field.
constexpr qint64 kMaxKeyBytes = 1 << 20;
const QString kSuffix = QStringLiteral(".pcm");

// Size and modification time stand beside the path, so a program, dictionary or voice replaced
// under the same name gives another key and the old entries are no longer found. Links are
// resolved for an existing file, so two paths to it give the same line.
QByteArray fileLine(const char *name, const QString &path)
{
    const QFileInfo info(path);
    const QString where = info.exists() ? info.canonicalFilePath() : path;
    return QByteArray(name) + '=' + where.toUtf8() + ' ' + QByteArray::number(info.size()) + ' '
           + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n';
}

// Three decimals: 1.0001 and 1.0002 both become "1.000" and share an entry.
QByteArray number(double v)
{
    // As open_jtalk is given it.
    return QByteArray::number(v, 'f', 3);
}

// The text comes last because it may hold line breaks of its own; nothing after it could be
// confused with it.
QByteArray entryKey(const QString &text, const QByteArray &voiceKey, int sampleRate)
{
    return QByteArrayLiteral("yoruka speech\n") + voiceKey + "rate=" + QByteArray::number(sampleRate)
           + "\ntext=" + text.toUtf8();
}

QByteArray samplesHash(const char *bytes, qint64 size)
{
    return QCryptographicHash::hash(QByteArrayView(bytes, size), QCryptographicHash::Sha256);
}

template<typename T>
void put(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, qsizetype(sizeof(T)));
}

// The address need not be aligned for T; qFromLittleEndian reads from raw bytes.
template<typename T>
T get(const char *at)
{
    return qFromLittleEndian<T>(at);
}

} // namespace

// The settings are clamped first, so a value outside its range shares the entries of the limit it
// is brought to.
QByteArray speechVoiceKey(const OpenJTalkSetup &setup, const SpeechSettings &settings)
{
    const SpeechSettings s = settings.clamped();
    // The voice synthesizeSpeech() will use.
    const QFileInfo own(s.voiceFile);
    const QString voice = !s.voiceFile.isEmpty() && own.isFile() ? s.voiceFile : setup.voice;
    return QByteArrayLiteral("version=" YORUKA_VERSION "\n") + fileLine("program", setup.program)
           + fileLine("dictionary", setup.dictionary) + fileLine("voice", voice) + "speed=" + number(s.speed)
           + "\nhalfTones=" + number(s.halfTones) + "\nvolumeDb=" + number(s.volumeDb) + '\n';
}

QString SpeechFileCache::defaultFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/yoruka/speech");
}

SpeechFileCache::SpeechFileCache(QString folder, qint64 limitBytes) : m_folder(std::move(folder)), m_limit(limitBytes)
{}

// Hashing gives a name of fixed length (64 hex digits) with no character a file system would
// refuse, whatever the text contains.
QString SpeechFileCache::entryPath(const QString &text, const QByteArray &voiceKey, int sampleRate) const
{
    const QByteArray name
        = QCryptographicHash::hash(entryKey(text, voiceKey, sampleRate), QCryptographicHash::Sha256).toHex();
    return m_folder + u'/' + QString::fromLatin1(name) + kSuffix;
}

// Though const, this changes the folder: an entry that fails a check is deleted, and one that
// passes gets a new modification time.
std::optional<SpeechPcm> SpeechFileCache::find(const QString &text, const QByteArray &voiceKey, int sampleRate) const
{
    if (sampleRate <= 0 || m_folder.isEmpty())
        return std::nullopt;
    const QString path = entryPath(text, voiceKey, sampleRate);
    // Only a regular file is an entry; a FIFO or device put in its place is
    // neither waited on nor removed (the next store replaces it).
    QFile file;
    if (!files::openRegularFile(path, file).ok())
        return std::nullopt;
    const QByteArray key = entryKey(text, voiceKey, sampleRate);
    // Computed in 64 bits; it bounds both the file size accepted below and the sample count read
    // from the header.
    const qint64 maxSamples = qint64(kMaxSpeechSeconds) * sampleRate;
    const qint64 size = file.size();
    // Not to be trusted: gone, so that it is made again.
    const auto refuse = [&file, &path]() -> std::optional<SpeechPcm> {
        file.close();
        QFile::remove(path);
        return std::nullopt;
    };
    // Only a file of a size an entry can have is read, and then by its size.
    if (size < kHeaderBytes + key.size() || size > kHeaderBytes + key.size() + 2 * maxSamples)
        return refuse();
    // The file may have become shorter since its size was taken, so the length actually read is
    // compared before any header field is used.
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0)
        return refuse();
    const char *at = bytes.constData() + sizeof kMagic;
    const quint32 keyBytes = get<quint32>(at);
    const quint32 rate = get<quint32>(at + 4);
    const quint64 count = get<quint64>(at + 8);
    // The order matters: the count is bounded before it is doubled, so a damaged huge count cannot
    // overflow the size sum. After this test the key and the samples are known to lie within the
    // bytes read.
    if (keyBytes != quint32(key.size()) || rate != quint32(sampleRate) || count > quint64(maxSamples)
        || size != kHeaderBytes + qint64(keyBytes) + 2 * qint64(count))
        return refuse();
    // 16 is the length of the three numbers before the hash: 4 + 4 + 8.
    const char *storedHash = at + 16;
    const char *storedKey = bytes.constData() + kHeaderBytes;
    const char *samples = storedKey + keyBytes;
    // The file name is only a hash of the key, so the full key is compared as well. Both lengths
    // were found equal above.
    if (std::memcmp(storedKey, key.constData(), keyBytes) != 0
        || samplesHash(samples, 2 * qint64(count)) != QByteArrayView(storedHash, 32))
        return refuse();

    SpeechPcm pcm;
    pcm.sampleRate = sampleRate;
    pcm.samples.resize(std::size_t(count));
    if (count > 0)
        qFromLittleEndian<qint16>(samples, qsizetype(count), pcm.samples.data());
    // Used now: the last to be removed when the folder is full.
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    return pcm;
}

bool SpeechFileCache::store(const QString &text, const QByteArray &voiceKey, const SpeechPcm &pcm, QString *error)
{
    if (error)
        error->clear();
    const QByteArray key = entryKey(text, voiceKey, pcm.sampleRate);
    const qint64 sampleBytes = 2 * qint64(pcm.samples.size());
    // What find() would refuse is not written; nor what alone passes the limit.
    if (m_folder.isEmpty() || pcm.sampleRate <= 0 || key.size() > kMaxKeyBytes
        || qint64(pcm.samples.size()) > qint64(kMaxSpeechSeconds) * pcm.sampleRate
        || kHeaderBytes + key.size() + sampleBytes > m_limit)
        return false;
    // Converted into a buffer of their own, since the hash of the little-endian bytes goes into
    // the entry ahead of them.
    QByteArray samples(sampleBytes, Qt::Uninitialized);
    if (!pcm.samples.empty()) // no copy from the null data of nothing
        qToLittleEndian<qint16>(pcm.samples.data(), qsizetype(pcm.samples.size()), samples.data());
    QByteArray bytes;
    bytes.reserve(kHeaderBytes + key.size() + sampleBytes);
    bytes.append(kMagic, sizeof kMagic);
    put<quint32>(bytes, quint32(key.size()));
    put<quint32>(bytes, quint32(pcm.sampleRate));
    put<quint64>(bytes, quint64(pcm.samples.size()));
    bytes.append(samplesHash(samples.constData(), sampleBytes));
    bytes.append(key);
    bytes.append(samples);

    // Held over writing and evicting, so two threads using this object do not trim the folder at
    // once. The conversion and hashing above need no lock.
    const QMutexLocker lock(&m_storing);
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = files::systemErrorText(errno);
        return false;
    }
    const QString path = entryPath(text, voiceKey, pcm.sampleRate);
    QString reason;
    if (!files::writeFileAtomically(path, bytes, reason)) {
        if (error)
            *error = reason;
        return false;
    }
    evict(path);
    return true;
}

// The sum includes `kept`. As store() refuses an entry larger than the limit by itself, removing
// the others is enough to get down to it.
void SpeechFileCache::evict(const QString &kept)
{
    QFileInfoList entries = QDir(m_folder).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files);
    qint64 total = 0;
    for (const QFileInfo &e : entries)
        total += e.size();
    if (total <= m_limit)
        return;
    std::sort(entries.begin(), entries.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo &e : entries) {
        if (total <= m_limit)
            break;
        // A file that cannot be removed stays in the sum, and the loop goes on to the next oldest.
        if (e.filePath() != kept && QFile::remove(e.filePath()))
            total -= e.size();
    }
}

} // namespace yoruka::sound
