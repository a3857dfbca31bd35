#pragma once
// The options themselves, without a widget: the values the controls of the
// options dialog hold, named after those controls, starting as a new dialog
// starts. Logic reads them through board::OptionSource at the moment of use,
// the settings file through the accessors; the dialog's controls are a view
// of them and write every change straight back. changed() follows every
// change, from whichever side it comes.

#include "board/OptionSource.h"
#include "options/OptionValues.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

namespace yoruka::options {

class OptionsModel : public QObject, public board::OptionSource
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 6;
    static constexpr int kSoundCount = 11; // txtSelectSound(0..10)
    static constexpr int kUnusedSound = 2;

    explicit OptionsModel(QObject *parent = nullptr);

    // Everything at once, for the view.
    const OptionValues &values() const { return m_values; }

    // The custom-colour table of the colour picker, kept for the settings file.
    std::array<quint32, 17> &CustColors() { return m_custColors; }
    const std::array<quint32, 17> &CustColors() const { return m_custColors; }

    // Page buttons (also the page shown) and the two sound sub-pages.
    int currentPage() const { return m_values.page; }
    void setOption1(int page); // nothing for a page that is not there
    bool Option5(int i) const;
    void setOption5(int i);

    // Option buttons: selected or not; selecting one clears the others of its
    // exclusive group, clearing a selected one leaves its group with none (as
    // the settings file may ask). Lists: 0-based choice, -1 none; a setter
    // returns false and changes nothing for a choice outside the list. Texts
    // keep what a line edit keeps. Colours are 0x00BBGGRR. An index past the
    // controls throws std::out_of_range, but for the sound boxes, which have
    // none there ("" and nothing set).
    QString Text2(int i) const { return m_values.Text2.at(std::size_t(i)); }
    void setText2(int i, const QString &text);

    bool Check1() const { return m_values.Check1; }
    void setCheck1(bool checked);
    quint32 Command5Color(int i) const { return m_values.Command5.at(std::size_t(i)); }
    void setCommand5Color(int i, quint32 bgr);
    int Combo2() const { return m_values.Combo2; }
    bool setCombo2(int index);
    bool Check2() const { return m_values.Check2; }
    void setCheck2(bool checked);
    bool Option3(int i) const { return m_values.Option3.at(std::size_t(i)); } // 0..7
    void setOption3(int i, bool selected);
    QString txtSelectPanel(int i) const { return m_values.txtSelectPanel.at(std::size_t(i)); }
    void setTxtSelectPanel(int i, const QString &text);

    quint32 Command8Color(int i) const { return m_values.Command8.at(std::size_t(i)); }
    void setCommand8Color(int i, quint32 bgr);
    bool Check3(int i) const { return m_values.Check3.at(std::size_t(i)); } // 0..4
    void setCheck3(int i, bool checked);
    int Combo4(int i) const { return m_values.Combo4.at(std::size_t(i)); } // 0..4
    bool setCombo4(int i, int index);

    quint32 Command9Color(int i) const { return m_values.Command9.at(std::size_t(i)); }
    void setCommand9Color(int i, quint32 bgr);
    int Combo3() const { return m_values.Combo3; }
    bool setCombo3(int index);
    bool Check4() const { return m_values.Check4; }
    void setCheck4(bool checked);
    int Combo6() const { return m_values.Combo6; }
    bool setCombo6(int index);
    int Combo5() const { return m_values.Combo5; }
    bool setCombo5(int index);
    bool Check5() const { return m_values.Check5; }
    void setCheck5(bool checked);

    QString txtSelectSound(int i) const;
    void setTxtSelectSound(int i, const QString &text);
    bool Option2(int i) const { return m_values.Option2.at(std::size_t(i)); } // 0..3
    void setOption2(int i, bool selected);
    bool Option6(int i) const { return m_values.Option6.at(std::size_t(i)); }
    void setOption6(int i, bool selected);
    bool Option7(int i) const { return m_values.Option7.at(std::size_t(i)); }
    void setOption7(int i, bool selected);
    int Combo1() const { return m_values.Combo1; }
    bool setCombo1(int index);

    bool chkUseSeiriPrev() const { return m_values.chkUseSeiriPrev; }
    void setChkUseSeiriPrev(bool checked);
    QString txtSeiriPlgDir() const { return m_values.txtSeiriPlgDir; }
    void setTxtSeiriPlgDir(const QString &path);
    bool Option4(int i) const { return m_values.Option4.at(std::size_t(i)); } // 0..2
    void setOption4(int i, bool selected);
    QString Label10() const { return m_values.Label10; }
    void setLabel10(const QString &date);

    // What the ticket page shows of the loaded plugin (List1, txtPlginComment).
    QStringList pluginProperties() const { return m_values.pluginProperties; }
    void setPluginProperties(const QStringList &lines);
    QString pluginComment() const { return m_values.pluginComment; }
    void setPluginComment(const QString &comment);

    // board::OptionSource
    QString fareDataFolder() const override { return Text2(0); }
    QString announcementFolder() const override { return Text2(1); }
    QString soundPath(int index) const override { return txtSelectSound(index); }
    bool stepSoundAlways() const override { return Option2(0); }
    int stepSoundColumn() const override { return Combo1() + 1; }
    bool stepSoundSynchronous() const override { return Option6(0); }
    bool preAnnouncementAlways() const override { return Option2(2); }
    bool preAnnouncementSynchronous() const override { return Option7(0); }
    board::InfoDigit positionDigit() const override { return {Check3(0), Combo4(0)}; }
    bool positionFromZero() const override { return Check3(4); }
    board::InfoDigit ticketNumberDigit() const override { return {Check3(1), Combo4(1)}; }
    board::InfoDigit routeNumberDigit() const override { return {Check3(2), Combo4(2)}; }
    board::InfoDigit dataValueDigit() const override { return {Check3(3), Combo4(3)}; }
    int dataValueColumn() const override { return Combo4(4) + 1; }
    int tsugiwaChoice() const override { return Combo6(); }
    bool ticketPreviewUsed() const override { return chkUseSeiriPrev(); }
    QString ticketPluginPath() const override { return txtSeiriPlgDir(); }
    board::TicketDateMode ticketDateMode() const override;
    QString fixedTicketDate() const override { return Label10(); }

signals:
    void changed();

private:
    template<class T>
    void assign(T &field, const T &value);
    bool assignChoice(int &field, int index, int count);

    OptionValues m_values;
    std::array<quint32, 17> m_custColors{};
};

} // namespace yoruka::options
