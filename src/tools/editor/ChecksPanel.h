#pragma once
// "チェック": what the route's checks find (errors first, then warnings),
// one line each; clicking a line, or Enter on it, jumps to its cell.

#include "tools/editor/RouteChecks.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;

namespace yoruka::editor {

class ChecksPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ChecksPanel(QWidget *parent = nullptr);

    void setFindings(const std::vector<Finding> &findings);
    const std::vector<Finding> &findings() const { return m_findings; }
    QListWidget *list() const { return m_list; }

signals:
    // The cell of a finding (see RouteChecks.h for row and column of each tab).
    void jumpTo(yoruka::editor::EditorTab tab, int row, int column);

private:
    QListWidget *m_list = nullptr;
    QLabel *m_summary = nullptr;
    std::vector<Finding> m_findings;
};

} // namespace yoruka::editor
