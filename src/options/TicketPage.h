#pragma once
// The behaviour of the "整理券プレビュー" page: choosing, loading and clearing
// the ticket plugin, and picking the fixed ticket date. It writes the options,
// and the page shows them.

#include "options/CompanionDialogs.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace yoruka::options {

class OptionsModel;
struct TicketPageControls;
class TicketPreviewTarget;

class TicketPage : public QObject
{
public:
    // `dialogs` is read at each click, so replacing the owner's dialogs takes effect.
    TicketPage(QWidget *owner, const TicketPageControls &controls, const CompanionDialogs &dialogs,
               OptionsModel &options);

    void setPreviewTarget(TicketPreviewTarget *target) { m_target = target; }

    // Loads the plugin's information into the page (and the preview size and
    // company list into the control panel). False, with nothing changed, for
    // an empty path or a file that is no plugin.
    bool setTicketPlugin(const QString &path);

    void pickPlugin();    // "...": choose a plugin
    void clearPlugin();   // the cross: clear the plugin
    void pickFixedDate(); // "日付選択...": the fixed date

private:
    QWidget *m_owner;
    const TicketPageControls &m_controls;
    const CompanionDialogs &m_dialogs;
    OptionsModel &m_options;
    TicketPreviewTarget *m_target = nullptr;
};

// What the page shows of a ticket plugin.
struct PluginPageText
{
    QStringList properties;
    std::optional<QString> comment; // none when the second read of the file failed
};

// Reads a ticket plugin for the page and gives target (when not null) the
// preview size and the companies. Nothing for an empty path or a file that is
// no plugin, and then nothing is given to target.
std::optional<PluginPageText> loadPluginPage(const QString &path, TicketPreviewTarget *target);

// Loads a ticket plugin's information into the options' plugin page text
// (and target, when not null); false, with nothing changed, for an empty path
// or a file that is no plugin. The path box is left as it is.
bool setTicketPlugin(OptionsModel &options, const QString &path, TicketPreviewTarget *target);

// The filter of the plugin file dialog: .4SP in any letter case.
QString ticketPluginFilter();
inline const QString kTicketPluginPickTitle = QStringLiteral("プラグインの選択");

} // namespace yoruka::options
