#include "ctrls/GridInplaceEditor.h"

#include "ctrls/GridKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include <algorithm>

namespace {

// Keeps the text empty however something tries to get in: typing, paste,
// middle-click selection, undo.
class TEmptyOnlyValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        return input.isEmpty() ? Acceptable : Invalid;
    }
};

bool ClosesEditor(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// Keys the box keeps so that they move neither the focus nor anything else.
bool IsKeptWithoutEffect(int key)
{
    return IsTabKey(key) || IsArrowKey(key) || key == Qt::Key_Backspace;
}

// A focus change that will come back by itself: another window or a popup
// took the focus for a while.
bool IsPassingFocusLoss(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason;
}

void Call(const std::function<void()>& callback)
{
    if (callback)
        callback();
}

} // namespace

bool TypesCharacter(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

TGridInplaceEditor::TGridInplaceEditor(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setValidator(new TEmptyOnlyValidator(this));
    setAcceptDrops(false);
    // Composed input would arrive without key events and so without a beep.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    hide();
}

bool TGridInplaceEditor::event(QEvent* event)
{
    // Qt would turn Tab into a focus move, or a window shortcut would take
    // Ctrl+Tab, before keyPressEvent sees it.
    if (TakeTabKey(event, [this](QKeyEvent* key) { keyPressEvent(key); }))
        return true;
    return QLineEdit::event(event);
}

void TGridInplaceEditor::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (ClosesEditor(key)) {
        event->accept();
        Call(OnClose);
    } else if (IsKeptWithoutEffect(key)) {
        event->accept();
    } else if (TypesCharacter(*event)) {
        event->accept();
        Call(OnRefuse);
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void TGridInplaceEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!IsPassingFocusLoss(event->reason()))
        Call(OnFocusLost);
}

bool TGridInplaceEditor::focusNextPrevChild(bool)
{
    return false;
}
