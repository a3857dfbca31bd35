/*
 * Lets the user choose one of three fare scales and edit it, and converts between the widgets and
 * a FillRequest. The constructor builds one page for each kind and then loads a starting request
 * through setRequest; request reads the widgets back. The scale tables hold spin boxes as cell
 * widgets, not table items, so values go in and out through those boxes. Accepting first checks
 * the typed boundaries and keeps the dialog open when they cannot be parsed.
 */
#include "tools/editor/FillToolDialog.h"

#include "companion/JapaneseUi.h"
#include "tools/editor/DataColumns.h"
#include "tools/editor/FareSections.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace yoruka::editor {

namespace {

// The limits of a signed 16-bit number, the type in which the fare grid parses and stores a fare.
constexpr int kMinFare = -32768;
constexpr int kMaxFare = 32767;

QSpinBox *fareBox(QWidget *parent, int value)
{
    auto *box = new QSpinBox(parent);
    // The range comes before the value: a new spin box reaches only to 99 and would cut a fare of
    // 200 down to that.
    box->setRange(kMinFare, kMaxFare);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" 円"));
    return box;
}

QDoubleSpinBox *kmBox(QWidget *parent, double value)
{
    auto *box = new QDoubleSpinBox(parent);
    // Kilometre posts are kept to 0.1 km.
    box->setDecimals(1);
    // 3276.7 km is 32767 tenths, the largest signed 16-bit number.
    box->setRange(0.0, 3276.7);
    box->setSingleStep(0.1);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" km"));
    return box;
}

QTableWidget *scaleTable(QWidget *parent, const QStringList &headers, const QString &name)
{
    auto *table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tab then leaves the table for the next widget and does not go from cell to cell.
    table->setTabKeyNavigation(false);
    return table;
}

int fareAt(const QTableWidget *table, int row, int column)
{
    const auto *box = qobject_cast<const QSpinBox *>(table->cellWidget(row, column));
    // A cell without a fare box reads as 0.
    return box ? box->value() : 0;
}

} // namespace

