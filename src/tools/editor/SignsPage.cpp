/*
 * Keeps a form of widgets and the signs held by the RouteDocument in step with each other. User
 * input goes through collect(), which rebuilds a whole SignContents from the widgets and offers it
 * to the document; changes on the document's side come back through fill(), which rewrites the
 * widgets. Two flags break the loop between them: m_filling mutes the table while code writes its
 * cells, and m_collecting keeps the document's answer from overwriting what is being typed.
 * refreshPreview() draws from the document's contents, not from the widgets, so the pictures can
 * differ from a field whose input was refused.
 */
#include "tools/editor/SignsPage.h"

#include "signs/SignLayout.h"
#include "tools/editor/RouteDocument.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace yoruka::editor {
namespace {

constexpr int kPitch = 2;
// What collect() is told was typed into: the four fields, then each cell of
// the stages.
enum TypedPart : int { NumberPart, BackgroundPart, TextPart, OutOfServicePart, FirstCellPart };

// The mask drops the alpha byte and the zero fill keeps leading zeros, so 0xff001e0a becomes
// "#001e0a". No colour becomes an empty string, which colourOf() reads back as no colour.
QString colourText(const std::optional<QRgb> &rgb)
{
    return rgb ? QStringLiteral("#%1").arg(*rgb & 0xffffffu, 6, 16, QLatin1Char('0')) : QString();
}

// Unreadable text counts as no colour, the same as an empty field. This is run on each keystroke,
// so the value passes through stages: "#1e6" already reads as #11ee66, "#1e6fb" as none, and
// "#1e6fb8" as the full colour.
std::optional<QRgb> colourOf(const QString &text)
{
    const QColor colour = QColor::fromString(text.trimmed());
    if (text.trimmed().isEmpty() || !colour.isValid())
        return std::nullopt;
    return colour.rgb(); // opaque, as the signs file reads a colour
}

} // namespace

