#pragma once

#include "Desktop.h"

#include <QApplication>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <stdexcept>

// A desktop layer that records everything the program asks of the desktop and answers
// from a script: no box waits for a person, no page opens, no real clipboard or settings.
class FakeDesktop final : public Desktop
{
public:
    struct Message {
        QString text;
        Icon icon;
        Buttons buttons;
        QPointer<QWidget> parent;
        QWidget *focusWhenShown = nullptr;
        int visibleWindows = 0; // other windows on screen while it is shown
    };

    FakeDesktop() { Desktop::install(this); }
    ~FakeDesktop() override { Desktop::install(nullptr); }

    QList<Message> messages;
    std::deque<Answer> answers;              // used in order; Ok or No once they run out
    std::function<void()> whileMessageShown; // what the desktop does while a box is up
    QStringList openedUrls;

    bool ownClipboardData = false;
    int clipboardClears = 0;
    int clipboardChecks = 0;

    QMap<QString, QString> settings; // "Section/Key" -> value
    bool settingsReadable = true;
    bool settingsWritable = true;
    QStringList settingWrites;

    QDate currentDate{2026, 12, 12};
    std::deque<double> draws; // 0.0 once they run out
    int seeds = 0;

    bool otherCopy = false;
    bool throwOnSettings = false; // a store that fails with an exception rather than a result
    QList<int> endedWith;

    // Everything asked of the desktop, in order: "copy?", "seed", "draw", "read", "write <value>",
    // "message <text>", "open <address>", "end <status>".
    QStringList log;

    Answer showMessage(QWidget *parent, const QString &text, Icon icon, Buttons buttons) override
    {
        log.append(QStringLiteral("message ") + text);
        int visible = 0;
        for (const QWidget *window : QApplication::topLevelWidgets())
            visible += window->isVisible() ? 1 : 0;
        messages.append({text, icon, buttons, parent, QApplication::focusWidget(), visible});
        if (whileMessageShown)
            whileMessageShown();
        if (!answers.empty()) {
            const Answer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    void openUrl(const QString &address) override
    {
        log.append(QStringLiteral("open ") + address);
        openedUrls.append(address);
    }
    bool clipboardHoldsOwnData() override
    {
        ++clipboardChecks;
        return ownClipboardData;
    }
    void clearOwnClipboardData() override
    {
        ++clipboardClears;
        ownClipboardData = false;
    }
    bool readSetting(const QString &section, const QString &key, QString *value) override
    {
        log.append(QStringLiteral("read"));
        if (throwOnSettings)
            throw std::runtime_error("settings store failed");
        if (!settingsReadable)
            return false;
        *value = settings.value(section + u'/' + key);
        return true;
    }
    bool writeSetting(const QString &section, const QString &key, const QString &value) override
    {
        log.append(QStringLiteral("write ") + value);
        return store(section, key, value);
    }
    QDate today() override { return currentDate; }
    void seedRandomFromClock() override
    {
        log.append(QStringLiteral("seed"));
        ++seeds;
    }
    double nextRandom() override
    {
        log.append(QStringLiteral("draw"));
        if (draws.empty())
            return 0.0;
        const double draw = draws.front();
        draws.pop_front();
        return draw;
    }
    bool anotherCopyRunning() override
    {
        log.append(QStringLiteral("copy?"));
        return otherCopy;
    }
    void endProcess(int status) override
    {
        log.append(QStringLiteral("end ") + QString::number(status));
        endedWith.append(status);
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &message : messages)
            texts.append(message.text);
        return texts;
    }

private:
    bool store(const QString &section, const QString &key, const QString &value)
    {
        if (throwOnSettings)
            throw std::runtime_error("settings store failed");
        if (!settingsWritable)
            return false;
        settings.insert(section + u'/' + key, value);
        settingWrites.append(value);
        return true;
    }
};
