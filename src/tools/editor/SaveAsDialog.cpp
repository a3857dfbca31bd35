/*
 * Asks for a folder and a route number and shows which files they stand for; it writes nothing
 * itself. The constructor builds the fields and fills them with the current directory and route 1.
 * A caller can then put its own values in with setFolder and setRoute, and reads folder() and
 * route() back afterwards. The widgets themselves hold the state, with no copy beside them.
 */
#include "tools/editor/SaveAsDialog.h"

#include "board/RouteNumber.h"
#include "companion/FolderDialog.h"
#include "companion/JapaneseUi.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace yoruka::editor {

SaveAsDialog::SaveAsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("saveAsDialog"));
    setWindowTitle(QStringLiteral("名前を付けて保存"));
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("saveFolder"));
    auto *browse = new QPushButton(QStringLiteral("参照(&B)..."), this);
    browse->setObjectName(QStringLiteral("saveBrowse"));
    m_route = new QSpinBox(this);
    m_route->setObjectName(QStringLiteral("saveRoute"));
    m_route->setRange(0, board::kMaxRouteNumber);
    m_names = new QLabel(this);
    m_names->setObjectName(QStringLiteral("saveNames"));

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);
    auto *form = new QFormLayout;
    auto *folderLabel = new QLabel(QStringLiteral("フォルダー(&F)："), this);
    // The & key of a label moves the focus to its buddy. The form sees only a layout in this row,
    // so the line edit has to be named here.
    folderLabel->setBuddy(m_folder);
    auto *routeLabel = new QLabel(QStringLiteral("系統番号(&R)："), this);
    routeLabel->setBuddy(m_route);
    form->addRow(folderLabel, folderRow);
    form->addRow(routeLabel, m_route);
    form->addRow(QString(), m_names);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    companion::setJapaneseButtonTexts(*buttons);
    // After setJapaneseButtonTexts, so that this text is the one that stays.
    buttons->button(QDialogButtonBox::Save)->setText(QStringLiteral("保存(&S)"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = companion::Nr3FolderDlg(this, QStringLiteral("保存するフォルダーを選んでください"));
        if (!chosen.isEmpty())
            m_folder->setText(chosen);
    });
    connect(m_folder, &QLineEdit::textChanged, this, &SaveAsDialog::updateNames);
    connect(m_route, &QSpinBox::valueChanged, this, &SaveAsDialog::updateNames);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Last, because both calls lead to updateNames, which needs m_route and m_names.
    setFolder(QDir::currentPath());
    setRoute(1);
    resize(520, height());
}

void SaveAsDialog::setFolder(const QString &folder)
{
    m_folder->setText(QDir::toNativeSeparators(folder));
}

// The spin box clamps to its range: -5 becomes 0.
void SaveAsDialog::setRoute(int route)
{
    m_route->setValue(route);
    // setValue is silent when the number stays the same, so the label is refreshed here as well.
    updateNames();
}

QString SaveAsDialog::folder() const
{
    // Undoes the native separators of setFolder and drops blanks around a pasted path.
    return QDir::fromNativeSeparators(m_folder->text().trimmed());
}

int SaveAsDialog::route() const
{
    return m_route->value();
}

void SaveAsDialog::updateNames()
{
    const board::RouteFileNames names = board::routeFileNames(QString::number(m_route->value()));
    m_names->setText(QStringLiteral("%1 と %2 を書きます。").arg(names.fare, names.announcements));
}

} // namespace yoruka::editor
