#pragma once
// The destination signs of the route being edited, beside the document: read
// from the route's signs file when a route is opened, made from its last stop
// when it has none, and written when the route is saved once they were
// edited (or came from a file). A route whose signs were never touched keeps
// having none, as before.

#include "signs/SignContents.h"

#include <QObject>
#include <QString>

namespace yoruka::editor {

class SignDraft : public QObject
{
    Q_OBJECT
public:
    explicit SignDraft(QObject *parent = nullptr);

    // The signs of route `routeNumber` in `folder` (empty: a new route).
    void load(const QString &folder, const QString &routeNumber, const QString &lastStop);
    // The route now has another folder or number (saved under another name,
    // or opened): signs of its own go with it, to be written there; others
    // are read from there.
    void moveTo(const QString &folder, const QString &routeNumber, const QString &lastStop);
    // Why the file there was not read (its signs are then made), or empty.
    const QString &loadError() const { return m_loadError; }

    const signs::SignContents &contents() const { return m_contents; }
    // Contents the signs file can hold replace the draft's; false (nothing
    // changed) and the reason otherwise.
    bool setContents(const signs::SignContents &contents, QString &why);

    bool isModified() const { return m_modified; }
    bool fromFile() const { return m_fromFile; }

    // Writes the route's signs file when there is something of its own to
    // keep; true when nothing needed writing or it was written.
    bool save(const QString &folder, const QString &routeNumber, QString &error);

signals:
    void changed();

private:
    signs::SignContents m_contents;
    QString m_loadError;
    QString m_folder;
    QString m_route;
    bool m_modified = false;
    bool m_fromFile = false;
};

} // namespace yoruka::editor
