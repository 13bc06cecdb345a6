#pragma once
// The one-line edit box a data grid opens over its cell. With no data behind
// the cell it takes nothing: every character is refused, and only Enter or
// Escape do anything (they close it).
#include <QLineEdit>

#include <functional>

class QKeyEvent;

// A key that types a character: printable text, with neither Ctrl nor Alt held
// (those make shortcuts, not characters).
bool TypesCharacter(const QKeyEvent& key);

class TGridInplaceEditor : public QLineEdit {
public:
    explicit TGridInplaceEditor(QWidget* parent);

    // Called for each character the box refuses.
    std::function<void()> OnRefuse;
    // Called when Enter or Escape asks to close the box.
    std::function<void()> OnClose;
    // Called when the focus leaves the box for good (not for a window switch).
    std::function<void()> OnFocusLost;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
};
