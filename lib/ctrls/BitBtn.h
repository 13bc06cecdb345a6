#pragma once
// A push button with a caption whose "&" marks the accelerator: "&Conectar"
// shows "Conectar" with the C underlined, and Alt+C presses it.
#include "ui/WinControl.h"

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
using TModalResult = int32_t;

class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(TComponent* owner);
    const TClassInfo& ClassType() const override;

    // Stored; the button draws no glyph, so its caption is always centred.
    TBitBtnKind Kind() const { return m_kind; }
    void SetKind(TBitBtnKind value) { m_kind = value; }
    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout value) { m_layout = value; }
    int32_t Margin() const { return m_margin; }
    void SetMargin(int32_t value) { m_margin = value; }
    int32_t Spacing() const { return m_spacing; }
    void SetSpacing(int32_t value) { m_spacing = value; }

    // Stored; our forms run no modal loop for a result to end.
    TModalResult ModalResult() const { return m_modalResult; }
    void SetModalResult(TModalResult value) { m_modalResult = value; }
    bool Default() const { return m_default; }
    void SetDefault(bool value) { m_default = value; }
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool value) { m_cancel = value; }

    TNotifyEvent OnClick() const { return m_onClick; }
    void SetOnClick(const TNotifyEvent& handler) { m_onClick = handler; }

    // What a press does: raises OnClick.
    virtual void Click();

    static const TClassInfo Class;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitializeWidget(QWidget& widget) override;
    void CaptionChanged() override;

private:
    TBitBtnKind m_kind = TBitBtnKind::bkCustom;
    TButtonLayout m_layout = TButtonLayout::blGlyphLeft;
    int32_t m_margin = -1;
    int32_t m_spacing = 4;
    TModalResult m_modalResult = 0;
    bool m_default = false;
    bool m_cancel = false;
    TNotifyEvent m_onClick;
};
