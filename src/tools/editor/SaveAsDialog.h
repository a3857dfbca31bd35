#pragma once
// "名前を付けて保存": a route is saved as a folder and a route number, which
// name its two files (N.hy3 and Ntp.csv).

#include <QDialog>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace yoruka::editor {

class SaveAsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SaveAsDialog(QWidget *parent = nullptr);

    void setFolder(const QString &folder);
    void setRoute(int route);
    QString folder() const;
    int route() const;

private:
    void updateNames();

    QLineEdit *m_folder = nullptr;
    QSpinBox *m_route = nullptr;
    QLabel *m_names = nullptr;
};

} // namespace yoruka::editor
