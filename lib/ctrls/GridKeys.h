#pragma once
// Keys the grid keeps for itself: Tab, Shift+Tab, Ctrl+Tab and the arrows
// move between its cells, so neither Qt's focus chain nor a window shortcut
// may take them.
#include <QEvent>
#include <QKeyEvent>

inline bool IsTabKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

inline bool IsArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Takes a Tab key event before Qt's focus chain or a shortcut sees it: the
// press goes to keyPress, the shortcut override is only accepted. False for
// any other event.
template <class KeyPress>
bool TakeTabKey(QEvent* event, KeyPress&& keyPress)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!isKey || !IsTabKey(static_cast<QKeyEvent*>(event)->key()))
        return false;
    event->accept();
    if (event->type() == QEvent::KeyPress)
        keyPress(static_cast<QKeyEvent*>(event));
    return true;
}
