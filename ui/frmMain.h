#pragma once

#include "BirthEntry.h"
#include "SunSign.h"
#include "WindowLifetime.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

#include <memory>

namespace Ui {
class frmMain;
}

class ClickLabel;
class QInputMethodEvent;
class QLineEdit;

// The sign pictures in sign order; a reading decodes only the one it shows.
class SunSignPictureList
{
public:
    // position is 1-based, as the list numbers its pictures
    QPixmap picture(int position) const;
};

// The main input window: names, birth date and the request for a reading.
class frmMain : public QMainWindow, public LoadedForm
{
    Q_OBJECT

public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    void cmdNext_Click();
    void cmdExit_Click();

    // What the boxes and lists hold now.
    vuzo::BirthEntry birthEntry() const;
    // Shows the message of the first failed check of the entry and moves the focus there;
    // true when the entry may be read.
    bool ValidateBirthEntry(const vuzo::BirthEntry &entry);

    const SunSignPictureList &IMGSunsignList() const { return m_pictures; }

    ClickLabel *lblCobrand() const;
    ClickLabel *lblFullBrand() const;

signals:
    // The user asked for a reading of the entry.
    void readingRequested();
    // The window is unloading.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void Form_Unload() override;
    // The name boxes take letters only, as capitals, however the typing reaches them; each
    // returns true when it has dealt with the event.
    bool nameBoxKeyPress(QLineEdit *box, QKeyEvent *event);
    bool nameBoxInputMethod(QLineEdit *box, QInputMethodEvent *event);
    // One typed character through the rule: inserted, passed on (false) or refused.
    bool nameBoxType(QLineEdit *box, int code);
    // Gives the focus back to the control that had it before the window was hidden.
    void restoreFocus();

    std::unique_ptr<Ui::frmMain> ui;
    SunSignPictureList m_pictures;

    // The control that had the focus when the window was made active before it showed.
    QPointer<QWidget> m_focusToRestore;
};
