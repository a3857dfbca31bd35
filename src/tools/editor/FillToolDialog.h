#pragma once
// "運賃の一括入力": fills the fare table by one of the fare systems Japanese
// operators use: 均一制 (one fare everywhere), 区間制 (a fare scale by the
// number of sections travelled) and 対キロ区間制 (a fare scale by distance
// band, from each stop's kilometre post).

#include "tools/editor/FareFill.h"

#include <QDialog>

#include <vector>

class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

namespace yoruka::editor {

struct FillRequest
{
    enum class Kind { Flat, Sections, Distance };

    Kind kind = Kind::Flat;
    int flatFare = 0;
    std::vector<int> sectionFares;   // [0] is 1区, [1] is 2区, ...
    std::vector<DistanceBand> bands; // rides up to upToTenths (0.1 km) pay fare

    bool operator==(const FillRequest &) const = default;
};

class FillToolDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FillToolDialog(QWidget *parent = nullptr);

    FillRequest request() const;
    void setRequest(const FillRequest &request);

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
};

} // namespace yoruka::editor