// The order matters: the closing fill() ends in refreshPreview(), which uses m_stop and the labels
// in m_signs, so every widget has to exist by then.
SignsPage::SignsPage(RouteDocument &document, QWidget *parent) : QWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("signsPage"));
    auto *form = new QFormLayout;
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("signNumber"));
    m_number->setMaxLength(8);
    form->addRow(QStringLiteral("系統番号(&N):"), m_number);
    m_colours = new QComboBox(this);
    m_colours->setObjectName(QStringLiteral("signColours"));
    // The position in this list is the stored value: fill() casts SignColours to an index and
    // collect() casts the index back, so the entries must stay in the enum's order.
    m_colours->addItems(
        {QStringLiteral("アンバー（単色）"), QStringLiteral("白（単色）"), QStringLiteral("フルカラー")});
    form->addRow(QStringLiteral("表示色(&C):"), m_colours);
    auto *boxColours = new QHBoxLayout;
    m_background = new QLineEdit(this);
    m_background->setObjectName(QStringLiteral("signNumberBackground"));
    m_background->setPlaceholderText(QStringLiteral("#1e6fb8"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("signNumberText"));
    m_text->setPlaceholderText(QStringLiteral("#ffffff"));
    boxColours->addWidget(m_background);
    boxColours->addWidget(new QLabel(QStringLiteral("文字:"), this));
    boxColours->addWidget(m_text);
    form->addRow(QStringLiteral("番号の地色(&B):"), boxColours);
    m_outOfService = new QLineEdit(this);
    m_outOfService->setObjectName(QStringLiteral("signOutOfService"));
    form->addRow(QStringLiteral("表示消去の間(&O):"), m_outOfService);

    m_stages = new QTableWidget(0, 3, this);
    m_stages->setObjectName(QStringLiteral("signStages"));
    m_stages->setHorizontalHeaderLabels(
        {QStringLiteral("停留所から"), QStringLiteral("行先"), QStringLiteral("経由（・で区切る）")});
    m_stages->horizontalHeader()->setStretchLastSection(true);
    m_stages->verticalHeader()->hide();
    auto *add = new QPushButton(QStringLiteral("行先の変わる停留所を追加(&G)"), this);
    add->setObjectName(QStringLiteral("addSignStage"));
    auto *remove = new QPushButton(QStringLiteral("削除(&D)"), this);
    remove->setObjectName(QStringLiteral("removeSignStage"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();

    m_stop = new QSpinBox(this);
    m_stop->setObjectName(QStringLiteral("signPreviewStop"));
    m_stop->setMinimum(1);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("signProblem"));
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    auto *stopRow = new QHBoxLayout;
    auto *stopLabel = new QLabel(QStringLiteral("プレビューする停留所(&P):"), this);
    stopLabel->setBuddy(m_stop);
    stopRow->addWidget(stopLabel);
    stopRow->addWidget(m_stop);
    stopRow->addWidget(m_problem, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addWidget(m_stages, 1);
    layout->addLayout(stopRow);
    // The loop variable is a reference to the array slot, so the new label is stored in m_signs
    // itself.
    for (QLabel *&sign : m_signs) {
        sign = new QLabel(this);
        layout->addWidget(sign);
    }

    const std::pair<QLineEdit *, int> fields[] = {
        {m_number, NumberPart}, {m_background, BackgroundPart}, {m_text, TextPart}, {m_outOfService, OutOfServicePart}};
    // textEdited fires for typing only, not for setText(), so fill() can write these fields
    // without coming back to collect().
    for (const auto &[edit, part] : fields)
        connect(edit, &QLineEdit::textEdited, this, [this, part = part] { collect(part); });
    connect(m_colours, &QComboBox::activated, this, [this] { collect(); });
    // Unlike the signals above, itemChanged also fires when code sets an item, which is why
    // m_filling exists. Cells are numbered row by row after the four fields: row 2, column 1 gives
    // 4 + 2 * 3 + 1 = 11.
    connect(m_stages, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        collect(FirstCellPart + item->row() * m_stages->columnCount() + item->column());
    });
    connect(m_stop, &QSpinBox::valueChanged, this, &SignsPage::refreshPreview);
    connect(add, &QPushButton::clicked, this, [this] {
        // The new change starts after the last one, or at the previewed stop if that is further
        // on. With the last change at stop 5, a preview at 3 gives 6 and a preview at 9 gives 9.
        const int last = m_stages->rowCount() > 0 ? m_stages->item(m_stages->rowCount() - 1, 0)->text().toInt() : 1;
        // Each setItem() below would otherwise send a half-built row to the document. The single
        // collect() afterwards hands over the finished row as one step.
        m_filling = true;
        const int row = m_stages->rowCount();
        m_stages->insertRow(row);
        m_stages->setItem(row, 0, new QTableWidgetItem(QString::number(std::max(last + 1, m_stop->value()))));
        m_stages->setItem(row, 1,
                          new QTableWidgetItem(m_document.stopCount() > 0
                                                   ? m_document.stop(m_document.stopCount() - 1).row.StopName
                                                   : QString()));
        m_stages->setItem(row, 2, new QTableWidgetItem);
        m_filling = false;
        collect();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = m_stages->currentRow();
        // currentRow() is -1 when no cell is current, so this test covers that case too.
        if (row <= 0) // the first destination holds from the first stop and stays
            return;
        m_stages->removeRow(row);
        collect();
    });
    // collect() trims the text, so a refill during its own setSigns() call would delete a space
    // just typed and move the cursor.
    connect(&m_document, &RouteDocument::signsChanged, this, [this] {
        if (!m_collecting)
            fill();
    });
    connect(&m_document, &RouteDocument::documentReset, this, &SignsPage::fill);
    connect(&m_document, &RouteDocument::fileChanged, this, &SignsPage::fill);
    // Signs not made the route's own yet follow its last stop and number.
    const auto follow = [this] {
        // Signs of the route's own do not depend on the stops, but the preview's range does, so
        // that is still refreshed.
        if (!m_document.hasOwnSigns())
            fill();
        else
            refreshPreview();
    };
    connect(&m_document, &RouteDocument::stopsChanged, this, follow);
    connect(&m_document, &RouteDocument::stopsInserted, this, follow);
    connect(&m_document, &RouteDocument::stopsRemoved, this, follow);
    connect(&m_document, &RouteDocument::stopMoved, this, follow);
    fill();
}

// Replaces whatever the widgets hold, refused input included, which is why the problem text is
// cleared as well.
void SignsPage::fill()
{
    m_filling = true;
    const signs::SignContents c = m_document.signContents();
    m_number->setText(c.number);
    m_colours->setCurrentIndex(int(c.colours));
    m_background->setText(colourText(c.numberBackground));
    m_text->setText(colourText(c.numberText));
    m_outOfService->setText(c.outOfService);
    m_stages->setRowCount(int(c.stages.size()));
    for (int row = 0; row < int(c.stages.size()); ++row) {
        const signs::SignStage &stage = c.stages[size_t(row)];
        auto *from = new QTableWidgetItem(QString::number(stage.fromStop));
        // collect() takes stop 1 for the first row whatever its cell says, so the cell is locked.
        if (row == 0)
            from->setFlags(from->flags() & ~Qt::ItemIsEditable);
        // The table owns its items and deletes the one being replaced; rows cut off by
        // setRowCount() lose theirs the same way.
        m_stages->setItem(row, 0, from);
        m_stages->setItem(row, 1, new QTableWidgetItem(stage.destination));
        m_stages->setItem(row, 2, new QTableWidgetItem(stage.via));
    }
    m_filling = false;
    m_problem->clear();
    refreshPreview();
}

void SignsPage::collect(int part)
{
    if (m_filling)
        return;
    signs::SignContents c;
    c.number = m_number->text().trimmed();
    // currentIndex() is -1 when nothing is selected; the clamp turns that into the first entry.
    c.colours = signs::SignColours(std::clamp(m_colours->currentIndex(), 0, 2));
    c.numberBackground = colourOf(m_background->text());
    c.numberText = colourOf(m_text->text());
    c.outOfService = m_outOfService->text().trimmed();
    for (int row = 0; row < m_stages->rowCount(); ++row) {
        const auto text = [&](int column) {
            // A cell that was never given an item yields null here and counts as empty text.
            const QTableWidgetItem *item = m_stages->item(row, column);
            return item ? item->text().trimmed() : QString();
        };
        // toInt() gives 0 for text that is not a whole number. That 0 is passed on unchecked, and
        // it is setSigns() that accepts or refuses the contents.
        c.stages.push_back({row == 0 ? 1 : text(0).toInt(), text(1), text(2)});
    }
    QString why;
    m_collecting = true;
    const bool taken = m_document.setSigns(c, part, &why);
    m_collecting = false;
    // After a refusal the widgets keep what was typed, with the reason shown beside the preview
    // stop, so the user can correct it in place.
    m_problem->setText(taken ? QString() : why);
    refreshPreview();
}

void SignsPage::refreshPreview()
{
    // The maximum stays at 1 or more so that the range is valid for a route without stops.
    // Lowering it below the current value makes the spin box emit valueChanged, which calls this
    // method again; the nested call finds the value in range and goes no deeper.
    m_stop->setMaximum(std::max(1, m_document.stopCount()));
    const signs::SignContents c = m_document.signContents();
    const signs::SignFace face = signs::signFaceAt(c, m_stop->value(), signs::SignService::InService);
    for (int i = 0; i < 3; ++i) {
        const signs::SignLayout layout(signs::kSignGeometries[size_t(i)], face, c, m_fonts);
        m_signs[i]->setPixmap(
            QPixmap::fromImage(signs::enlargeSign(layout.draw(layout.frameAt(0)), kPitch + 1, kPitch)));
    }
}

// `sign` indexes m_signs directly, so it must be 0 to 2.
QImage SignsPage::preview(int sign) const
{
    return m_signs[sign]->pixmap().toImage();
}

} // namespace yoruka::editor