FillToolDialog::FillToolDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fillToolDialog"));
    setWindowTitle(QStringLiteral("運賃の一括入力"));

    m_flat = new QRadioButton(QStringLiteral("均一制(&U)"), this);
    m_sections = new QRadioButton(QStringLiteral("区間制(&S)"), this);
    m_distance = new QRadioButton(QStringLiteral("対キロ区間制(&K)"), this);
    m_flat->setObjectName(QStringLiteral("fillFlat"));
    m_sections->setObjectName(QStringLiteral("fillSections"));
    m_distance->setObjectName(QStringLiteral("fillDistance"));
    auto *kinds = new QButtonGroup(this);
    // The ids are the page numbers in m_pages and also the values of FillRequest::Kind, so the
    // buttons, the pages and the enum have to stay in the same order.
    kinds->addButton(m_flat, 0);
    kinds->addButton(m_sections, 1);
    kinds->addButton(m_distance, 2);

    m_pages = new QStackedWidget(this);

    // 均一制
    auto *flatPage = new QWidget(m_pages);
    auto *flatForm = new QFormLayout(flatPage);
    m_flatFare = fareBox(flatPage, 200);
    m_flatFare->setObjectName(QStringLiteral("flatFare"));
    auto *flatLabel = new QLabel(QStringLiteral("運賃(&F)："), flatPage);
    // The buddy makes Alt+F in the label move the focus to the fare box.
    flatLabel->setBuddy(m_flatFare);
    flatForm->addRow(flatLabel, m_flatFare);
    flatForm->addRow(new QLabel(QStringLiteral("乗った停留所より先のすべての運賃がこの額になります。"), flatPage));
    m_pages->addWidget(flatPage);

    // 区間制
    auto *sectionPage = new QWidget(m_pages);
    auto *sectionLayout = new QVBoxLayout(sectionPage);
    sectionLayout->addWidget(
        new QLabel(QStringLiteral("乗った停留所から数えて、いくつ先の停留所までかで運賃が決まります。\n"
                                  "最後の区より先は最後の区の運賃です。"),
                   sectionPage));
    m_sectionTable = scaleTable(sectionPage, {QStringLiteral("運賃")}, QStringLiteral("sectionScale"));
    sectionLayout->addWidget(m_sectionTable);
    auto *sectionButtons = new QHBoxLayout;
    auto *addSection = new QPushButton(QStringLiteral("区を足す(&A)"), sectionPage);
    auto *removeSection = new QPushButton(QStringLiteral("最後の区を消す(&R)"), sectionPage);
    addSection->setObjectName(QStringLiteral("addSection"));
    removeSection->setObjectName(QStringLiteral("removeSection"));
    sectionButtons->addWidget(addSection);
    sectionButtons->addWidget(removeSection);
    sectionButtons->addStretch();
    sectionLayout->addLayout(sectionButtons);
    connect(addSection, &QPushButton::clicked, this, [this] { addScaleRow(m_sectionTable); });
    connect(removeSection, &QPushButton::clicked, this, [this] { removeScaleRow(m_sectionTable); });
    // Fare boundaries: the sections a ride touches (within one section: 1区) decide its fare.
    auto *boundaryRow = new QHBoxLayout;
    m_divide = new QCheckBox(QStringLiteral("運賃区界で分ける(&B)："), sectionPage);
    m_divide->setObjectName(QStringLiteral("divideSections"));
    m_divide->setToolTip(QStringLiteral("区界のある停留所の番号を書きます（その停留所の前で区間が変わります）。\n"
                                        "運賃は乗車がかかる区間の数で決まり、同じ区間の中なら 1 区です。"));
    m_boundaries = new QLineEdit(sectionPage);
    m_boundaries->setObjectName(QStringLiteral("sectionBoundaries"));
    m_boundaries->setPlaceholderText(QStringLiteral("区界の前の停留所: 4, 8, 11"));
    m_boundaries->setToolTip(m_divide->toolTip());
    // Matches the box that starts unticked; from here on the toggled handler keeps the two in
    // step.
    m_boundaries->setEnabled(false);
    // Runs for setChecked in setRequest as well as for a click. The field is enabled first,
    // because a disabled widget does not take the focus.
    connect(m_divide, &QCheckBox::toggled, this, [this](bool on) {
        m_boundaries->setEnabled(on);
        // Ticked: the boundaries are typed next.
        if (on) {
            m_boundaries->setFocus();
            m_boundaries->selectAll();
        }
    });
    boundaryRow->addWidget(m_divide);
    boundaryRow->addWidget(m_boundaries, 1);
    sectionLayout->addLayout(boundaryRow);
    m_boundaryError = new QLabel(sectionPage);
    m_boundaryError->setObjectName(QStringLiteral("boundaryError"));
    m_boundaryError->setStyleSheet(QStringLiteral("color: #b00000"));
    m_boundaryError->setWordWrap(true);
    // Takes no room until accept has an error to show.
    m_boundaryError->hide();
    sectionLayout->addWidget(m_boundaryError);
    m_pages->addWidget(sectionPage);

    // 対キロ区間制
    auto *bandPage = new QWidget(m_pages);
    auto *bandLayout = new QVBoxLayout(bandPage);
    bandLayout->addWidget(
        new QLabel(QStringLiteral("停留所タブの「キロ程」から乗車距離を求め、その距離までの運賃を当てます。\n"
                                  "最後の距離より遠い乗車は最後の運賃です。"),
                   bandPage));
    m_bandTable = scaleTable(bandPage, {QStringLiteral("距離まで"), QStringLiteral("運賃")},
                             QStringLiteral("distanceScale"));
    bandLayout->addWidget(m_bandTable);
    auto *bandButtons = new QHBoxLayout;
    auto *addBand = new QPushButton(QStringLiteral("距離帯を足す(&A)"), bandPage);
    auto *removeBand = new QPushButton(QStringLiteral("最後の距離帯を消す(&R)"), bandPage);
    addBand->setObjectName(QStringLiteral("addBand"));
    removeBand->setObjectName(QStringLiteral("removeBand"));
    bandButtons->addWidget(addBand);
    bandButtons->addWidget(removeBand);
    bandButtons->addStretch();
    bandLayout->addLayout(bandButtons);
    connect(addBand, &QPushButton::clicked, this, [this] { addScaleRow(m_bandTable); });
    connect(removeBand, &QPushButton::clicked, this, [this] { removeScaleRow(m_bandTable); });
    m_pages->addWidget(bandPage);

    // idClicked comes only from the user's clicks, not from setChecked, which is why setRequest
    // switches the page itself.
    connect(kinds, &QButtonGroup::idClicked, m_pages, &QStackedWidget::setCurrentIndex);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    companion::setJapaneseButtonTexts(*buttons);
    // Set after the general button texts, which would otherwise replace this one.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("入力する"));
    // accept is virtual, so this connection reaches the override below with its check of the
    // boundaries.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(m_flat);
    kindRow->addWidget(m_sections);
    kindRow->addWidget(m_distance);
    kindRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(kindRow);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);

    // A start that shows what the tables hold: 1区 170, 2区 190, 3区 210; 3 km 170, 6 km 220.
    FillRequest start;
    start.kind = FillRequest::Kind::Sections;
    start.flatFare = 200;
    start.sectionFares = {170, 190, 210};
    start.bands = {{30, 170}, {60, 220}, {100, 280}};
    // Has to follow the building of all pages, since it fills the widgets of each kind and not
    // just the chosen one.
    setRequest(start);
    resize(460, 420);
}

