#pragma once
// "運賃の一括入力": fills the fare table by one of the fare systems Japanese
// operators use: 均一制 (one fare everywhere), 区間制 (a fare scale by the
// number of sections travelled: each stretch between two stops, or the fare
// sections between the boundaries given) and 対キロ区間制 (a fare scale by
// distance band, from each stop's kilometre post).

#include "tools/editor/FillRequest.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

namespace yoruka::editor {

class FillToolDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FillToolDialog(QWidget *parent = nullptr);

    // The boundaries are read as typed; accept() refuses text that is not a
    // list of stop numbers.
    FillRequest request() const;
    void setRequest(const FillRequest &request);

    void accept() override;

private:
    void addScaleRow(QTableWidget *table);
    void removeScaleRow(QTableWidget *table);
    void relabelSections();

    QRadioButton *m_flat = nullptr;
    QRadioButton *m_sections = nullptr;
    QRadioButton *m_distance = nullptr;
    QStackedWidget *m_pages = nullptr;
    QSpinBox *m_flatFare = nullptr;
    QTableWidget *m_sectionTable = nullptr;
    QTableWidget *m_bandTable = nullptr;
    QCheckBox *m_divide = nullptr;
    QLineEdit *m_boundaries = nullptr;
    QLabel *m_boundaryError = nullptr;
};

} // namespace yoruka::editor
