/*
 * Words errno values for messages, and recognises such wording again in text that has lost its
 * number. systemErrorText() goes from number to English key to translation, and
 * translatedSystemText() finds the number by comparing texts, then takes the same path. The list
 * of known numbers and the switch hold the same codes, and a code added to only one of them would
 * work in only one direction.
 */
#include "files/SystemError.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace yoruka::files {

namespace {

// The reasons a file operation commonly fails with, as glibc words them.
constexpr int kKnownErrors[] = {ENOENT, EACCES, EPERM, EISDIR,       ENOTDIR, EEXIST, ENOSPC, EDQUOT,
                                EROFS,  EFBIG,  EIO,   ENAMETOOLONG, ELOOP,   EMFILE, ENXIO};

// The English text is the key under which the translation is looked up; QT_TRANSLATE_NOOP only
// marks it for the translation tools. Null means the number has no key here.
const char *englishText(int number)
{
    switch (number) {
    case ENOENT:
        return QT_TRANSLATE_NOOP("SystemError", "No such file or directory");
    case EACCES:
        return QT_TRANSLATE_NOOP("SystemError", "Permission denied");
    case EPERM:
        return QT_TRANSLATE_NOOP("SystemError", "Operation not permitted");
    case EISDIR:
        return QT_TRANSLATE_NOOP("SystemError", "Is a directory");
    case ENOTDIR:
        return QT_TRANSLATE_NOOP("SystemError", "Not a directory");
    case EEXIST:
        return QT_TRANSLATE_NOOP("SystemError", "File exists");
    case ENOSPC:
        return QT_TRANSLATE_NOOP("SystemError", "No space left on device");
    case EDQUOT:
        return QT_TRANSLATE_NOOP("SystemError", "Disk quota exceeded");
    case EROFS:
        return QT_TRANSLATE_NOOP("SystemError", "Read-only file system");
    case EFBIG:
        return QT_TRANSLATE_NOOP("SystemError", "File too large");
    case EIO:
        return QT_TRANSLATE_NOOP("SystemError", "Input/output error");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("SystemError", "File name too long");
    case ELOOP:
        return QT_TRANSLATE_NOOP("SystemError", "Too many levels of symbolic links");
    case EMFILE:
        return QT_TRANSLATE_NOOP("SystemError", "Too many open files");
    case ENXIO:
        return QT_TRANSLATE_NOOP("SystemError", "No such device or address");
    }
    return nullptr;
}

} // namespace

QString systemErrorText(int number)
{
    const QString system = QString::fromLocal8Bit(std::strerror(number));
    const char *english = englishText(number);
    if (!english)
        return system;
    // Untranslated, the system's own words stay (glibc's, in its locale).
    const QString translated = QCoreApplication::translate("SystemError", english);
    // translate() hands back its source text when it finds no translation, so equal texts mean
    // there is none to use.
    return translated == QLatin1String(english) ? system : translated;
}

QString translatedSystemText(const QString &text)
{
    // The comparison is with strerror in the current locale, so a text worded under another locale
    // is returned unchanged.
    for (const int number : kKnownErrors) {
        if (text == QString::fromLocal8Bit(std::strerror(number)))
            return systemErrorText(number);
    }
    return text;
}

} // namespace yoruka::files
