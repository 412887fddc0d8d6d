/*
 * Gives each listed button a filter owned by it that turns an unmodified Return or keypad Enter
 * press into an animated click.
 */
#include "EnterKey.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace {

// Lives as long as its button: Return or the keypad's Enter, with no other modifier, press it.
class EnterPresses : public QObject
{
public:
    explicit EnterPresses(QAbstractButton *button) : QObject(button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        // Keypad Enter carries KeypadModifier, so that bit is masked out; Shift+Return or
        // Ctrl+Enter pass on untouched.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A held key's repeats are swallowed too, so holding Enter clicks once.
        if (!key->isAutoRepeat())
            static_cast<QAbstractButton *>(watched)->animateClick();
        return true;
    }
};

} // namespace

void pressOnEnter(std::initializer_list<QAbstractButton *> buttons)
{
    for (QAbstractButton *button : buttons)
        new EnterPresses(button);
}
