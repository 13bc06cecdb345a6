#pragma once
// Keys the grid keeps for itself: Tab, Shift+Tab and Ctrl+Tab move between
// its cells, so neither Qt's focus chain nor a window shortcut may take them.
#include <QEvent>
#include <QKeyEvent>

inline bool IsTabKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

inline bool IsTabKeyEvent(const QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    return isKey && IsTabKey(static_cast<const QKeyEvent*>(event)->key());
}
