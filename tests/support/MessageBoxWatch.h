#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Runs `show`, which puts up a modal message box, and hands the box to `read` once it is up,
// from inside the box's own event loop, as a person meets it; `read` answers it. A box that
// never shows is not waited on for ever.
inline void whileMessageBoxShown(const std::function<void()> &show, const std::function<void(QMessageBox *)> &read)
{
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        answer.stop();
        read(box);
    });
    answer.start();
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    giveUp.start(10000);
    show();
}
