#pragma once

#include "WindowLifetime.h"

#include <QMainWindow>

#include <memory>

namespace Ui {
class frmDisplay;
}

namespace vuzo {
struct SignProfile;
}

class ClickLabel;
class QPixmap;

// The reading window: the sign's profile on one tab, the love profile on the other.
class frmDisplay : public QMainWindow, public LoadedForm
{
    Q_OBJECT

public:
    explicit frmDisplay(QWidget *parent = nullptr);
    ~frmDisplay() override;

    // Fills every value of the reading from the sign's record and its picture.
    void showProfile(const vuzo::SignProfile &profile, const QPixmap &picture);

    void cmdBack_Click();

signals:
    // The user asked to go back to the main window.
    void backRequested();
    // The window is unloading.
    void unloaded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Unload() override;
    // The reading's text never stays on the clipboard; what other programs put there is
    // left alone.
    void keepReadingOffClipboard();

    std::unique_ptr<Ui::frmDisplay> ui;
};
