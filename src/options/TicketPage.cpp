/*
 * Carries a ticket plugin from a chosen file into the options, and sets the fixed ticket date. A
 * pick goes through a probe of the file, then setTicketPlugin and loadPluginPage, which reads the
 * texts and hands the preview size and companies to the target; the path is stored last. The file
 * and date dialogs are callbacks that may be unset, and a click then does nothing.
 */
#include "options/TicketPage.h"

#include "options/OptionsDialog.h"
#include "options/OptionsModel.h"
#include "options/TicketPreviewTarget.h"
#include "ticket/PluginHost.h"
#include "ticket/PluginProperties.h"
#include "ticket/TicketPlugin.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>

namespace yoruka::options {

QString ticketPluginFilter()
{
    // The file dialog matches patterns by letter case: name both spellings.
    const QChar nul(0);
    // Caption and patterns are parted by NUL and the list ends in two, so the text must travel as
    // a QString with its length; read as a C string it would stop after the caption.
    return QStringLiteral("整理券プラグイン(*.4SP)") + nul + QStringLiteral("*.4SP;*.4sp") + nul + nul;
}

TicketPage::TicketPage(QWidget *owner, const TicketPageControls &controls, const CompanionDialogs &dialogs,
                       OptionsModel &options)
    : QObject(owner), m_owner(owner), m_controls(controls), m_dialogs(dialogs), m_options(options)
{
    connect(m_controls.pickPlugin, &QPushButton::clicked, this, &TicketPage::pickPlugin);
    connect(m_controls.clearPlugin, &QPushButton::clicked, this, &TicketPage::clearPlugin);
    connect(m_controls.pickDate, &QPushButton::clicked, this, &TicketPage::pickFixedDate);
}

std::optional<PluginPageText> loadPluginPage(const QString &path, TicketPreviewTarget *target)
{
    if (path.isEmpty())
        return std::nullopt;
    ticket::PluginInfo info;
    if (ticket::readPluginInfo(path, info) == 0)
        return std::nullopt;
    PluginPageText page;
    // A second, separate read: if it fails, the page still loads, with comment left unset.
    if (const ticket::PluginRead read = ticket::readTicketPlugin(path); read.plugin)
        page.comment = read.plugin->comment;
    page.properties = ticket::pluginPropertyLines(info);
    if (target) {
        target->setPreviewSize(info.PreviewWidth, info.PreviewHeight);
        // A plugin without companies leaves the list as it stands, which is why pickPlugin empties
        // it first.
        if (info.CompanyCount >= 1)
            ticket::fillCompanyList(path, target->companyList());
    }
    return page;
}

bool setTicketPlugin(OptionsModel &options, const QString &path, TicketPreviewTarget *target)
{
    const std::optional<PluginPageText> page = loadPluginPage(path, target);
    if (!page)
        return false;
    if (page->comment)
        options.setPluginComment(*page->comment);
    options.setPluginProperties(page->properties);
    return true;
}

bool TicketPage::setTicketPlugin(const QString &path)
{
    // Qualified, since the bare name would find this member and not the free function.
    return options::setTicketPlugin(m_options, path, m_target);
}

void TicketPage::pickPlugin()
{
    if (!m_dialogs.file)
        return;
    const QString path = m_dialogs.file(m_owner, 0, ticketPluginFilter(), QString(), kTicketPluginPickTitle);
    if (path.isEmpty())
        return;
    // The company list is emptied only for a file that loads: after a refusal
    // the plugin in use is still the previous one, and so are its companies.
    ticket::PluginInfo probe;
    if (ticket::readPluginInfo(path, probe) != 0) {
        if (m_target)
            m_target->companyList()->clear();
        if (setTicketPlugin(path)) {
            // Reached only after a successful load; a failed probe or load falls through to the
            // error box with the stored path unchanged.
            m_options.setText(OptionId::TicketPlugin, path);
            return;
        }
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("プラグインロードエラー"),
                    QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"), QMessageBox::Ok, m_owner);
    box.exec();
}

void TicketPage::clearPlugin()
{
    m_options.setText(OptionId::TicketPlugin, QString());
    m_options.setPluginProperties({});
    m_options.setPluginComment(QString());
}

void TicketPage::pickFixedDate()
{
    if (!m_dialogs.date)
        return;
    companion::DateTimeRecord record;
    // 0 means no date was taken; the option keeps its value.
    if (m_dialogs.date(m_owner, record) == 0)
        return;
    // Month and day are padded to two digits: 2024, 3 and 5 become 2024/03/05.
    m_options.setText(OptionId::FixedTicketDate, QStringLiteral("%1/%2/%3")
                                                     .arg(record.year)
                                                     .arg(record.month, 2, 10, QLatin1Char('0'))
                                                     .arg(record.day, 2, 10, QLatin1Char('0')));
}

} // namespace yoruka::options
