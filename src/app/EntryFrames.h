#pragma once
// The two interchangeable route-entry frames of the control panel, stacked at
// the same place: digit lists (index 0) and keypad (index 1). A double click on
// the frame in front reports its index; the panel then sends it to the back.

#include <QFrame>

#include <array>

class QLabel;
class QPushButton;

namespace yoruka::widgets {
class DigitList;
}

namespace yoruka::app {

// A frame that reports double clicks on its own surface.
class EntryFrame : public QFrame
{
    Q_OBJECT
public:
    EntryFrame(int index, QWidget *parent);
    int index() const { return m_index; }

signals:
    void doubleClicked(int index);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    int m_index;
};

// Frame1(0): five route-digit lists, three section-digit lists, "リセット".
class ListEntryFrame : public EntryFrame
{
    Q_OBJECT
public:
    explicit ListEntryFrame(QWidget *parent);

    widgets::DigitList *routeList(int i) const { return m_routeLists.at(std::size_t(i)); }
    widgets::DigitList *sectionList(int i) const { return m_sectionLists.at(std::size_t(i)); }
    QPushButton *resetButton() const { return m_reset; }

signals:
    // A route or section list `i`: its selection moved, by mouse or by
    // keyboard, or it was clicked without moving.
    void routeListClicked(int i);
    void sectionListClicked(int i);
    void resetClicked();

private:
    std::array<widgets::DigitList *, 5> m_routeLists{};
    std::array<widgets::DigitList *, 3> m_sectionLists{};
    QPushButton *m_reset = nullptr;
};

// Frame1(1): the entry box (Label2(0) "-" Label2(2)), twelve keys, "リセット".
class KeypadEntryFrame : public EntryFrame
{
    Q_OBJECT
public:
    explicit KeypadEntryFrame(QWidget *parent);

    QPushButton *CommandButton1(int k) const { return m_keys.at(std::size_t(k)); }
    QLabel *Label2(int i) const { return m_label2.at(std::size_t(i)); }
    QPushButton *resetButton() const { return m_reset; }

    // Gives each key its rounded shape: (2,2)-(28,25) with 2 x 2 corners.
    void shapeKeys();
    void releaseKeyShapes();

signals:
    void keyClicked(int k);
    void resetClicked();

private:
    std::array<QPushButton *, 12> m_keys{};
    std::array<QLabel *, 3> m_label2{};
    QPushButton *m_reset = nullptr;
};

} // namespace yoruka::app