// Adds a row that carries on from the last one, so a scale can be typed downwards with small
// changes. After a last band of 10 km for 280, the new row opens at 11 km for 280; an empty table
// starts with 170, and with 1 km for a band.
void FillToolDialog::addScaleRow(QTableWidget *table)
{
    const int row = table->rowCount();
    table->insertRow(row);
    QAbstractSpinBox *first = nullptr;
    if (table == m_bandTable) {
        const double lastKm = row > 0 ? qobject_cast<QDoubleSpinBox *>(table->cellWidget(row - 1, 0))->value() : 0.0;
        first = kmBox(table, lastKm + 1.0);
        // The table takes ownership of the box and deletes it with the row.
        table->setCellWidget(row, 0, first);
        table->setCellWidget(row, 1, fareBox(table, row > 0 ? fareAt(table, row - 1, 1) : 170));
    } else {
        first = fareBox(table, row > 0 ? fareAt(table, row - 1, 0) : 170);
        table->setCellWidget(row, 0, first);
        // Only the section table has numbered row labels; the band table shows its distances in
        // the first column.
        relabelSections();
    }
    // The keyboard goes on in the new row, its value selected: typing replaces it.
    table->scrollToBottom();
    first->setFocus();
    first->selectAll();
}

void FillToolDialog::removeScaleRow(QTableWidget *table)
{
    // The last row stays: a scale needs at least one fare, and FillMemory gives back no request
    // whose sections or bands are empty.
    if (table->rowCount() > 1)
        table->removeRow(table->rowCount() - 1);
    relabelSections();
}

void FillToolDialog::relabelSections()
{
    QStringList labels;
    // Labels are written anew from 1 for the whole table, so they match the rows after an addition
    // as well as a removal.
    for (int i = 1; i <= m_sectionTable->rowCount(); ++i)
        labels << QStringLiteral("%1区").arg(i);
    m_sectionTable->setVerticalHeaderLabels(labels);
}

// Reads all three pages whichever kind is chosen, so the scales of the other two are kept with the
// request and come back when the dialog is filled from it.
FillRequest FillToolDialog::request() const
{
    FillRequest r;
    r.kind = m_flat->isChecked()       ? FillRequest::Kind::Flat
             : m_sections->isChecked() ? FillRequest::Kind::Sections
                                       : FillRequest::Kind::Distance;
    r.flatFare = m_flatFare->value();
    r.setsBoundaries = m_divide->isChecked();
    // Text that does not parse gives an empty list here. accept stops such text only for the
    // section kind, so with another kind chosen the flag can be set while the list is empty.
    if (r.setsBoundaries)
        r.boundaries = parseBoundaries(m_boundaries->text()).value_or(std::vector<int>{});
    for (int i = 0; i < m_sectionTable->rowCount(); ++i)
        r.sectionFares.push_back(fareAt(m_sectionTable, i, 0));
    for (int i = 0; i < m_bandTable->rowCount(); ++i) {
        const double km = qobject_cast<QDoubleSpinBox *>(m_bandTable->cellWidget(i, 0))->value();
        // Rounded, not cut: a decimal fraction has no exact binary form, and a product just under
        // a whole number would otherwise lose a tenth. 3.0 km becomes 30.
        r.bands.push_back({int(std::lround(km * kTenthsPerKilometre)), fareAt(m_bandTable, i, 1)});
    }
    return r;
}

void FillToolDialog::setRequest(const FillRequest &request)
{
    (request.kind == FillRequest::Kind::Flat       ? m_flat
     : request.kind == FillRequest::Kind::Sections ? m_sections
                                                   : m_distance)
        ->setChecked(true);
    // Relies on the pages having been added in the order of the enum.
    m_pages->setCurrentIndex(int(request.kind));
    m_flatFare->setValue(request.flatFare);
    // When this changes the tick, the toggled handler runs at once and enables or disables the
    // boundary field.
    m_divide->setChecked(request.setsBoundaries);
    m_boundaries->setText(boundariesText(request.boundaries));
    // Dropping all rows also deletes their spin boxes, so the scale is replaced and not added to.
    m_sectionTable->setRowCount(0);
    for (const int fare : request.sectionFares) {
        const int row = m_sectionTable->rowCount();
        m_sectionTable->insertRow(row);
        m_sectionTable->setCellWidget(row, 0, fareBox(m_sectionTable, fare));
    }
    relabelSections();
    m_bandTable->setRowCount(0);
    for (const DistanceBand &band : request.bands) {
        const int row = m_bandTable->rowCount();
        m_bandTable->insertRow(row);
        // Divided as a double, so 35 tenths shows as 3.5 km and not as a whole number.
        m_bandTable->setCellWidget(row, 0, kmBox(m_bandTable, double(band.upToTenths) / kTenthsPerKilometre));
        m_bandTable->setCellWidget(row, 1, fareBox(m_bandTable, band.fare));
    }
}

// Closes the dialog only when the boundaries can be used; otherwise it shows the reason, puts the
// focus in the field and returns with everything typed still there.
void FillToolDialog::accept()
{
    QString why;
    // Boundaries are checked only when the section kind is chosen and the box is ticked, so
    // leftover text in an unused field does not hold the dialog open.
    if (m_sections->isChecked() && m_divide->isChecked() && !parseBoundaries(m_boundaries->text(), &why)) {
        m_boundaryError->setText(why);
        m_boundaryError->show();
        m_boundaries->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace yoruka::editor
