#pragma once
// The 行先 tab: the route's destination signs by section of the route (from
// which stop each destination and via line holds), the number box, the
// colours and the out-of-service text, with the three signs drawn live by the
// signs' own drawing at a chosen stop. Each edit is a step of the document's
// (RouteDocument::setSigns): the page shows what the document holds.

#include "signs/SignFonts.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace yoruka::editor {

class RouteDocument;

class SignsPage : public QWidget
{
    Q_OBJECT
public:
    explicit SignsPage(RouteDocument &document, QWidget *parent = nullptr);

    // The sign pictures of the preview as shown (for the tests).
    QImage preview(int sign) const;
    QTableWidget *stagesTable() const { return m_stages; }
    QSpinBox *previewStop() const { return m_stop; }

private:
    void fill();
    // The signs as the page shows them, to the document; `part` is what was
    // typed into (RouteDocument::setSigns), -1 for a step of its own.
    void collect(int part = -1);
    void refreshPreview();

    RouteDocument &m_document;
    signs::SignFonts m_fonts;
    QLineEdit *m_number;
    QComboBox *m_colours;
    QLineEdit *m_background;
    QLineEdit *m_text;
    QLineEdit *m_outOfService;
    QTableWidget *m_stages;
    QSpinBox *m_stop;
    QLabel *m_problem;
    QLabel *m_signs[3];
    bool m_filling = false;
    bool m_collecting = false; // the document takes what is typed: the page stays as typed
};

} // namespace yoruka::editor
