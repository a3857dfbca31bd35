/*
 * Lists findings under a summary line and turns a click or activation of a line into a jumpTo
 * signal. The list and m_findings share one order: setFindings sorts its own copy before it fills
 * the list, so a row number is also the index of the finding it shows.
 */
#include "tools/editor/ChecksPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace yoruka::editor {

ChecksPanel::ChecksPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("checksPanel"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("checksSummary"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("checksList"));
    // The buddy makes the (&K) in the summary's text a key to the list.
    m_summary->setBuddy(m_list);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_summary);
    layout->addWidget(m_list, 1);

    // row() gives -1 for an item the list does not hold, so the sign is tested before the cast to
    // an unsigned index.
    const auto jump = [this](QListWidgetItem *item) {
        const int i = m_list->row(item);
        if (i >= 0 && std::size_t(i) < m_findings.size())
            emit jumpTo(m_findings[std::size_t(i)].tab, m_findings[std::size_t(i)].row,
                        m_findings[std::size_t(i)].column);
    };
    connect(m_list, &QListWidget::itemClicked, this, jump);
    connect(m_list, &QListWidget::itemActivated, this, jump);
    setFindings({});
}

void ChecksPanel::setFindings(const std::vector<Finding> &findings)
{
    m_findings = findings;
    // Stable, so the checks' own order stays within each severity: W1 E1 W2 E2 becomes E1 E2 W1
    // W2.
    std::stable_sort(m_findings.begin(), m_findings.end(), [](const Finding &a, const Finding &b) {
        return a.severity == Severity::Error && b.severity != Severity::Error;
    });
    m_list->clear();
    int errors = 0;
    for (const Finding &f : m_findings) {
        const bool error = f.severity == Severity::Error;
        errors += error ? 1 : 0;
        auto *item = new QListWidgetItem(
            style()->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning),
            (error ? QStringLiteral("エラー：") : QStringLiteral("注意：")) + f.message, m_list);
        item->setToolTip(f.message);
    }
    const int warnings = int(m_findings.size()) - errors;
    m_summary->setText(m_findings.empty()
                           ? QStringLiteral("チェック(&K)：問題はありません。")
                           : QStringLiteral("チェック(&K)：エラー %1 件、注意 %2 件").arg(errors).arg(warnings));
}

} // namespace yoruka::editor
