#pragma once
// yoruka's own settings file beside the unit's settings file: UTF-8 text of
// "[section]" lines and "key=value" lines below them, one a line ended by LF
// (CR LF and a byte order mark are read too); blank lines and lines starting
// with "#" or ";" are comments. Each feature keeps its keys in a section of
// its own; keys nobody here knows are kept as they were read and written
// back, so a newer program's keys survive an older one.

#include <QByteArray>
#include <QString>

#include <vector>

namespace yoruka::settings {

// Files larger than this are refused: the keys of a few features.
inline constexpr qint64 kMaxKeyFileBytes = 256 * 1024;

class KeyFile
{
public:
    // The value of the key in the section, or fallback when there is none.
    QString value(const QString &section, const QString &key, const QString &fallback = {}) const;
    bool contains(const QString &section, const QString &key) const;
    // Sets the key, adding section and key at the end of their places when new.
    void setValue(const QString &section, const QString &key, const QString &value);

    bool isEmpty() const { return m_sections.empty(); }
    bool operator==(const KeyFile &) const = default;

    // false and "line N: what is wrong" for a line that is none of the kinds
    // above (a key before any section, a line without "=", an empty key).
    static bool parse(const QByteArray &bytes, KeyFile &file, QString &error);
    // The sections in the order they were read or added, each followed by an
    // empty line; values as they are (a value holds no line end).
    QByteArray encode() const;

private:
    struct Entry
    {
        QString key;
        QString value;
        bool operator==(const Entry &) const = default;
    };
    struct Section
    {
        QString name;
        std::vector<Entry> entries;
        bool operator==(const Section &) const = default;
    };
    const Section *find(const QString &section) const;
    Section &sectionNamed(const QString &section);

    std::vector<Section> m_sections;
};

enum class KeyFileRead {
    Loaded,
    Missing, // no file by that name
    Refused, // unreadable, not a regular file, too large, or a bad line (error says which)
};

// Reads the file at path; Refused: error is "PATH: why" or "PATH: line N: what".
KeyFileRead readKeyFile(const QString &path, KeyFile &file, QString &error);

} // namespace yoruka::settings
