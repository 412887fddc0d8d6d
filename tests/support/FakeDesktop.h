#pragma once

#include "Desktop.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QApplication>
#include <QWidget>

#include <deque>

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
    };

    FakeDesktop() { Desktop::install(this); }
    ~FakeDesktop() override { Desktop::install(nullptr); }

    QList<Message> messages;
    std::deque<Answer> answers; // used in order; Ok or No once they run out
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
    QList<int> endedWith;

    Answer showMessage(QWidget *parent, const QString &text, Icon icon, Buttons buttons) override
    {
        messages.append({text, icon, buttons, parent, QApplication::focusWidget()});
        if (!answers.empty()) {
            const Answer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    void openUrl(const QString &address) override { openedUrls.append(address); }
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
        if (!settingsReadable)
            return false;
        *value = settings.value(section + u'/' + key);
        return true;
    }
    bool writeSetting(const QString &section, const QString &key, const QString &value) override
    {
        if (!settingsWritable)
            return false;
        settings.insert(section + u'/' + key, value);
        settingWrites.append(value);
        return true;
    }
    QDate today() override { return currentDate; }
    void seedRandomFromClock() override { ++seeds; }
    double nextRandom() override
    {
        if (draws.empty())
            return 0.0;
        const double draw = draws.front();
        draws.pop_front();
        return draw;
    }
    bool anotherCopyRunning() override { return otherCopy; }
    void endProcess(int status) override { endedWith.append(status); }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &message : messages)
            texts.append(message.text);
        return texts;
    }
};
