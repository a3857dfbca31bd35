#pragma once
// The 行先 tab: the route's destination signs by section of the route (from
// which stop each destination and via line holds), the number box, the
// colours and the out-of-service text, with the three signs drawn live by the
// signs' own drawing at a chosen stop.

#include "signs/SignFonts.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace yoruka::editor {

class RouteDocument;
class SignDraft;

class SignsPage : public QWidget
{
    Q_OBJECT
public:
    SignsPage(RouteDocument &document, SignDraft &draft, QWidget *parent = nullptr);

    // The sign pictures of the preview as shown (for the tests).
    QImage preview(int sign) const;
    QTableWidget *stagesTable() const { return m_stages; }
    QSpinBox *previewStop() const { return m_stop; }

private:
    void loadFromDocument();
    void fill();
    void collect();
    void refreshPreview();

    RouteDocument &m_document;
    SignDraft &m_draft;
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
};

} // namespace yoruka::editor
