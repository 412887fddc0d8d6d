#pragma once

#include "WindowLifetime.h"
#include "modTellAFriend.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class frmClosingScreen;
}

class QFocusEvent;
class QKeyEvent;
class QLineEdit;

// The topmost window shown when the main or the reading window closes: an appeal, the
// refer-a-friend form, a link to the home page, and the way out of the program.
class frmClosingScreen : public QWidget, public LoadedForm
{
    Q_OBJECT

public:
    // Loading shows the window, except when the load was caused by a hide.
    enum class Load { Shown, Hidden };

    explicit frmClosingScreen(Load load = Load::Shown);
    ~frmClosingScreen() override;

    // Shows the window on top of all others without taking the focus or moving it.
    void showOnTop();

    // The four appeal messages, with the maker's site name in every gap.
    static QString appealMessage(int index);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load(Load load);
    void Form_Unload() override;
    void cmdSubmit_Click();
    void Check1_Click();
    void cmdClose_Click();

    // The refer-a-friend boxes, in the order of the referral's fields.
    std::array<QWidget *, kReferralFields.size()> referralBoxes() const;
    // The hint a refer-a-friend box shows while empty, or empty for any other object.
    QString placeholderOf(const QObject *box) const;
    void placeholderFocus(QWidget *box, const QFocusEvent *event);
    // A box that holds its placeholder is emptied on entry; one left empty gets it back.
    void enterPlaceholderBox(QWidget *box);
    void leavePlaceholderBox(QWidget *box);
    // Refuses a typed space; true when the key was taken.
    bool emailKeyPress(QWidget *box, const QKeyEvent *event);

    std::unique_ptr<Ui::frmClosingScreen> ui;
    // The box that had the focus when the window last lost it to another window.
    QPointer<QWidget> m_focusWhenLeft;
};
